/*
 * Runs the stage of a hall from the presenter's question to the end of a presentation, with real
 * room traffic between clients. The Stage fixture loads the scene, joins the room as the own
 * player and waits until the player's presentation parts are connected. Bob is a client without a
 * scene of his own, so tests send his player object, his stream and his calls by hand. Taking the
 * stage changes the player, the slide state and the master role together, and the timing tests run
 * the clock to just before and just after each limit. PlayerInfoClass and ExampleGlobals hold
 * static state that outlives a test.
 */
#include "services/rooms/RoomsFixture.h"
#include "support/PlayerStream.h"

#include "client/stage/presenter/PresentationManager.h"
#include "client/stage/presenter/WebViewCanvasActions.h"
#include "client/stage/slides/SlideSyncScript.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

namespace {

/// The stream of a peer's player: its role and whether it presents, the rest plain.
Wire::StreamChanges PeerStream(const QString& role, int isAnnouncer)
{
    // The position of a value is its key in the stream. isAnnouncer is at index 3 and the role at
    // index 16, the index used later to send a change of role alone, so inserting a value here
    // would shift both.
    const Value values[] = {
        Value("bob-id"),  Value("Bob Co"), Value("acc-7"),   Value(qint32(isAnnouncer)), Value(false), Value(qint32(1)),
        Value(qint32(0)), Value(false),    Value("{}"),      Value(qint32(0)),           Value(true),  Value(false),
        Value("hall"),    Value(false),    Value(qint32(0)), Value("10.1.2.3"),          Value(role),  Value(qint32(1)),
    };
    return PlayerStream(values, QVector3D(2, 0, 8));
}

} // namespace

