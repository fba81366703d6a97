/*
 * Runs the voice manager in a loaded world scene against room and voice services on the local
 * machine, with generated sound in place of audio devices. The fixture starts the services, points
 * the deployment at them and enters a room; Spawn then loads the scene and waits until the
 * player's hub and the voice manager are linked. The tests act through the hub or the manager, let
 * frames run until the sockets have answered, and compare the engine's channel, the properties
 * published to the room and the microphone messages that reached the backend. Settings in
 * PlayerInfoClass and Preferences go in before Spawn, because the voice joins without further
 * prompting.
 */
#include "services/rooms/RoomService.h"
#include "services/voice/VoiceService.h"
#include "support/SceneTest.h"

#include "client/stage/voice/AgoraManager.h"
#include "client/startup/notices/ToastMessageController.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/channel/WebSocketClient.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneController.h"
#include "engine/animation/Animator.h"
#include "engine/device/Preferences.h"
#include "engine/media/GeneratedAudio.h"
#include "net/rooms/Network.h"
#include "support/ChannelServer.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

/// A world scene with its voice manager, on the local room and voice services, in the room "12" of the scene
/// "Hall"; the scene controller spawns the local player, whose avatar hands the hub to the manager.
class VoiceWorld : public SceneTest {
public:
    // Failures throw, because GoogleTest's ASSERT macros cannot be used in a constructor. The
    // order matters: the services take port 0, which lets the system pick a free one, so their
    // addresses can be written only after Start has returned.
    VoiceWorld()
    {
        const QString key = QFileInfo(server.Certificate()).dir().filePath("key.pem");
        if (!voice.Start(0, server.Certificate(), key, "quorlin"))
            throw std::runtime_error(voice.Error().toStdString());
        Json deployment = server.Deployment();
        // Each address set gets the same id that the voice service was started with, so it does
        // not matter which set the scene picks.
        for (Json& set : deployment["config"]["backendAdresses"])
            set["agoraAppID"] = "quorlin";
        deployment["services"]["voiceServiceURL"] = QString("wss://127.0.0.1:%1/").arg(voice.Port());
        Deploy(deployment);
        // A quiet microphone and a speaker that plays into nothing stand in for the machine's.
        AudioDevices::Instance().UseMicrophone([this] { return std::make_unique<ToneInput>(tone); });
        AudioDevices::Instance().UseSpeaker([] { return std::make_unique<PacedOutput>(); });
        // The tone is shared between the fixture and the inputs made from it, so a test can change
        // the loudness while a microphone is open.
        tone->amplitude = 0;
        Preferences::SetInt("AppFirstTimeOpen", 1);
        PlayerInfoClass::worldName = "live";
        PlayerInfoClass::sceneUniqueID = "hall";
        PlayerInfoClass::roomID = "12";
        // A starting group other than 1 makes the later move by the group choice visible: the
        // voice goes from G3 to G1.
        PlayerInfoClass::interestGroup = 3;
        PlayerInfoClass::avatarSettingsJsonObject = Json{{"gender", "2"}, {"uniqueid", ""}};
        if (!rooms.Start(0, server.Certificate(), key))
            throw std::runtime_error(rooms.Error().toStdString());
        Network::Client().Connect(
            {QUrl(QString("wss://127.0.0.1:%1/").arg(rooms.Port())), "quorlin", "0.1", "ann-id", "ann"});
        // The room can be asked for only once the link stands, and the scene is loaded only once
        // the room has been entered.
        EXPECT_TRUE(StepUntil([] { return Network::Client().IsConnected(); }));
        Network::Client().JoinOrCreateRoom("hall", 0);
        EXPECT_TRUE(StepUntil([] { return Network::Client().InRoom(); }));
    }

    ~VoiceWorld() override
    {
        // AudioDevices is shared by the whole program, and the microphone's factory holds a
        // pointer to this fixture. Both factories are therefore taken back before the fixture
        // goes; empty ones bring back the machine's own devices.
        AudioDevices::Instance().UseMicrophone({});
        AudioDevices::Instance().UseSpeaker({});
        rooms.Stop();
        voice.Stop();
    }

