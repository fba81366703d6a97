#include "support/Visits.h"

#include <cmath>

namespace {

Json Settings(Client& client)
{
    return client.Ask("settings");
}

/// Degrees a second at which the local player turns while `key` is held, measured over half a second of game time
/// once the turn is under way.
double TurnRate(Client& client, Qt::Key key)
{
    client.KeyDown(key);
    client.WaitFrames(10);
    const Json first = Settings(client);
    Json last = first;
    client.WaitUntil("half a second of turning", [&] {
        last = Settings(client);
        return last.at("time").get<double>() - first.at("time").get<double>() >= 0.5;
    });
    client.KeyUp(key);
    double turned = last.at("heading").get<double>() - first.at("heading").get<double>();
    turned = std::remainder(turned, 360.0);
    return std::abs(turned) / (last.at("time").get<double>() - first.at("time").get<double>());
}

/// How far the local player goes while `key` is held for half a second of game time.
float Walked(Client& client, Qt::Key key)
{
    const Json first = Settings(client);
    client.KeyDown(key);
    Json last = first;
    client.WaitUntil("half a second of walking", [&] {
        last = Settings(client);
        return last.at("time").get<double>() - first.at("time").get<double>() >= 0.5;
    });
    client.KeyUp(key);
    client.WaitFrames(5);
    return (Vector(Settings(client).at("position")) - Vector(first.at("position"))).length();
}

void OpenSettingsMenu(Client& client)
{
    client.Click("BTN_Settings");
    client.WaitFor("PanelSettings/BTN_OpenSettingsMenu");
    client.Click("PanelSettings/BTN_OpenSettingsMenu");
    client.WaitFor("SettingsMenu");
}

} // namespace

// A visitor opens the settings from the corner of the world: she turns the sensitivity up, walks forward with I
// instead of W, halves the music, asks for an 800 × 600 window and the performance mode. After a restart all of it
// holds: the window opens at that size in that mode, W no longer walks and I does, she turns three times as fast, and
// the music stays at half.
TEST(journey, settings)
{
    LocalServices services;
    Client ada("ada", ClientDeployment(services));
    SignIn(ada, services.VisitorEmails()[0], services.Password());
    Enter(ada);
    const double usualTurn = TurnRate(ada, Qt::Key_D);
    EXPECT_NEAR(usualTurn, 40, 8);

    OpenSettingsMenu(ada);
    EXPECT_TRUE(ada.Showing("Panel_Controls"));
    ada.Hover("Row_Sensitivity");
    ada.WaitForText("DescriptionTitle", "Camera sensitivity");
    ada.WaitUntilGone("Toast");
    ada.Picture("menu");
    ada.Resize(844, 390);
    ada.WaitFrames(3);
    ada.Picture("menu-phone");
    ada.Click("Tab_KeyBindings");
    ada.Picture("keys-phone");
    ada.Click("Tab_Graphics");
    ada.Picture("graphics-phone");
    ada.Resize(1280, 720);
    ada.Click("Tab_Controls");

    ada.Type("FieldSensitivity", "3");
    ada.Tap(Qt::Key_Return);
    ada.WaitUntil("the typed sensitivity", [&] { return ada.Property("FieldSensitivity", "text") == "3.00"; });

    ada.Click("Tab_KeyBindings");
    ada.Click("Binding_playerForward/KeyChip");
    ada.WaitForText("Binding_playerForward/KeyName", "wait for key");
    ada.WaitFrames(2);
    ada.Tap(Qt::Key_I);
    ada.WaitForText("Binding_playerForward/KeyName", "I");
    ada.Picture("keys");

    ada.Click("Tab_Audio");
    ada.Click("SliderMusicVolume");
    ada.WaitUntil("the music at half", [&] { return Settings(ada).at("musicVolume").get<float>() < -20; });
    ada.Picture("audio");

    ada.Click("Tab_Graphics");
    ada.Click("DropResolution");
    ada.Click("Option3");
    ada.Click("DropDisplayMode");
    ada.Click("Option2");
    ada.Click("DropQuality");
    ada.Click("Option1");
    ada.Picture("graphics");
    // Nothing takes effect before apply.
    EXPECT_EQ(Settings(ada).at("sensitivity").get<float>(), 1);
    ada.Click("BTN_SettingsApply");
    ada.WaitUntil("an 800 × 600 window", [&] {
        const Json window = Settings(ada).at("window");
        return window.at("width") == 800 && window.at("height") == 600;
    });
    EXPECT_EQ(Settings(ada).at("keys").at("playerForward"), 105);
    EXPECT_EQ(Settings(ada).at("quality"), 2);
    EXPECT_TRUE(ada.Property("TogglePerformanceMode", "checked").get<bool>());
    EXPECT_NEAR(TurnRate(ada, Qt::Key_D), 3 * usualTurn, 0.2 * 3 * usualTurn);
    ada.Click("BTN_CloseSettingsMenu");
    ada.WaitUntilGone("SettingsMenu");

    // The developer's overlay counts the frames as they come.
    ada.Click("BTN_Debug");
    ada.WaitForText("DebugFigures", "fps");
    const QString figures = ada.Text("DebugFigures");
    ada.WaitUntil("new figures", [&] { return ada.Text("DebugFigures") != figures; });
    ada.Picture("debug");
    ada.Click("BTN_Debug");

    ada.Restart();
    ToStartScene(ada);
    const Json restored = Settings(ada);
    EXPECT_EQ(restored.at("window").at("width"), 800);
    EXPECT_EQ(restored.at("window").at("height"), 600);
    EXPECT_EQ(restored.at("sensitivity").get<float>(), 3);
    EXPECT_EQ(restored.at("keys").at("playerForward"), 105);
    EXPECT_NEAR(restored.at("musicVolume").get<float>(), 35 * std::log(0.5f), 3);
    // The overlay came along from the start scene into the world.
    ada.WaitFor("BTN_Debug");
    ada.Picture("start-after-restart");
    SignIn(ada, services.VisitorEmails()[0], services.Password());
    Enter(ada);
    ada.WaitFor("BTN_Debug");

    EXPECT_LT(Walked(ada, Qt::Key_W), 0.05f);
    EXPECT_GT(Walked(ada, Qt::Key_I), 0.3f);
    EXPECT_EQ(Settings(ada).at("quality"), 2);
    EXPECT_NEAR(TurnRate(ada, Qt::Key_D), 3 * usualTurn, 0.2 * 3 * usualTurn);
    ada.Picture("world-after-restart");
}