/// The hall's stage with the own player in the room "hall", and a bare client called bob beside it.
class Stage : public RoomsTest {
public:
    // Uses EXPECT throughout, because the ASSERT macros return from the function and cannot be
    // used in a constructor.
    Stage()
    {
        // Static, and another test sets it to 1, which would block the question here.
        PlayerInfoClass::banLevel = 0;
        EXPECT_TRUE(LoadQml(R"(
            Node {
                objectName: "SceneController"
                SceneController { sceneSettings: settings }
                SceneSettings { id: settings; scene: SceneSettings.CONFERENCE; isPresentationSystemEnabled: true }
                CoroutineQueueActive { }
            }
            PresenterStage { }
            Node { objectName: "Floor"; y: -0.5; BoxCollider { size: Qt.vector3d(200, 1, 200) } })"));
        Connect(Network::Client(), "ann");
        Enter(Network::Client(), "hall");
        Network::Instantiate("CharacterPrefab", {{0, 0, 8}, {}});
        // The player exists before its presentation parts do. Waiting for the end button as well
        // makes sure that presenter can be used as soon as the constructor is done.
        EXPECT_TRUE(StepUntil([this] {
            hub = PlayerManager::Find(Network::Client().UserId());
            return hub && hub->presentationManager && hub->presentationManager->goEndPresenetation;
        }));
        presenter = hub->presentationManager;
        slides = FindComponent<SlideSyncScript>();
    }

    // Returns only when the own client's copy of bob shows both the role and the announcer flag,
    // so a test can rely on them without waiting again.
    RoomClient& JoinBob(const QString& role, int isAnnouncer)
    {
        RoomClient& bob = AddClient("bob");
        Enter(bob, "hall");
        // View ids are grouped by actor, so the first one of bob's own range cannot collide with a
        // view of the own player.
        bobView = bob.LocalActor() * Wire::kViewsPerActor + 1;
        bob.Send(Wire::Instantiate{"CharacterPrefab", {bobView}, {2, 0, 8}, {}, 0, false, {}});
        // Must follow the Instantiate, which creates the view that this stream is addressed to.
        bob.Send(Wire::Stream{bobView, 0, Time::Now(), PeerStream(role, isAnnouncer)});
        EXPECT_TRUE(StepUntil([&] {
            const PlayerManager* copy = PlayerManager::Find("bob-id");
            return copy && copy->userPrivilege == role && copy->isAnnouncer == isAnnouncer;
        }));
        return bob;
    }

    bool Asked() const { return Find("AnnouncerQuestionCanvas").ActiveSelf(); }

    Ref<PlayerManager> hub;
    Ref<PresentationManager> presenter;
    Ref<SlideSyncScript> slides;
    // Stays 0 until JoinBob has run; needed to send further streams for bob's player.
    int bobView = 0;
};

TEST_F(Stage, TakingTheStageMakesThePresenterMasterAndLeavingFreesItAfterTheNoticeTime)
{
    RoomClient& bob = JoinBob("user", 0);
    // Bob gets the master role first. Otherwise the own client might already hold it, and the
    // later check would not show that taking the stage fetched it.
    bob.SetMasterClient(bob.LocalActor());
    ASSERT_TRUE(StepUntil([] { return !Network::Client().IsMasterClient(); }));

    presenter->AskToPresent();
    EXPECT_TRUE(Asked());
    EXPECT_FALSE(Showing("AnnouncerCanvasTrigger"));
    Click("Button_Question_Yes");
    EXPECT_FALSE(Asked());
    EXPECT_EQ(hub->isAnnouncer, 1);
    EXPECT_EQ(slides->isSunucuOnScene, 1);
    // Presenting switches the presenter's 3D voice off; it comes back as 1 only when the stage is
    // free again.
    EXPECT_EQ(hub->audio3dMeter, 0);
    EXPECT_TRUE(Showing("BTN_UploadPdf"));
    EXPECT_TRUE(Showing("BTN_EndPresentation"));
    EXPECT_TRUE(Showing("BTN_ShareWebcam"));
    EXPECT_TRUE(Showing("BTN_ShareScreen")) << "the scene offers the screen share beside the webcam";
    ASSERT_TRUE(StepUntil([] { return Network::Client().IsMasterClient(); }));

    slides->slideModeOn = SlideSyncScript::Shown;
    Click("BTN_EndPresentation");
    EXPECT_EQ(slides->slideModeOn, 0) << "the slides close at once";
    EXPECT_FALSE(Showing("BTN_UploadPdf"));
    // Runs to 0.1 seconds before the end of the notice time, and the 0.2 seconds further down
    // cross it. The slides are already closed by then, but nobody else can take the stage yet.
    RunFor(PresentationManager::kLeaveSeconds - 0.1f);
    EXPECT_EQ(slides->isSunucuOnScene, 1) << "the stage stays taken while the presenter leaves";
    EXPECT_EQ(hub->isAnnouncer, 1);
    RunFor(0.2f);
    EXPECT_EQ(slides->isSunucuOnScene, 0);
    EXPECT_EQ(hub->isAnnouncer, 0);
    EXPECT_EQ(hub->audio3dMeter, 1);
    EXPECT_TRUE(Network::Client().IsMasterClient()) << "the master role is not handed back";
    // The trigger's delay counts from the press on the end button. So far kLeaveSeconds + 0.1 have
    // passed; this run brings the total to kTriggerRearmSeconds - 0.2, and the next 0.4 seconds
    // end 0.2 beyond it.
    RunFor(PresentationManager::kTriggerRearmSeconds - PresentationManager::kLeaveSeconds - 0.3f);
    EXPECT_FALSE(Showing("AnnouncerCanvasTrigger"));
    RunFor(0.4f);
    EXPECT_TRUE(Showing("AnnouncerCanvasTrigger"));
}

TEST_F(Stage, YesOnATakenStageAndNoDoNothingButHideTheQuestion)
{
    presenter->AskToPresent();
    // Taken while the question is already open, so the check has to be made when Yes is pressed
    // and not only when the question is asked.
    slides->isSunucuOnScene = 1;
    Click("Button_Question_Yes");
    EXPECT_EQ(hub->isAnnouncer, 0);
    EXPECT_TRUE(Asked()) << "the question stays open";
    Click("Button_Question_No");
    EXPECT_FALSE(Asked());
    // After a No the full delay counts from that press, since there is no presentation to end
    // first.
    RunFor(PresentationManager::kTriggerRearmSeconds - 0.1f);
    EXPECT_FALSE(Showing("AnnouncerCanvasTrigger"));
    RunFor(0.2f);
    EXPECT_TRUE(Showing("AnnouncerCanvasTrigger"));
}

TEST_F(Stage, ARemoteCallAsksOnlyAnUnbannedVisitorOnAFreeStageFromARoleThatHoldsTheStage)
{
    RoomClient& bob = JoinBob("user", 0);
    int callsHeard = 0;
    QObject::connect(&Network::Client(), &RoomClient::callReceived, [&] { ++callsHeard; });
    // Each refused row breaks a single condition: the role for user and speaker, the ban level for
    // the second moderator, and the occupied stage for the second admin. Each condition must
    // therefore be enough to refuse on its own.
    const struct {
        const char* role;
        int banLevel;
        int presenter;
        bool asked;
    } cases[] = {
        {"moderator", 0, 0, true},  {"admin", 0, 0, true},  {"user", 0, 0, false},
        {"moderator", 1, 0, false}, {"admin", 0, 1, false}, {"speaker", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.role << " ban " << c.banLevel << " stage " << c.presenter);
        // An accepted row leaves the question open, which would make the next refused row look as
        // if it had been asked.
        Find("AnnouncerQuestionCanvas").SetActive(false);
        PlayerInfoClass::banLevel = c.banLevel;
        slides->isSunucuOnScene = c.presenter;
        // Sends the role alone, as index 16. It has to arrive before the call, because the call is
        // judged by the role that the own client knows for the caller.
        bob.Send(Wire::Stream{bobView, 0, Time::Now(), {{16, Value(c.role)}}});
        ASSERT_TRUE(StepUntil([&] { return PlayerManager::Find("bob-id")->userPrivilege == c.role; }));
        const int before = callsHeard;
        bob.Send(Wire::Call{hub->photonView->ViewId(),
                            "AssigneAnnouncer",
                            quint8(Wire::Receivers::Player),
                            Network::Client().LocalActor(),
                            0,
                            {}});
        // For a refused row, a closed question would also be seen if the call had not arrived yet.
        // Waiting for the counter rules that out.
        ASSERT_TRUE(StepUntil([&] { return callsHeard > before; }));
        Step();
        EXPECT_EQ(Asked(), c.asked);
    }
}

TEST_F(Stage, APresenterWhoLeavesTheRoomFreesTheStageEverywhere)
{
    RoomClient& bob = JoinBob("user", 1);
    // Set by hand, because bob has no scene whose slide script could stream it. His announcer flag
    // is what links the taken stage to him.
    slides->isSunucuOnScene = 1;
    slides->slideModeOn = SlideSyncScript::Shown;
    bob.Disconnect();
    ASSERT_TRUE(StepUntil([] { return !PlayerManager::Find("bob-id"); }));
    Step();
    EXPECT_EQ(slides->isSunucuOnScene, 0);
    EXPECT_EQ(slides->slideModeOn, 0);
}

TEST_F(Stage, InADynamicRoomThePresenterHasTheRoomsDurationAndIsStoppedWhenItRunsOut)
{
    // Static like the ban level, so it is turned off again at the end; other tests expect a
    // presentation without a time limit.
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::dynamicRoomDurationMinutes = 1;
    presenter->AskToPresent();
    Click("Button_Question_Yes");
    ASSERT_TRUE(Showing("PresentationCountDown"));
    Step();
    // One step takes a fraction of a second from 60, and fractions are cut off, so the display
    // already reads 59.
    EXPECT_EQ(TextOn("PresentationTime"), "00:59");
    // 60 - 54.5 leaves 5.5 seconds, less the step already taken, which is shown as 5.
    RunFor(54.5f);
    EXPECT_EQ(TextOn("PresentationTime"), "00:05");
    EXPECT_EQ(hub->isAnnouncer, 1);
    // When the time is up the presenter goes through the same notice time as after the end button,
    // so kLeaveSeconds must pass as well before the stage is free.
    RunFor(5.5f + PresentationManager::kLeaveSeconds);
    EXPECT_EQ(hub->isAnnouncer, 0);
    EXPECT_EQ(slides->isSunucuOnScene, 0);
    EXPECT_FALSE(Showing("PresentationCountDown"));
    PlayerInfoClass::isDynamicRoomSystemActivated = false;
}

TEST(PresenterCountdown, WritesWholeMinutesAndSecondsOfTwoDigits)
{
    // 545.9 seconds are 9 minutes and 5.9 seconds, cut to 09:05 and not rounded up. Below zero the
    // text stays at 00:00, and 6000 seconds need a third digit for the minutes.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {900, "15:00"}, {545.9f, "09:05"}, {59.99f, "00:59"}, {0.4f, "00:00"}, {-2, "00:00"}, {6000, "100:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(Stage, TheWebPageShareGivesTheWatchersTheLinkWithoutThePresentersPartAndStaysWithThePresenter)
{
    ExampleGlobals::webApplicationURL = "https://events.quorlin.test";
    PlayerInfoClass::id = "u-42";
    JoinBob("user", 0);
    // The same prefab is placed under both players. Only the parent differs, so that is what the
    // panel must go by to remove or keep itself.
    const GameObject remote = Instantiate("CanvasWebViewPrefab", GameObject(PlayerManager::Find("bob-id")->Object()));
    const GameObject mine = Instantiate("CanvasWebViewPrefab", hub->Object());
    hub->isAnnouncer = 1;
    RunFor(WebViewCanvasActions::kLaunchSeconds + 0.1f);
    EXPECT_FALSE(remote) << "a panel under another participant's player removes itself";
    ASSERT_TRUE(mine);
    const QString link = mine.Get<WebViewCanvasActions>()->presenterLink;
    EXPECT_TRUE(link.startsWith("https://events.quorlin.test/qor/webglapp/Screenshare/index.html#u-42"))
        << link.toStdString();
    EXPECT_TRUE(link.endsWith("presenter"));
    // The watchers' link is the presenter's without its last 9 characters, the length of
    // "presenter". If that ending changes, this number has to change with it.
    EXPECT_EQ(slides->screenShareUrl, link.chopped(9));
    EXPECT_FALSE(slides->screenShareUrl.endsWith("presenter"));
    EXPECT_TRUE(slides->screenShareStarted);

    Click("BTN_HideWebView");
    EXPECT_TRUE(Showing("BTN_ShowWebView"));
    EXPECT_FALSE(Showing("BTN_HideWebView"));
}