    /// Loads a scene of `kind` with `switches` set on its settings, and spawns the local player.
    void Spawn(const QString& kind, const QString& switches = {})
    {
        // `kind` fills %1 as a name from SceneSettings, and `switches` fills %2 as further
        // property lines inside the same object. Several switches need a semicolon between them;
        // none leaves the place blank.
        ASSERT_TRUE(LoadQml(QString(R"(
            QORWebSocketClient { }
            Node {
                objectName: "SceneController"
                SceneController { sceneSettings: settings }
                SceneSettings {
                    id: settings; scene: SceneSettings.%1; voiceSystem: SceneSettings.AGORA; chatRoomName: "Hall"; %2
                }
                CoroutineQueueActive { }
            }
            Node { objectName: "AgoraManager"; AgoraManager { } }
            Node { objectName: "InstantiatePosition"; z: -3 }
            Node { objectName: "Floor"; y: -0.5; BoxCollider { size: Qt.vector3d(40, 1, 40) } }
        )")
                                .arg(kind, switches)));
        // The channel's socket must be connected before the player is spawned.
        ASSERT_TRUE(StepUntil([] { return WebSocketClient::isConnected; }));
        SceneController::Find()->InstantiationOperations();
        // The hub appears first and gets its manager later, so both are awaited. After a
        // successful Spawn `hub` and `manager` can be used without a check, but the engine may
        // still be on its way.
        ASSERT_TRUE(StepUntil([this] {
            hub = SceneController::Find()->localPlayerManager;
            return hub && hub->agoraManager;
        }));
        manager = hub->agoraManager;
    }

    // Null until the manager has made its engine, and again once that is unloaded. Tests wait for
    // it before they use it.
    VoiceClient* Engine() const { return manager && manager->app ? manager->app->mRtcEngine.get() : nullptr; }

    /// Counts the manager's join successes from now on.
    int* CountJoins()
    {
        // The fixture owns the counter, and the pointer handed out is good until the next call. An
        // engine must already exist, since the count hangs on its signal; joins that succeeded
        // earlier are not included.
        auto* joins = new int(0);
        counted.reset(joins);
        QObject::connect(Engine(), &VoiceClient::joinChannelSuccess, [joins] { ++*joins; });
        return joins;
    }

    QString Published(const QString& key) const
    {
        const Value value = Network::Client().LocalPlayer().Property(key);
        if (const quint8* byte = value.As<quint8>())
            return QString::number(*byte);
        return value.Text().value_or("<none>");
    }

    /// Lets frames and sockets run until the backend has heard no microphone state for a while.
    void Settle()
    {
        // Every new message sets the count back to 0, so the wait ends only after 301 checks in a
        // row have found the same number. Messages that are still under way would otherwise land
        // in the caller's own measurement.
        size_t heard = MicStatuses().size();
        int quiet = 0;
        ASSERT_TRUE(StepUntil([&] {
            const size_t now = MicStatuses().size();
            quiet = now == heard ? quiet + 1 : 0;
            heard = now;
            return quiet > 300;
        }));
    }

    std::vector<Json> MicStatuses() const
    {
        // The list holds all states since the server started, in the order of arrival. A test that
        // wants only its own takes the size beforehand and reads from there.
        std::vector<Json> statuses;
        for (const Json& message : server.Messages())
            if (TextOf(message, "operationCode") == "BindMicStatus")
                statuses.push_back(Member(message, "operationExtra"));
        return statuses;
    }

    std::shared_ptr<ToneInput::Tone> tone = std::make_shared<ToneInput::Tone>();
    ChannelServer server;
    RoomService rooms;
    VoiceService voice;
    // Both references turn null when their object is destroyed, which the lost-link test relies on
    // to see the voice layer end.
    Ref<PlayerManager> hub;
    Ref<AgoraManager> manager;
    std::unique_ptr<int> counted;
};

