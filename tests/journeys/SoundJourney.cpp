#include "support/Visits.h"

// A visitor walks into the foyer and hears the ambience of its dance floor through the speaker.
TEST(journey, foyerAmbience)
{
    LocalServices services;
    Client ada("ada", ClientDeployment(services), Client::Display::None);
    ada.Ask("speakerTap");
    SignIn(ada, services.VisitorEmails()[0], services.Password());
    EXPECT_LT(ada.Ask("speakerLevel", {{"ms", 500}}).at("rms").get<float>(), 0.0005f);
    ada.Click("BTN_Start");
    ada.WaitForScene("Foyer");
    // The chord's root, from the entrance, some way from the floor.
    ada.WaitUntil("the ambience is heard", [&ada] {
        return ada.Ask("speakerLevel", {{"ms", 1000}, {"frequency", 65.5}}).at("tone").get<float>() > 0.002f;
    });
}
