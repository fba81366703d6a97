/*
 * Plays one offline client through the greeting, the world chooser and the start panel, and
 * pictures each in English and Turkish at two window sizes. The steps build on each other: the
 * world typed on the first visit to the chooser is what the second visit must show, and the
 * language toggled in the launcher is what the later greeting must appear in.
 */
#include "support/Client.h"

namespace {

constexpr int kPhoneWidth = 800;
constexpr int kPhoneHeight = 360;

/// A picture at the desktop's size and one at a phone's, in landscape.
void PictureBothSizes(Client& client, const QString& label)
{
    client.Resize(1280, 720);
    client.WaitFrames(3);
    client.Picture(label + "-1280x720");
    client.Resize(kPhoneWidth, kPhoneHeight);
    client.WaitFrames(3);
    client.Picture(label + "-phone");
    // Back to the desktop size, so that the caller's next clicks meet that layout and not the
    // phone's.
    client.Resize(1280, 720);
    client.WaitFrames(2);
}

} // namespace

TEST(journey, worldChoice)
{
    Client ada("ada", OfflineDeployment());
    // The first run greets.
    ada.WaitForScene("QorMobileGreetScene");
    ada.WaitForText("BTN_JoinEvent", "JOIN A WORLD");
    PictureBothSizes(ada, "greet-en");

    ada.Click("BTN_JoinEvent");
    ada.WaitForScene("WorldChangerMobile");
    ada.WaitForText("CurrentWorldName", "live");
    ada.Type("InputField_WorldName", "Expo Days");
    PictureBothSizes(ada, "chooser-en");

    ada.Click("BTN_ChangeWorld");
    ada.WaitForScene("Launcher");
    ada.WaitForText("CurrentWorldText", "Current World: ");
    PictureBothSizes(ada, "start-en");

    ada.Click("Toggle_TR");
    ada.WaitForText("CurrentWorldText", "Mevcut Dünya: ");
    PictureBothSizes(ada, "start-tr");
    ada.Click("BTN_ChangeWorldLauncher");
    ada.WaitForScene("WorldChangerMobile");
    // The name typed before the first change of world has to outlast the scene changes since.
    ada.WaitForText("CurrentWorldName", "Expo Days");
    PictureBothSizes(ada, "chooser-tr");
    ada.Click("BTN_Cancel");
    ada.WaitForScene("Launcher");

    // Only the first run greets; its Turkish form is opened directly.
    ada.Ask("loadScene", {{"name", "QorMobileGreetScene"}});
    ada.WaitForText("BTN_JoinEvent", "BİR DÜNYAYA KATIL");
    PictureBothSizes(ada, "greet-tr");
    ada.Click("BTN_QorLive");
    ada.WaitForScene("Launcher");
    ada.Quit();
}
