/*
 * Checks the settings menu, from the arithmetic behind its widgets up to clicks, key presses and
 * stored preferences. The plain tests call static conversions directly, while the fixture tests
 * load the menu and work it as a user would. Values travel in one direction: a widget changes a
 * pending value in its panel, apply copies the pending values to the running game and to
 * Preferences, and Constants::LoadSettings brings stored controls back at the next start.
 * Constants is static, so the fixture puts it back to its defaults before each test.
 */
#include "client/startup/debug/GlobalDebug.h"
#include "client/startup/settings/Constants.h"
#include "client/startup/settings/KeyCode.h"
#include "client/startup/settings/SettingController.h"
#include "client/startup/settings/SettingPanel_Control.h"
#include "client/startup/settings/SettingPanel_Graphic.h"
#include "client/startup/settings/SettingPanel_KeyBinding.h"
#include "engine/device/Preferences.h"
#include "engine/media/SoundMixer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Screen.h"
#include "support/SceneTest.h"
#include "support/User.h"

namespace {

using enum InputValue::ButtonType;

// The scale is two straight lines that meet at slider 5, sensitivity 1. Below it a slider unit is
// worth 0.1875, so 3 gives 0.25 + 2 * 0.1875 = 0.625; above it a unit is worth 0.6, so 7.5 gives 1
// + 2.5 * 0.6 = 2.5.
TEST(SettingsValues, SensitivityFollowsTheSliderOnBothSidesOfItsMiddle)
{
    const struct {
        float slider, sensitivity;
    } cases[] = {{1, 0.25f}, {3, 0.625f}, {5, 1}, {7.5f, 2.5f}, {10, 4}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(SettingPanel_Control::SensitivityAt(c.slider), c.sensitivity) << c.slider;
        // The inverse has to agree with the forward direction, because a typed sensitivity is
        // turned back into a slider position.
        EXPECT_FLOAT_EQ(SettingPanel_Control::SliderPositionOf(c.sensitivity), c.slider) << c.sensitivity;
    }
}

// These numbers are what Preferences holds for a binding, so renumbering a key would change the
// bindings users have already stored.
TEST(SettingsValues, KeyCodesKeepTheStoredNumberingAndOnlyTheListedKeysCanBeBound)
{
    EXPECT_EQ(KeyCode::Available().size(), 86u);
    // A code can have a name and still be refused for binding, as Escape and None are. A code
    // without a name is shown as its own number, so 9999 becomes "9999".
    const struct {
        int code;
        const char* name;
        bool bindable;
    } cases[] = {{119, "W", true},     {32, "Space", true},    {323, "Mouse0", true}, {329, "Mouse6", true},
                 {48, "Alpha0", true}, {265, "Keypad9", true}, {293, "F12", true},    {304, "LeftShift", true},
                 {126, "Tilde", true}, {62, "Greater", true},  {27, "Escape", false}, {0, "None", false},
                 {9999, "9999", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCode::Name(c.code), c.name) << c.code;
        EXPECT_EQ(KeyCode::IsAvailable(c.code), c.bindable) << c.code;
    }
    // Qt reports a plain Key_Shift, which is taken as the left one. Keys that cannot be bound
    // convert to an empty result rather than to None.
    EXPECT_EQ(KeyCode::FromKey(Qt::Key_Shift), 304);
    EXPECT_EQ(KeyCode::FromKey(Qt::Key_7), 55);
    EXPECT_FALSE(KeyCode::FromKey(Qt::Key_Up));
    EXPECT_FALSE(KeyCode::FromKey(Qt::Key_Return));
    EXPECT_EQ(KeyCode::FromMouseButton(Qt::RightButton), 324);
}

// The logarithm is the natural one: 35 * ln(0.5) is about -24.26, and 35 * ln(0.01) about -161.18.
TEST(SettingsValues, MusicVolumeIsThirtyFiveTimesTheLogarithmInDecibels)
{
    EXPECT_FLOAT_EQ(SetMusicVolume::DecibelsOf(1), 0);
    EXPECT_NEAR(SetMusicVolume::DecibelsOf(0.5f), -24.26f, 0.01f);
    EXPECT_NEAR(SetMusicVolume::DecibelsOf(0.01f), -161.18f, 0.01f);
    SoundMixer& mixer = SoundMixer::Instance();
    mixer.SetFloat("MusicVol", SetMusicVolume::DecibelsOf(0.5f));
    // The mixer turns decibels into a linear factor: 10 to the power of -24.26 / 20 is about
    // 0.0612.
    EXPECT_NEAR(mixer.ParameterGain("MusicVol"), 0.0612f, 0.001f);
    EXPECT_FLOAT_EQ(mixer.ParameterGain(""), 1);
    // The mixer is a shared instance, so the parameter goes back to 0 dB, which is full gain, for
    // whatever test runs next.
    mixer.SetFloat("MusicVol", 0);
}

class Settings : public SceneTest {
protected:
    void SetUp() override
    {
        // These statics outlive a test. Without the reset, a test that applies or loads settings
        // would hand its sensitivity and keys to the next one.
        Constants::CAMERA_SENSITIVITY = 1;
        Constants::INVERT_Y_DIRECTION = false;
        Constants::BUTTON_MAP = Constants::DefaultButtonMap();
    }

