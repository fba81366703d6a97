/*
 * Follows the user's choice of world across the greeting, world and start scenes. The name travels
 * through the preference "currentworldname", which the world scene shows and changes, and the
 * tests judge each step by that entry and by the name of the active scene. Static session values
 * such as PlayerInfoClass::worldName are set directly where a scene reads them.
 */
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/worlds/ConnectionErrorTimer.h"
#include "client/startup/worlds/WorldChangeMobileController.h"
#include "engine/device/Preferences.h"
#include "support/SceneTest.h"

/// Past the first run, so that the start scene shows itself.
class WorldChoice : public SceneTest {
public:
    WorldChoice() { Preferences::SetInt("AppFirstTimeOpen", 1); }
};

TEST_F(WorldChoice, TheGreetingLeadsToThePublicWorldOrToTheChoice)
{
    const std::pair<const char*, const char*> cases[] = {{"BTN_QorLive", "Launcher"},
                                                         {"BTN_JoinEvent", "WorldChangerMobile"}};
    for (const auto& [button, scene] : cases) {
        SCOPED_TRACE(button);
        LoadScene("QorMobileGreetScene");
        Step();
        Click(button);
        Step();
        EXPECT_EQ(Scenes::ActiveName(), scene);
    }
}

// An empty entry counts as no choice and is shown as "live"; any other name is shown as stored.
TEST_F(WorldChoice, ShowsTheStoredWorldOrLive)
{
    for (const QString stored : {"", "expo"}) {
        Preferences::SetString("currentworldname", stored);
        LoadScene("WorldChangerMobile");
        Step();
        EXPECT_EQ(TextOn("CurrentWorldName"), stored.isEmpty() ? "live" : stored);
    }
}

// The spaces round " My World " must survive, as the name is not trimmed. Restoring stores "live"
// whatever was typed, and cancelling leaves the old name, though both go on to the start scene.
TEST_F(WorldChoice, StoresTheNameExactlyAsTypedAndRefusesAnEmptyOne)
{
    const struct {
        const char* typed;
        const char* button;
        const char* stored;
        const char* scene;
    } cases[] = {
        {" My World ", "BTN_ChangeWorld", " My World ", "Launcher"},
        {"", "BTN_ChangeWorld", "before", "WorldChangerMobile"},
        {"ignored", "BTN_RestoreWorld", "live", "Launcher"},
        {"ignored", "BTN_Cancel", "before", "Launcher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with '" + c.typed + "'");
        // A known name is stored before each row, so that a refused or cancelled change can be
        // told from one that was written.
        Preferences::SetString("currentworldname", "before");
        LoadScene("WorldChangerMobile");
        Step();
        InputField(Find("InputField_WorldName")).SetText(c.typed);
        Step();
        // The confirm button is off while the input is empty, and the controller refuses it anyway.
        const bool refused = std::string(c.typed).empty();
        EXPECT_EQ(Button(Find(c.button)).Interactable(), !refused);
        // A click on a button that is off would never reach the controller, so its own refusal is
        // tested by calling it directly.
        if (refused)
            FindComponent<WorldChangeMobileController>()->ChangeWorldEvent();
        else
            Click(c.button);
        Step();
        EXPECT_EQ(Preferences::GetString("currentworldname"), c.stored);
        EXPECT_EQ(Scenes::ActiveName(), c.scene);
    }
}

TEST_F(WorldChoice, TheStartSceneNamesTheWorldAndOffersTheEventShortcutUntilItIsChosen)
{
    // The language is stored before the scene loads, so the label is expected in Turkish.
    LanguageSelectorObject::Store(AppLanguageTypes::TR);
    PlayerInfoClass::worldName = "live";
    LoadScene("Launcher");
    Step();
    EXPECT_EQ(TextOn("CurrentWorldText"), "Mevcut Dünya: <b>live</b>");
    ASSERT_TRUE(Showing("BTN_EventWorld"));
    // The shortcut stores its world at once and then hides itself, while the start scene stays
    // open.
    Click("BTN_EventWorld");
    Step();
    EXPECT_EQ(Preferences::GetString("currentworldname"), "wexa");
    EXPECT_FALSE(Showing("BTN_EventWorld"));

    Click("BTN_ChangeWorldLauncher");
    Step();
    EXPECT_EQ(Scenes::ActiveName(), "WorldChangerMobile");
}

TEST_F(WorldChoice, TheConnectionErrorTimerFiresWhenItsTimeIsFullNotBefore)
{
    ASSERT_TRUE(LoadQml("Node { objectName: 'Waiting'; ConnectionErrorTimer { } }"));
    // Whole-second steps cover the first 179 seconds quickly, and small steps then find the exact
    // moment: nothing may have happened after 49 of them, and the next one must fire.
    for (int second = 0; second < 179; ++second)
        engine->Step(1);
    Step(49);
    // "Inline" is the active scene while the QML text given to LoadQml is running, so the timer
    // has not yet led away from it.
    EXPECT_EQ(Scenes::ActiveName(), "Inline");
    EXPECT_FALSE(PlayerInfoClass::connectionErrorState);
    Step();
    EXPECT_TRUE(PlayerInfoClass::connectionErrorState);
    EXPECT_EQ(Scenes::ActiveName(), "Launcher");
}
