/*
 * Takes the launcher through first run, signed-in start, room entry, logout and keyboard use. Its
 * state lives in the static members of PlayerInfoClass and in Preferences: a test fills these,
 * opens the scene, and reads back the widgets, the active scene or the same statics. What the
 * launcher reads while loading must therefore be in place before Open or LoadScene.
 */
#include "client/startup/start/Launcher.h"
#include "client/backend/BackendFixture.h"
#include "client/startup/config/ConfigObject.h"

using Launch = BackendTest;

namespace {

Launcher& TheLauncher()
{
    return *FindComponent<Launcher>();
}

void SignedInAs(const QString& first, const QString& last, const QString& company)
{
    // Writes the signed-in state straight into the session, without a request to the backend.
    PlayerInfoClass::isLogin = true;
    PlayerInfoClass::firstname = first;
    PlayerInfoClass::lastname = last;
    PlayerInfoClass::companyname = company;
    PlayerInfoClass::avatarSettingsJsonObject = {{"gender", "1"}, {"uniqueid", ""}};
}

} // namespace

TEST_F(Launch, AFirstRunGoesToTheGreetingOnce)
{
    Preferences::SetInt("AppFirstTimeOpen", 0);
    LoadScene("Launcher");
    Step(2);
    EXPECT_EQ(Preferences::GetInt("AppFirstTimeOpen"), 1);
    EXPECT_EQ(Scenes::ActiveName(), "QorMobileGreetScene");
    // The first visit stored 1, so the second load stays in the launcher.
    LoadScene("Launcher");
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Launcher");
}

TEST_F(Launch, ASignedInUserSeesTheStartPanelWithTheNoticesThatApply)
{
    const struct {
        const char* what;
        int banLevel;
        bool connectionError;
    } cases[] = {{"plain", 0, false}, {"banned", 2, false}, {"after a lost connection", 0, true}};
    // The scene is opened anew for each row, with both values set every time so that nothing
    // carries over from the row before. Any ban level above 0 brings up the ban panel, and the
    // start panel shows in all three rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SignedInAs("Grace", "Hopper", "Navy");
        PlayerInfoClass::banLevel = c.banLevel;
        PlayerInfoClass::connectionErrorState = c.connectionError;
        Open();
        EXPECT_TRUE(Showing("StartPanel"));
        EXPECT_FALSE(Showing("LoginPanel"));
        EXPECT_EQ(TextOn("LoginNameText"), "Grace Hopper");
        EXPECT_EQ(TextOn("LoginCompanyText"), "Navy");
        EXPECT_EQ(Showing("BanPanel"), c.banLevel > 0);
        EXPECT_EQ(Showing("ConnectionErrorPanel"), c.connectionError);
        EXPECT_EQ(Widget(Find("LoginGlow")).Alpha(), 0);
        // The flag stays for the next start.
        EXPECT_EQ(PlayerInfoClass::connectionErrorState, c.connectionError);
    }
}

TEST_F(Launch, APremadeAvatarCannotBeEdited)
{
    SignedInAs("Pelin", "Hazır", "Guests");
    PlayerInfoClass::avatarSettingsJsonObject = {{"uniqueid", "1"}};
    Open();
    EXPECT_FALSE(Interactable("BTN_EditAvatar"));
    // The id "-1" stands for no premade avatar, so the button works again after the scene is
    // reopened.
    PlayerInfoClass::avatarSettingsJsonObject = {{"uniqueid", "-1"}};
    Open();
    EXPECT_TRUE(Interactable("BTN_EditAvatar"));
}

TEST_F(Launch, EmptyNamesAreStoredAsPlaceholdersOnlyInThePreferences)
{
    SignedInAs("", "", "");
    Open();
    PlayerInfoClass::roomID = "nowhere";
    // The names are emptied after opening, right before Connect reads them. The placeholders go to
    // the preferences, while the session keeps its empty first name.
    TheLauncher().playerName = "";
    TheLauncher().companyName = "";
    TheLauncher().Connect();
    EXPECT_EQ(Preferences::GetString("playerName"), "Anonim");
    EXPECT_EQ(Preferences::GetString("companyName"), "Freelancer");
    EXPECT_EQ(Preferences::GetInt("translatorMode"), 0);
    EXPECT_EQ(PlayerInfoClass::firstname, "");
}