    // Answers false when the menu fails to load, so that a test can stop with ASSERT_TRUE before
    // it looks for objects that do not exist.
    bool Open()
    {
        if (!LoadQml("PFB_UISettings { }"))
            return false;
        Step(2);
        return true;
    }
    // Hides and shows the same menu object instead of loading a new one, so anything it wrongly
    // remembers from its first showing would turn up in the checks that follow.
    void Reopen()
    {
        Find("PFB_UISettings").SetActive(false);
        Step();
        Find("PFB_UISettings").SetActive(true);
        Step(2);
    }
    // The result of the look-up is dereferenced unchecked, so the named object must exist and
    // carry a T. It may sit on a hidden tab: the graphics panel is fetched this way while the
    // controls tab is showing.
    template <class T>
    static T& Panel(const char* name)
    {
        return *Find(name).Get<T>();
    }
    static QString FieldText() { return InputField(Find("FieldSensitivity")).Text(); }
    static SettingController& Controller() { return *Find("SettingsMenu").Get<SettingController>(); }
};

// Reads the key shown in the row of one action. Hidden rows are searched too, so bindings can be
// checked from another tab, and the fallback text cannot be mistaken for the name of a key.
QString ChipText(const QString& action)
{
    for (const Ref<ButtonConfigUnit>& unit : FindComponents<ButtonConfigUnit>(Inactive::Include))
        if (InputValue::Name(unit->buttonType) == action)
            return unit->keyText.Text();
    return "(no row)";
}

TEST_F(Settings, OpeningShowsTheControlsTabWhateverWasShownBefore)
{
    ASSERT_TRUE(Open());
    const char* panels[] = {"Panel_Controls", "Panel_KeyBindings", "Panel_Audio", "Panel_Graphics"};
    // Joining the names of all visible panels makes a second panel left open fail the comparison
    // as well as a missing one.
    const auto shown = [&] {
        QStringList names;
        for (const char* panel : panels)
            if (Showing(panel))
                names << panel;
        return names.join(",");
    };
    EXPECT_EQ(shown(), "Panel_Controls");
    Click("Tab_Graphics");
    EXPECT_EQ(shown(), "Panel_Graphics");
    EXPECT_EQ(Controller().panelState, SettingController::Graphics);
    Reopen();
    EXPECT_EQ(shown(), "Panel_Controls");
    // The rows were gathered again although their tab was hidden when the menu came back.
    EXPECT_EQ(ChipText("playerForward"), "W");
    // Four panels leave state 4 without a panel, and it is refused with an exception.
    EXPECT_THROW(Controller().ChangePanelState(4), std::out_of_range);
}

TEST_F(Settings, DefaultsStoreNothingAndApplyStoresEveryTabEvenUnopenedOnes)
{
    // The order matters: Preferences are filled first, LoadSettings copies them to Constants, and
    // the menu then opens on those values.
    Preferences::SetFloat("CameraSensitivity", 3);
    Preferences::SetInt("playerForward", KeyCode::Q);
    Constants::LoadSettings();
    ASSERT_TRUE(Open());
    EXPECT_EQ(FieldText(), "3.00");
    EXPECT_EQ(ChipText("playerForward"), "Q");

    // Default changes the pending values and their widgets. The stored 3 and Q, and the key in
    // use, must survive until apply.
    Click("BTN_SettingsDefault");
    EXPECT_EQ(FieldText(), "1.00");
    // Slider position 5 is the middle of the scale, which stands for sensitivity 1.
    EXPECT_FLOAT_EQ(Slider(Find("SliderSensitivity")).Value(), 5);
    EXPECT_FALSE(Toggle(Find("ToggleInvertY")).IsOn());
    EXPECT_EQ(ChipText("playerForward"), "W");
    EXPECT_FLOAT_EQ(Preferences::GetFloat("CameraSensitivity"), 3);
    EXPECT_EQ(Preferences::GetInt("playerForward"), KeyCode::Q);
    EXPECT_EQ(Constants::KeyOf(playerForward), KeyCode::Q);

    Click("BTN_SettingsApply");
    EXPECT_FLOAT_EQ(Constants::CAMERA_SENSITIVITY, 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("CameraSensitivity"), 1);
    // The fallback of -1 tells a stored 0 from an entry that was never written.
    EXPECT_EQ(Preferences::GetInt("InvertYDirection", -1), 0);
    EXPECT_EQ(Preferences::GetInt("playerForward"), KeyCode::W);
    EXPECT_EQ(Preferences::GetInt("interact", -1), KeyCode::T);
    // The graphics tab was never opened here, yet its display choice is stored with the rest.
    EXPECT_EQ(Preferences::GetInt(Screen::kDisplayKey, -1), 0);
}

// The rows run in order on one open menu, and the last depends on the one before: "x" cannot be
// parsed, so the value stays at 2.5 and the slider at 7.5, while the field keeps the text as
// typed. Values outside 0.25 to 4 are pulled to the nearer end, so 7 becomes 4 and the slider goes
// to 10.
TEST_F(Settings, TypedSensitivityIsHeldWithinItsRangeAndUnparsedTextChangesNothing)
{
    ASSERT_TRUE(Open());
    auto& controls = Panel<SettingPanel_Control>("Panel_Controls");
    const struct {
        const char* typed;
        float value, slider;
        const char* shown;
    } cases[] = {{"0.1", 0.25f, 1, "0.25"}, {"7", 4, 10, "4.00"}, {"2.5", 2.5f, 7.5f, "2.50"}, {"x", 2.5f, 7.5f, "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        InputField(Find("FieldSensitivity")).SetText(c.typed);
        controls.OnCamearaSensitivityTextChange();
        EXPECT_FLOAT_EQ(controls.tempCameraSens, c.value);
        EXPECT_FLOAT_EQ(Slider(Find("SliderSensitivity")).Value(), c.slider);
        EXPECT_EQ(FieldText(), c.shown);
    }
    Slider(Find("SliderSensitivity")).SetValue(3);
    controls.OnCameraSensitivityChange();
    EXPECT_FLOAT_EQ(controls.tempCameraSens, 0.625f);
    // 0.625 lies halfway between two values of two decimals, so the check accepts either rounding.
    EXPECT_TRUE(FieldText().startsWith("0.6"));
    // Everything above changed the pending value alone; the sensitivity in use waits for apply.
    EXPECT_FLOAT_EQ(Constants::CAMERA_SENSITIVITY, 1);
}

TEST_F(Settings, ACaptureBindsTheNextBindableKeyAndTakesItFromAnotherAction)
{
    ASSERT_TRUE(Open());
    Click("Tab_KeyBindings");
    auto& bindings = Panel<SettingPanel_KeyBinding>("Panel_KeyBindings");

    // The click that starts a capture is not taken; arrows and Return are ignored, and the capture goes on.
    Click("Binding_playerForward/KeyChip");
    EXPECT_EQ(ChipText("playerForward"), "wait for key");
    // A step has to pass between the click and the next input, so that the click itself is over
    // before the capture listens.
    Step();
    for (const Qt::Key ignored : {Qt::Key_Up, Qt::Key_Return}) {
        User::Tap(ignored);
        Step(2);
    }
    EXPECT_TRUE(bindings.waitForKeyInput);
    // S belonged to playerBackward. Binding it here clears that row to None, so the two actions do
    // not share the key.
    User::Tap(Qt::Key_S);
    Step(2);
    EXPECT_FALSE(bindings.waitForKeyInput);
    EXPECT_EQ(ChipText("playerForward"), "S");
    EXPECT_EQ(ChipText("playerBackward"), "None");

    // Escape binds nothing and puts the row right.
    Click("Binding_playerSprint/KeyChip");
    Step();
    User::Tap(Qt::Key_Escape);
    Step(2);
    EXPECT_FALSE(bindings.waitForKeyInput);
    EXPECT_EQ(ChipText("playerSprint"), "LeftShift");

    // A left click binds the first mouse button.
    Click("Binding_playerLeftward/KeyChip");
    Step();
    // The title is just a place for the click to land; what counts is the left button going down
    // during a capture.
    Click("DescriptionTitle");
    Step();
    EXPECT_EQ(ChipText("playerLeftward"), "Mouse0");

    // Nothing is current until apply; then it holds for the movement and the next start.
    EXPECT_EQ(Constants::KeyOf(playerForward), KeyCode::W);
    Click("BTN_SettingsApply");
    EXPECT_EQ(Constants::KeyOf(playerForward), KeyCode::S);
    EXPECT_EQ(Constants::KeyOf(playerBackward), KeyCode::None);
    // Wiping the map in memory imitates a restart: the keys found after LoadSettings can only have
    // come from Preferences.
    Constants::BUTTON_MAP = Constants::DefaultButtonMap();
    Constants::LoadSettings();
    EXPECT_EQ(Constants::KeyOf(playerForward), KeyCode::S);
    EXPECT_EQ(Constants::KeyOf(playerLeftward), KeyCode::Mouse0);
}

// The K arrives after the tab has changed and must go nowhere. The row also has to show W again
// instead of the waiting text.
TEST_F(Settings, LeavingTheTabEndsACaptureWithoutBinding)
{
    ASSERT_TRUE(Open());
    Click("Tab_KeyBindings");
    Click("Binding_playerForward/KeyChip");
    Step();
    Click("Tab_Audio");
    User::Tap(Qt::Key_K);
    Step(2);
    EXPECT_FALSE(Panel<SettingPanel_KeyBinding>("Panel_KeyBindings").waitForKeyInput);
    Click("Tab_KeyBindings");
    EXPECT_EQ(ChipText("playerForward"), "W");
}

TEST_F(Settings, StoredControlsComeBackAndAMissingOrUnsetEntryKeepsTheKey)
{
    Preferences::SetFloat("CameraSensitivity", 2.5f);
    Preferences::SetInt("InvertYDirection", 1);
    // Loading does not check a code against the bindable keys, so 500 is kept and its chip shows
    // the bare number. A stored -1 counts as unset and leaves the default S, just as the absent
    // playerSprint entry leaves LeftShift.
    Preferences::SetInt("playerForward", 500);
    Preferences::SetInt("playerBackward", -1);
    Constants::LoadSettings();
    EXPECT_FLOAT_EQ(Constants::CAMERA_SENSITIVITY, 2.5f);
    EXPECT_TRUE(Constants::INVERT_Y_DIRECTION);
    EXPECT_EQ(Constants::KeyOf(playerForward), 500);
    EXPECT_EQ(Constants::KeyOf(playerBackward), KeyCode::S);
    EXPECT_EQ(Constants::KeyOf(playerSprint), KeyCode::LeftShift);
    ASSERT_TRUE(Open());
    EXPECT_EQ(ChipText("playerForward"), "500");
    EXPECT_TRUE(Toggle(Find("ToggleInvertY")).IsOn());
}

TEST_F(Settings, HoveringALineDescribesItAndLeavingKeepsTheDescription)
{
    ASSERT_TRUE(Open());
    User::MoveTo(User::PointOn("Row_InvertY"));
    Step(2);
    EXPECT_EQ(TextOn("DescriptionTitle"), "Invert vertical look");
    // The corner lies outside the row, so the pointer has left it without entering another line.
    User::MoveTo(QPoint(2, 2));
    Step(2);
    EXPECT_EQ(TextOn("DescriptionTitle"), "Invert vertical look");
}

TEST_F(Settings, GraphicsApplyResizesTheWindowAndKeepsTheChoiceForTheNextStart)
{
    ASSERT_TRUE(Open());
    auto& graphics = Panel<SettingPanel_Graphic>("Panel_Graphics");
    EXPECT_EQ(Dropdown(Find("DropDisplay")).Options(), QStringList{"0"});
    // Setting a dropdown and then calling its handler stands for a user's choice. Entry 3 is 800
    // by 600, entry 2 of the modes is windowed and entry 1 of the qualities is Performance.
    Dropdown(Find("DropResolution")).SetValue(3);
    graphics.OnResolutionChange();
    Dropdown(Find("DropDisplayMode")).SetValue(2);
    graphics.OnFullscreenChange();
    EXPECT_EQ(graphics.fullscreenOption, Screen::Windowed);
    Dropdown(Find("DropQuality")).SetValue(1);
    graphics.OnQualityChange();
    Click("BTN_SettingsApply");
    Step(2);
    EXPECT_EQ(Screen::Size(), QVector2D(800, 600));
    EXPECT_EQ(Preferences::GetInt("Screen/Mode", -1), Screen::Windowed);
    EXPECT_EQ(RenderQuality::CurrentLevel(), RenderQuality::Performance);
    EXPECT_EQ(Preferences::GetInt("GraphicMode", -1), RenderQuality::Performance);

    // Default moves the dropdowns back but applies nothing, so the quality level and the window
    // size stay as they were applied.
    Click("BTN_SettingsDefault");
    EXPECT_EQ(Dropdown(Find("DropResolution")).Value(), 1);
    EXPECT_EQ(Dropdown(Find("DropDisplayMode")).Value(), 0);
    EXPECT_EQ(Dropdown(Find("DropQuality")).Value(), 0);
    EXPECT_EQ(RenderQuality::CurrentLevel(), RenderQuality::Performance);
    // The quality level is global and would otherwise carry over into later tests.
    RenderQuality::SetLevel(RenderQuality::Authored);
    EXPECT_EQ(Screen::Size(), QVector2D(800, 600));
}

TEST_F(Settings, TheDebugOverlayCollectsLinesAcrossScenesAndShowsLiveFigures)
{
    ASSERT_TRUE(LoadQml("GlobalDebugOverlay { }"));
    Step(2);
    // Logged while the panel is still closed, to show that lines are collected before anyone
    // looks. Each line is stored with a line break in front of it.
    GlobalDebug::Log("first");
    Click("BTN_Debug");
    EXPECT_TRUE(Showing("DebugPanel"));
    EXPECT_EQ(TextOn("DebugLines"), "\nfirst");
    // The figures do not have to be there on the first frame, so the test steps until they appear.
    ASSERT_TRUE(StepUntil([] { return TextOn("DebugFigures").contains("fps"); }));
    // Loading another scene must leave the overlay alive, with its panel still open.
    ASSERT_TRUE(LoadQml("Node { }"));
    Step(2);
    EXPECT_TRUE(Showing("GlobalDebug/DebugPanel"));
    Click("BTN_DebugClear");
    GlobalDebug::Log("next");
    EXPECT_EQ(TextOn("DebugLines"), "\nnext");
    // The first click closes the panel and the second opens it again; the collected lines must
    // outlast that.
    Click("BTN_Debug");
    Click("BTN_Debug");
    EXPECT_TRUE(Showing("DebugPanel"));
    EXPECT_EQ(TextOn("DebugLines"), "\nnext");
}

} // namespace
