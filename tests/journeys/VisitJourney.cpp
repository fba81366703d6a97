#include "support/Client.h"

// What `scripts/run` plays when there is no display to open the client on.
TEST(journey, visit)
{
    Client guest("guest", OfflineDeployment());
    // The first run greets, and the public world leads on to the start scene.
    guest.WaitForScene("QorMobileGreetScene");
    guest.Click("BTN_QorLive");
    guest.WaitForText("Welcome", "Welcome to Quorlin");
    guest.Picture("start");
    guest.Click("BTN_AudioAdvice");
    guest.WaitFor("InfoPopup");
    guest.Picture("advice");
    guest.Quit();
}
