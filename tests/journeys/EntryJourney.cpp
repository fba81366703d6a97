#include "support/Client.h"
#include "support/Visits.h"

// A signed-in visitor presses START: the venue of the world's first area downloads, and its room takes them in.
TEST(journey, entry)
{
    LocalServices services;
    Client ada("ada", ClientDeployment(services));
    SignIn(ada, "user@quorlin.test", services.Password());

    ada.Click("BTN_Start");
    ada.WaitForScene("Foyer");
    ada.WaitUntil("the foyer's room", [&] { return ada.Log().contains("OnJoinedRoom"); });
    // The first entry of a visit appears at the default point, as the player every client of the room copies.
    EXPECT_TRUE(ada.Log().contains("Target gate point : InstantiatePosition"));
    EXPECT_FALSE(ada.Log().contains("could not be created"));
    ada.WaitFrames(3);
    ada.Picture("foyer");
    ada.Quit();
}