TEST_F(VoiceWorld, APlainSceneJoinsItsGroupChannelAndPublishesTheVoiceIdWithTheGroup)
{
    PlayerInfoClass::isMuted = false;
    Spawn("FUAYE");
    ASSERT_TRUE(StepUntil([&] { return Engine(); }));
    // Counting starts as soon as the engine exists and before it has joined, so the first join is
    // included: one for G3 and one for G1 make the 2 expected below.
    int* joins = CountJoins();
    ASSERT_TRUE(StepUntil([&] { return manager->isConnectedToChannel; }));
    EXPECT_EQ(Engine()->Channel(), "HallID12G3");
    EXPECT_EQ(hub->voiceChannelString, "HallID12G3");
    EXPECT_EQ(manager->channelName, "Hall");
    const QString uid = QString::number(Engine()->LocalUid());
    EXPECT_NE(uid, "0");
    EXPECT_EQ(PlayerInfoClass::agoraID, uid);
    // The property takes a while to appear, so it is awaited. The group is then read without
    // another wait, because it is published together with the voice id.
    ASSERT_TRUE(StepUntil([&] { return Published("agoraID") == uid; }));
    EXPECT_EQ(Published("interestGroup"), "3");
    ASSERT_TRUE(StepUntil([&] { return manager->agoraState == AgoraManager::AGORA_STATE::CONNECTED; }));

    // A second later the group choice puts the newcomer into the first group with room, and the voice follows with
    // one join into that group's channel, published again.
    ASSERT_TRUE(StepUntil([&] { return hub->voiceChannelString == "HallID12G1" && manager->isConnectedToChannel; }));
    EXPECT_EQ(Engine()->Channel(), "HallID12G1");
    // Three more seconds give a needless third join the time to show up in the count.
    RunFor(3);
    EXPECT_EQ(*joins, 2);
    EXPECT_TRUE(StepUntil([&] { return Published("agoraID") == PlayerInfoClass::agoraID; }));
    EXPECT_EQ(Published("interestGroup"), "1");
}

// One scene kind with its switches, and whether the voice should join without the player entering
// an area.
struct AreaVoice {
    const char* kind;
    const char* switches;
    bool joins;
};

class AreaVoiceScene : public VoiceWorld, public testing::WithParamInterface<AreaVoice> { };

TEST_P(AreaVoiceScene, JoinsAtOnceOnlyWithoutAreaDrivenVoice)
{
    Spawn(GetParam().kind, GetParam().switches);
    ASSERT_TRUE(StepUntil([&] { return Engine(); })) << "the engine is made in every voice scene";
    if (GetParam().joins) {
        EXPECT_TRUE(StepUntil([&] { return manager->isConnectedToChannel; }));
        return;
    }
    // That nothing happens cannot be awaited, so the scene runs for four seconds, after which a
    // join at load would have shown.
    RunFor(4);
    EXPECT_FALSE(manager->isConnectedToChannel);
    EXPECT_EQ(Engine()->Channel(), "");
}

// The last row turns on speaking areas and workshop mode together and still joins, the same
// precedence that JoinsAtOnce has in the rules.
INSTANTIATE_TEST_SUITE_P(VoiceWorld, AreaVoiceScene,
                         testing::Values(AreaVoice{"CONFERENCE", "isSpeakingAreaSystemEnabled: true", false},
                                         AreaVoice{"EXPO", "isAllSilentModeEnabled: true", false},
                                         AreaVoice{"CALISTAY",
                                                   "isSpeakingAreaSystemEnabled: true; "
                                                   "isWorkshopPresentationModeEnabled: true",
                                                   true}));