TEST_F(Launch, ADynamicRoomLoadsItsSceneTypeAsTheLabel)
{
    SignedInAs("Ada", "L", "");
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::dynamicRoomName = "studio-7";
    PlayerInfoClass::dynamicRoomSceneType = 0;
    PlayerInfoClass::roomID = "DynamicRoom#studio-7";
    // The list of scenes exists but is empty, so nothing in it can supply the scene. The label "0"
    // comes from the scene type and the scene's id from the room's name.
    PlayerInfoClass::scenesDataArray.emplace();
    Open();
    TheLauncher().PhotonJoinRoom();
    EXPECT_EQ(PlayerInfoClass::photonOrder, u'C');
    EXPECT_EQ(PlayerInfoClass::addressableSceneLabel, "0");
    EXPECT_EQ(PlayerInfoClass::sceneUniqueID, "studio-7");
    // Loading the label keeps the order of the last entry.
    TheLauncher().PhotonLoadLevel();
    EXPECT_EQ(PlayerInfoClass::photonOrder, u'C');
}

TEST_F(Launch, LoggingOutForgetsTheDynamicRoomButKeepsTheIdentity)
{
    SignedInAs("Ada", "L", "");
    PlayerInfoClass::token = kToken;
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::isGuestMode = true;
    PlayerInfoClass::dynamicRoomName = "studio-7";
    // The room's name is held in the session and in the address set, and logging out has to clear
    // both.
    ConfigObject::Shared().backendAdresses[0].adresses.dynamicRoomName = "studio-7";
    Open();
    Click("BTN_Logout");
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Launcher");
    EXPECT_TRUE(Showing("LoginPanel"));
    EXPECT_FALSE(PlayerInfoClass::isLogin);
    EXPECT_FALSE(PlayerInfoClass::isGuestMode);
    EXPECT_FALSE(PlayerInfoClass::isDynamicRoomSystemActivated);
    EXPECT_EQ(PlayerInfoClass::dynamicRoomName, "");
    EXPECT_EQ(ConfigObject::Shared().backendAdresses[0].adresses.dynamicRoomName, "");
    // The token survives, so logging out does not wipe the whole session.
    EXPECT_EQ(PlayerInfoClass::token, kToken);
}

TEST_F(Launch, TheQueuesTurnAfterAReloadEntersAtOnce)
{
    SignedInAs("Ada", "L", "");
    // The permission is good for one entry: the launcher takes it back as it enters, so a later
    // load does not enter again by itself.
    PlayerInfoClass::isQueueQuickLoginAllowed = true;
    PlayerInfoClass::scenesDataArray =
        std::map<QString, Json>{{"foyer1", {{"sceneIndex", "foyer"}, {"sceneUniqueID", "foyer1"}}}};
    PlayerInfoClass::roomID = "foyer1";
    LoadScene("Launcher");
    // It goes on to connect; no room service answers here, so it comes back with the connection notice.
    ASSERT_TRUE(StepUntil([&] { return Showing("ConnectionErrorPanel") && Settled(); }));
    EXPECT_FALSE(PlayerInfoClass::isQueueQuickLoginAllowed);
    EXPECT_TRUE(LogHas("The room service's link dropped"));
    // No request for the number of active users went out, so the entry skipped that question.
    EXPECT_TRUE(server.To("/getAllActiveUsersOfWorldCount").empty());
}

TEST_F(Launch, TabStepsThroughTheSignInFormAndTheLanguages)
{
    Preferences::SetInt("AppFirstTimeOpen", 1);
    LoadScene("Launcher");
    RunFor(1);
    // Typing leaves the focus in the e-mail field, so the first Tab leads to the password.
    User::Type("EmailInput", "ana@example.com");
    QStringList order;
    // Six presses for six stops: the last one has to close the circle at the e-mail field.
    for (int i = 0; i < 6; ++i) {
        User::KeyDown(Qt::Key_Tab);
        Step(2);
        User::KeyUp(Qt::Key_Tab);
        Step(2);
        for (const char* name : {"EmailInput", "PasswordInput", "RememberMe", "BTN_Login", "Toggle_EN", "Toggle_TR"}) {
            // A press that lands on none of the six names adds nothing, and the shorter list fails
            // the comparison.
            if (Widget(Find(name)).Item().hasActiveFocus())
                order << name;
        }
    }
    EXPECT_EQ(order, (QStringList{"PasswordInput", "RememberMe", "BTN_Login", "Toggle_EN", "Toggle_TR", "EmailInput"}));
}
