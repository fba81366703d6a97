#include "support/Visits.h"

// What `scripts/run` plays when there is no display to open the client on: two visitors sign in, meet in the foyer
// and one walks up to the other.
TEST(journey, visit)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));

    SignIn(ada, visitors[0], services.Password());
    ada.Picture("start-panel");
    SignIn(bora, visitors[1], services.Password());
    for (Client* visitor : {&ada, &bora}) {
        visitor->Click("BTN_Start");
        visitor->WaitForScene("Foyer");
    }
    ada.WaitFrames(30);
    ada.Picture("foyer");

    // Bora walks ahead and turns round to face Ada.
    bora.KeyDown(Qt::Key_W);
    bora.WaitFrames(60);
    bora.KeyUp(Qt::Key_W);
    bora.KeyDown(Qt::Key_D);
    bora.WaitFrames(45);
    bora.KeyUp(Qt::Key_D);
    ada.WaitFrames(30);
    ada.Picture("foyer-after-a-walk");
    bora.Picture("foyer");
}