TEST_F(VoiceWorld, OfTwoSwitchesUnderWayTheLaterWinsWithOneJoin)
{
    Spawn("FUAYE");
    // The group choice causes a join of its own. It has to be over before the counting starts, or
    // the total would be 2.
    ASSERT_TRUE(StepUntil([&] { return manager->isConnectedToChannel && hub->voiceChannelString.endsWith("G1"); }));
    RunFor(2);
    int* joins = CountJoins();
    // SwitchChannel keeps the action and runs it later. One frame passes before the second call,
    // so the first switch is already under way and must give way: "Stage" wins, and "Corner" never
    // shows up as a join.
    manager->SwitchChannel([](AgoraManager& m) { m.onJoinSpeakingArea("Corner"); });
    Step();
    manager->SwitchChannel([](AgoraManager& m) { m.onJoinSpeakingArea("Stage"); });
    ASSERT_TRUE(StepUntil([&] { return manager->isConnectedToChannel; }));
    RunFor(3);
    EXPECT_EQ(*joins, 1);
    // A speaking area's channel hangs on the group, so the name ends in G1, then SA and the area.
    EXPECT_EQ(Engine()->Channel(), "HallID12G1SAStage");
    EXPECT_EQ(manager->channelName, "Stage");
    EXPECT_FALSE(manager->SwitchPending());

    // Without an engine the poll reads no state, and a switch waits for good.
    manager->app->unloadEngine();
    ASSERT_TRUE(StepUntil([&] { return manager->agoraState == AgoraManager::AGORA_STATE::Null; }));
    manager->SwitchChannel([](AgoraManager& m) { m.onJoinSpeakingArea("Corner"); });
    RunFor(3);
    // The request is kept rather than dropped: three seconds later it is still waiting for an
    // engine state that does not come.
    EXPECT_TRUE(manager->SwitchPending());
}

TEST_F(VoiceWorld, AMutedSessionJoinsMutedAndTheButtonsReachTheEngine)
{
    // All three values are set before the scene loads, so the very first join must already be
    // muted, with no button pressed.
    PlayerInfoClass::isMuted = true;
    PlayerInfoClass::enteredRoom = true;
    Preferences::SetInt("MicStatus", 1);
    Spawn("FUAYE");
    ASSERT_TRUE(StepUntil([&] { return manager->isConnectedToChannel; }));
    EXPECT_TRUE(Engine()->LocalAudioMuted());
    // The button on show is the one for the opposite action, so a muted player sees unMuteBut.
    EXPECT_TRUE(hub->unMuteBut.ActiveSelf());
    EXPECT_FALSE(hub->muteBut.ActiveSelf());

    // No frame runs between the call and the checks: engine, hub, session flag and stored setting
    // must all change within the call. MicStatus is 0 for an open microphone and 1 for a closed
    // one.
    hub->UnMuteEvent();
    EXPECT_FALSE(Engine()->LocalAudioMuted());
    EXPECT_FALSE(hub->micIsMuted);
    EXPECT_FALSE(PlayerInfoClass::isMuted);
    EXPECT_EQ(Preferences::GetInt("MicStatus"), 0);
    EXPECT_TRUE(hub->muteBut.ActiveSelf());
    hub->MuteEvent();
    EXPECT_TRUE(Engine()->LocalAudioMuted());
    EXPECT_TRUE(hub->micIsMuted);
    EXPECT_TRUE(hub->unMuteBut.ActiveSelf());
}

