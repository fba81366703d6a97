/*
 * Connects a client to a local channel server, has the server kick it, and expects a notice
 * followed by a new connection.
 */
#include "support/ChannelServer.h"
#include "support/Client.h"

// The backend ends this session because the same account signed in elsewhere.
TEST(journey, channelKick)
{
    ChannelServer backend;
    Client ada("ada", backend.Deployment());
    ada.WaitForScene("QorMobileGreetScene");
    ada.Click("BTN_QorLive");
    ada.WaitForScene("Launcher");
    ada.WaitUntil("the channel connected", [&] { return backend.Connections() == 1; });

    backend.SendOperation("handShakeStart", "socket-ada");
    backend.SendOperation("kickReplicant", "socket-ada");
    ada.WaitForText("ToastText", "You cannot log in more than once with the same account");
    ada.WaitFrames(45);
    ada.Picture("kick-toast");
    // Connections() is 1 before the kick too; the second accepted connection is what proves a
    // reconnect.
    ada.WaitUntil("a fresh channel", [&] { return backend.accepted == 2 && backend.Connections() == 1; });
    ada.WaitUntilGone("ToastText");
    ada.Quit();
}
