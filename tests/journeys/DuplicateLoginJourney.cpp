#include "support/Client.h"
#include "support/Visits.h"

// The same account signs in on a second device, and the backend ends the first session.
TEST(journey, duplicateLogin)
{
    LocalServices services;
    Client phone("phone", ClientDeployment(services), Client::Display::Window);
    Client tablet("tablet", ClientDeployment(services), Client::Display::None);

    SignIn(phone, "user@quorlin.test", services.Password());
    SignIn(tablet, "user@quorlin.test", services.Password());

    phone.WaitForText("ToastText", "You cannot log in more than once with the same account");
    phone.WaitFrames(45);
    phone.Picture("kicked");
    EXPECT_FALSE(tablet.Showing("ToastText"));
    phone.Quit();
    tablet.Quit();
}
