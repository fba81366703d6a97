#include "support/Client.h"

// What `scripts/run` plays when there is no display to open the client on.
TEST(journey, visit)
{
    Client guest("guest", OfflineDeployment());
    guest.WaitForText("Welcome", "Welcome to Quorlin");
    guest.Picture("start");
    guest.Click("BTN_AudioAdvice");
    guest.WaitFor("InfoPopup");
    guest.Picture("advice");
    guest.Quit();
}