TEST_F(VoiceWorld, AnUnmuteThatTheVoiceSceneRefusesIsNotAnnouncedAndOpensNothing)
{
    Spawn("CONFERENCE", "isAudianceModeEnabled: true");
    // Once the voice has settled in its group and the microphone's state has been applied again.
    ASSERT_TRUE(StepUntil([&] { return hub->voiceChannelString.endsWith("G1") && manager->isConnectedToChannel; }));
    ASSERT_TRUE(StepUntil([&] { return hub->agoraConnected; }));
    Settle();
    // An audio3dMeter of 1 stands for 3D and 0 for 2D. A ban or a moderator's mute refuses on its
    // own; being in the audience refuses only in 3D, so the fifth and sixth rows differ in nothing
    // but the meter.
    const struct {
        const char* why;
        int banLevel;
        bool mutedByAdmin;
        bool audience;
        int audio3dMeter;
        bool opened;
    } cases[] = {
        {"free", 0, false, false, 1, true},
        {"banned", 1, false, false, 1, false},
        {"muted by a moderator", 0, true, false, 1, false},
        {"muted by a moderator, in the audience", 0, true, true, 0, false},
        {"in the audience in 3D", 0, false, true, 1, false},
        {"in the audience in 2D", 0, false, true, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const size_t before = MicStatuses().size();
        // Each row first closes the microphone with the moderator's mute lifted, and only then
        // sets its conditions. UnMuteEvent thus starts from the same closed state in every row.
        hub->mutedByAdmin = false;
        hub->MuteEvent();
        PlayerInfoClass::banLevel = c.banLevel;
        hub->mutedByAdmin = c.mutedByAdmin;
        hub->onAudianceMode = c.audience;
        hub->audio3dMeter = c.audio3dMeter;
        hub->UnMuteEvent();
        EXPECT_EQ(Engine()->LocalAudioMuted(), !c.opened);
        EXPECT_EQ(hub->micIsMuted, !c.opened);
        hub->mutedByAdmin = false;
        hub->MuteEvent();
        // An unmute that goes through gives Closed, Open, Closed, so 3 messages; a refused one
        // gives only the two closings. The final MuteEvent marks the end, so a wrongly announced
        // "Open" would stand before it in the list.
        ASSERT_TRUE(StepUntil([&] { return MicStatuses().size() >= before + (c.opened ? 3 : 2); }));
        // Five more frames let a surplus message arrive before the list is compared.
        Step(5);
        const std::vector<Json> statuses = MicStatuses();
        QStringList heard;
        for (size_t i = before; i < statuses.size(); ++i)
            heard.append(TextOf(statuses[i], "micStatus"));
        EXPECT_EQ(heard, c.opened ? QStringList({"Closed", "Open", "Closed"}) : QStringList({"Closed", "Closed"}));
    }
    PlayerInfoClass::banLevel = 0;
}

TEST_F(VoiceWorld, TheOwnVoiceShowsAsSpeakingUnlessTheMicrophoneIsClosed)
{
    PlayerInfoClass::isMuted = false;
    PlayerInfoClass::enteredRoom = true;
    Preferences::SetInt("MicStatus", 0);
    Spawn("FUAYE");
    // The group choice moves the voice once; then the microphone's state is applied again after the connection.
    ASSERT_TRUE(StepUntil([&] { return hub->voiceChannelString.endsWith("G1") && manager->isConnectedToChannel; }));
    ASSERT_TRUE(StepUntil([&] { return hub->agoraConnected; }));
    RunFor(3);
    EXPECT_FALSE(hub->isSpeaking) << "silence is not speech";

    tone->amplitude = 0.4f;
    // One detected voice has to reach the engine's talking flag, the avatar's animation and the
    // icon above the player, so all three are checked.
    ASSERT_TRUE(StepUntil([&] { return hub->isSpeaking; }));
    EXPECT_TRUE(manager->app->isTalking);
    EXPECT_TRUE(hub->playerAnimator->GetBool("Talking"));
    EXPECT_TRUE(hub->talkingIconObj.ActiveSelf());

    // The tone stays loud while the microphone closes, so the flag can only fall because of the
    // mute. After UnMuteEvent it comes back without any change to the tone.
    hub->MuteEvent();
    ASSERT_TRUE(StepUntil([&] { return !hub->isSpeaking; }));
    EXPECT_FALSE(hub->playerAnimator->GetBool("Talking"));
    RunFor(2);
    EXPECT_FALSE(hub->isSpeaking) << "a closed microphone shows no talking, however loud";
    hub->UnMuteEvent();
    ASSERT_TRUE(StepUntil([&] { return hub->isSpeaking; }));

    tone->amplitude = 0;
    ASSERT_TRUE(StepUntil([&] { return !hub->isSpeaking; }));
}

TEST_F(VoiceWorld, AVoiceServiceThatIsDownIsToldOnceAndTheVisitGoesOn)
{
    // The service goes down after the deployment has received its address, so the client tries a
    // port where nobody answers.
    voice.Stop();
    PlayerInfoClass::isMuted = false;
    Spawn("FUAYE");
    ASSERT_TRUE(StepUntil([] { return Showing("ToastText"); }));
    // Either language passes, since the test does not fix the one in use.
    EXPECT_TRUE(TextOn("ToastText").contains("voice service") || TextOn("ToastText").contains("Sesli görüşme"))
        << TextOn("ToastText").toStdString();
    EXPECT_TRUE(Network::Client().InRoom());
    EXPECT_FALSE(manager->isConnectedToChannel);
    ASSERT_TRUE(StepUntil([] { return !Showing("ToastText"); }));
    // Ten seconds after the notice has gone, a repeated failure must not have brought it back.
    RunFor(10);
    EXPECT_FALSE(Showing("ToastText")) << "told once";
}

TEST_F(VoiceWorld, AMachineWithoutMicrophoneOrSpeakerSaysSoOnceAndStillJoins)
{
    // This machine's own devices, of which a test machine has none.
    AudioDevices::Instance().UseMicrophone({});
    AudioDevices::Instance().UseSpeaker({});
    Spawn("FUAYE");
    ASSERT_TRUE(StepUntil([] { return Showing("ToastText"); }));
    EXPECT_TRUE(TextOn("ToastText").contains("microphone or speaker") || TextOn("ToastText").contains("Mikrofon ve"))
        << TextOn("ToastText").toStdString();
    // Microphone and speaker are both missing, yet a single message has to cover them.
    EXPECT_EQ(FindComponents<ToastMessageController>().size(), 1u) << "one notice for both";
    ASSERT_TRUE(StepUntil([&] { return manager->isConnectedToChannel; }));
    ASSERT_TRUE(StepUntil([] { return !Showing("ToastText"); }));

    // The next channel opens the devices again, and says nothing more.
    manager->SwitchChannel([](AgoraManager& m) { m.onJoinSpeakingArea("Corner"); });
    // isConnectedToChannel can still be true from the old channel, so the name is awaited along
    // with it.
    ASSERT_TRUE(StepUntil([&] { return manager->isConnectedToChannel && Engine()->Channel().endsWith("Corner"); }));
    RunFor(2);
    EXPECT_FALSE(Showing("ToastText"));
}

TEST_F(VoiceWorld, AVoiceServiceThatDiesDuringTheVisitIsToldAndTheRoomStays)
{
    Spawn("FUAYE");
    ASSERT_TRUE(StepUntil([&] { return manager->isConnectedToChannel; }));
    RunFor(2);
    EXPECT_FALSE(Showing("ToastText"));
    voice.Stop();
    // The loss of a running link may take time to be noticed, so this wait has its own limit of 30
    // seconds.
    ASSERT_TRUE(StepUntil([] { return Showing("ToastText"); }, 30s));
    EXPECT_TRUE(TextOn("ToastText").contains("voice service") || TextOn("ToastText").contains("Sesli görüşme"))
        << TextOn("ToastText").toStdString();
    EXPECT_TRUE(Network::Client().InRoom());
    ASSERT_TRUE(StepUntil([&] { return manager->agoraState != AgoraManager::AGORA_STATE::CONNECTED; }));
}

TEST_F(VoiceWorld, ALostRoomLinkLeavesTheVoiceChannelAndEndsTheVoiceLayerBeforeTheStartScene)
{
    Spawn("FUAYE");
    ASSERT_TRUE(StepUntil([&] { return manager->isConnectedToChannel; }));
    // Whether the channel had been left when the engine went.
    std::optional<bool> leftFirst;
    // The check runs at the moment the engine is destroyed, when the manager may be gone too; a
    // null manager counts as not having left first. The optional stays empty until then, which
    // keeps "still running" apart from "left too late".
    QObject::connect(Engine(), &QObject::destroyed, [&] { leftFirst = manager && !manager->isConnectedToChannel; });
    rooms.Stop();
    ASSERT_TRUE(StepUntil([&] { return leftFirst.has_value(); }));
    EXPECT_TRUE(*leftFirst);
    EXPECT_TRUE(StepUntil([&] { return !manager; }));
}
