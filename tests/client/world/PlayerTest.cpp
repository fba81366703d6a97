/*
 * Tests the networked player from both ends: what the local hub writes to its stream, and what the
 * own client does with a peer's stream and calls. The fixture puts the process-wide client in a
 * room with a floor and its own player; tests that need a peer call JoinBob, then BobsPlayer where
 * bob needs a copy here. Bob is a bare client, so his stream and calls are written by hand.
 * Results are awaited with StepUntil, because messages cross a room service and land some frames
 * later. The last test stands alone and checks a static function on plain strings.
 */
#include "services/rooms/RoomsFixture.h"
#include "support/PlayerStream.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/channel/WebSocketClient.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/player/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "net/rooms/AnimatorView.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"
#include "support/User.h"

#include <QThread>

namespace {

/// The eighteen values of a player's stream, as a peer writes them.
Wire::StreamChanges PeerStream(const QString& role, int isAnnouncer = 0)
{
    // The place in this array is the index on the wire: the announcer flag is value 3, the role
    // value 16 and the closing 9 value 17. BobsPlayer waits for that 9, and the moderation test
    // overwrites 3 and 16 alone, so a reordering here has to be followed in both.
    const Value values[] = {
        Value("bob-id"),
        Value("Bob Co"),
        Value("acc-7"),
        Value(qint32(isAnnouncer)),
        Value(false),
        Value(qint32(1)),
        Value(qint32(0)),
        Value(true),
        Value("{\"gender\":\"1\"}"),
        Value(qint32(2077)),
        Value(true),
        Value(false),
        Value("hall-general"),
        Value(true),
        Value(qint32(3)),
        Value("10.1.2.3"),
        role.isNull() ? Value() : Value(role),
        Value(qint32(9)),
    };
    return PlayerStream(values, QVector3D(2, 0, 0));
}

} // namespace

/// The process's own connection with its local player in the room "hall", beside a bare client called bob.
class PlayerTest : public RoomsTest {
public:
    PlayerTest()
    {
        // The profile is set before Instantiate, so that the hub finds it when it starts. The
        // stream test compares these very values: Ann Co as value 1, acc-own as value 2, the
        // address as value 15.
        PlayerInfoClass::id = "acc-own";
        PlayerInfoClass::firstname = "Ann";
        PlayerInfoClass::lastname = "Aksoy";
        PlayerInfoClass::companyname = "Ann Co";
        PlayerInfoClass::playerIP = "10.9.9.9";
        PlayerInfoClass::privilege = PlayerPrivileges::PRIVILEGES::User;
        PlayerInfoClass::avatarSettingsJsonObject = Json{{"gender", "2"}, {"uniqueid", ""}};
        EXPECT_TRUE(LoadQml("Node { objectName: 'Floor'; y: -0.5; BoxCollider { size: Qt.vector3d(200, 1, 200) } }"));
        Connect(Network::Client(), "ann");
        Enter(Network::Client(), "hall");
        mine = Network::Instantiate("CharacterPrefab", {{0, 0, 0}, {}});
        Step(2);
        hub = mine.Get<PlayerManager>();
    }

    RoomClient& JoinBob()
    {
        RoomClient& bob = AddClient("bob");
        // The listener is attached before bob enters, so that it also records what arrives as he
        // joins.
        bobHears = &Hear(bob);
        Enter(bob, "hall");
        // Like every visitor, bob hears the first interest group, where the own player goes a second after it starts.
        bob.ChangeInterestGroups({}, {1});
        return bob;
    }

    /// Makes bob's player object, with bob's stream, in the own client.
    PlayerManager* BobsPlayer(RoomClient& bob, const QString& role, int isAnnouncer = 0)
    {
        // View ids are dealt out in blocks, one per actor, and bob takes the first id after the
        // start of his block: with blocks of 1000, actor 2 would get 2001. Bob must already be in
        // the room, since his actor number comes from there.
        bobView = bob.LocalActor() * Wire::kViewsPerActor + 1;
        bob.Send(Wire::Instantiate{"CharacterPrefab", {bobView}, {2, 0, 0}, {}, 0, false, {}});
        bob.Send(Wire::Stream{bobView, 0, Time::Now(), PeerStream(role, isAnnouncer)});
        // Finding the copy is not enough: datasyncer is the last of the eighteen values, so when
        // it reads 9 the values ahead of it are taken to be in as well.
        EXPECT_TRUE(StepUntil([&] {
            const PlayerManager* copy = PlayerManager::Find("bob-id");
            return copy && copy->datasyncer == 9;
        }));
        return PlayerManager::Find("bob-id");
    }

    /// Sends a call as bob, and steps until the own client has carried it out.
    void CallAsBob(RoomClient& bob, int viewId, const QString& method, const ValueList& arguments,
                   Wire::Receivers receivers = Wire::Receivers::Player)
    {
        // The count is taken before sending, so even a call that arrives on the very next step is
        // seen as new. It moves only after CountCalls has been called; without that the wait ends
        // in a failure. The extra Step leaves the game a frame to act on the call.
        const int before = callsHeard;
        bob.Send(Wire::Call{viewId, method, quint8(receivers), Network::Client().LocalActor(), 0, arguments});
        ASSERT_TRUE(StepUntil([&] { return callsHeard > before; }));
        Step();
    }

    void CountCalls()
    {
        // Each use adds another connection, so a second CountCalls in one test would count each
        // call twice.
        QObject::connect(&Network::Client(), &RoomClient::callReceived, [this] { ++callsHeard; });
    }

    /// The local player's avatar animator, once the hub has built the avatar.
    Ref<Animator> GiveFigure()
    {
        EXPECT_TRUE(StepUntil([this] { return bool(hub->playerAnimator); }));
        return hub->playerAnimator;
    }

    /// Steps frames while the sockets work, about ten frames of game time to one of the wall clock.
    void Live(int frames)
    {
        // The sleep gives the messages real time to travel and processEvents delivers what the
        // sockets received. Step alone would run through game time with hardly any real time for
        // an update to cross.
        for (int i = 0; i < frames; ++i) {
            QThread::msleep(2);
            QCoreApplication::processEvents();
            Step();
        }
    }

    int MyViewId() const { return hub->photonView->ViewId(); }

    GameObject mine;
    Ref<PlayerManager> hub;
    // Null until JoinBob, as bobView is 0 until BobsPlayer; tests use them only after those calls.
    Listener* bobHears = nullptr;
    int bobView = 0;
    int callsHeard = 0;
};

TEST_F(PlayerTest, TheLocalHubNamesItselfAndStreamsItsEighteenValuesInOrder)
{
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->IsLocal());
    EXPECT_EQ(mine.Name(), Network::Client().UserId());
    EXPECT_EQ(mine.Tag(), "localPlayer");
    EXPECT_EQ(WebSocketClient::playerManager.data(), hub.get());
    EXPECT_EQ(Network::Client().serializationRate, 3);
    hub->isAnnouncer = 1;
    hub->audio3dMeter = 0;
    hub->voiceChannelString = "hall-general";
    // The last value gets a distinctive 4, so its arrival at bob marks the moment when the whole
    // set can be compared.
    hub->datasyncer = 4;

    RoomClient& bob = AddClient("bob");
    // Keeps the newest value for each position, as one update may carry only some of them.
    // Positions from 18 up are dropped: they carry the movement, not the hub's own values. The
    // connection is made before bob enters, so that no early update is missed.
    ValueList written(18);
    QObject::connect(&bob, &RoomClient::streamReceived, [&](const Wire::StreamReceived& update) {
        if (update.viewId == MyViewId())
            for (const auto& [position, value] : update.changes)
                if (position < 18)
                    written[position] = value;
    });
    Enter(bob, "hall");
    ASSERT_TRUE(StepUntil([&] { return written[17] == Value(qint32(4)); }));
    const ValueList expected = {
        Value(Network::Client().UserId()),
        Value("Ann Co"),
        Value("acc-own"),
        Value(qint32(1)),
        Value(false),
        Value(qint32(0)),
        Value(qint32(0)),
        Value(false),
        Value("{\"gender\":\"2\",\"uniqueid\":\"\"}"),
        Value(qint32(hub->avatarViewID)),
        Value(false),
        Value(false),
        Value("hall-general"),
        Value(false),
        Value(qint32(0)),
        Value("10.9.9.9"),
        Value("user"),
        Value(qint32(4)),
    };
    EXPECT_GT(hub->avatarViewID, 0) << "the avatar's view id comes from this client's block";
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(written[i], expected[i]) << "value " << i;
}

TEST_F(PlayerTest, ARemoteCopyReadsThePeersValuesIntoTheSameFields)
{
    RoomClient& bob = JoinBob();
    // QString() is null, so PeerStream sends an empty Value for the role. An empty but non-null
    // string would be sent as text, and the check on userPrivilege below would no longer cover the
    // null case.
    const PlayerManager* copy = BobsPlayer(bob, QString());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->IsLocal());
    EXPECT_EQ(copy->Object().Name(), bob.UserId()) << "the object is named by the owner's user id";
    EXPECT_EQ(copy->companyName, "Bob Co");
    EXPECT_EQ(copy->playerAccountID, "acc-7");
    EXPECT_TRUE(copy->isSitting);
    EXPECT_EQ(copy->avatarViewID, 2077);
    EXPECT_TRUE(copy->micIsMuted);
    EXPECT_EQ(copy->voiceChannelString, "hall-general");
    EXPECT_TRUE(copy->isSpeaking);
    EXPECT_EQ(copy->onSilentArea, 3);
    EXPECT_EQ(copy->playeripadress, "10.1.2.3");
    EXPECT_TRUE(copy->userPrivilege.isNull()) << "a null role stays null";
    // A copy follows its owner's stream, so its controller must be off; otherwise local keys and
    // drags could move bob's player too.
    EXPECT_FALSE(copy->Object().Get<ThirdPersonControllerScript>()->Enabled());
}

TEST_F(PlayerTest, ModerationCallsAreObeyedOnlyFromRolesThatHoldTheControl)
{
    CountCalls();
    PlayerInfoClass::scenesDataArray = std::map<QString, Json>{{"expo", Json{{"sceneCompanionName", "Expo"}}}};
    PlayerInfoClass::sceneUniqueID = "hall";
    RoomClient& bob = JoinBob();
    PlayerManager* bobs = BobsPlayer(bob, "user");
    ASSERT_TRUE(bobs);

    // Each row is a call bob makes under one role, with a check of whether the own client acted on
    // it. The rows share one session and only the mute and the voice meter are reset between them,
    // so a refused row comes before an accepted one with the same effect: moderator before
    // security for interest group 4. The admin's travel comes last because it ends the stay in the
    // room.
    const struct {
        const char* role;
        int isAnnouncer;
        const char* call;
        ValueList arguments;
        std::function<bool()> tookEffect;
    } cases[] = {
        {"user", 0, "MuteByAdmin", {Value(true)}, [&] { return hub->mutedByAdmin; }},
        {"", 0, "MuteByAdmin", {Value(true)}, [&] { return hub->mutedByAdmin; }},
        {"boothmaster", 0, "MuteByAdmin", {Value(true)}, [&] { return hub->mutedByAdmin; }},
        {"speaker", 0, "MuteByAdmin", {Value(true)}, [&] { return hub->mutedByAdmin; }},
        {"guest", 0, "micVolume2dOr3d", {Value(qint32(0))}, [&] { return hub->audio3dMeter == 0; }},
        {"user", 1, "micVolume2dOr3d", {Value(qint32(0))}, [&] { return hub->audio3dMeter == 0; }},
        {"security", 0, "micVolume2dOr3d", {Value(qint32(5))}, [&] { return hub->audio3dMeter == 5; }},
        {"moderator", 0, "SendInterestGroup", {Value(quint8(4))}, [&] { return PlayerInfoClass::interestGroup == 4; }},
        {"security", 0, "SendInterestGroup", {Value(quint8(4))}, [&] { return PlayerInfoClass::interestGroup == 4; }},
        {"moderator", 0, "QuitApplication", {}, [&] { return WebSocketClient::kickUser; }},
        {"speaker", 0, "BanPlayerEvent", {}, [&] { return PlayerInfoClass::banLevel == 1; }},
        {"moderator", 0, "GoToNewScene", {Value("nowhere")}, [&] { return PlayerInfoClass::roomID == "nowhere"; }},
        {"admin", 0, "GoToNewScene", {Value("expo")}, [&] { return PlayerInfoClass::roomID == "expo"; }},
    };
    // Matched to cases by index, so a new row needs its answer at the same place. Counting from 0,
    // rows 4 and 5 show that a guest may not set the voice meter while a plain user flagged as
    // announcer may.
    const bool obeyed[] = {false, false, false, true, false, true, false, false, true, false, false, false, true};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(std::string(c.role) + " sends " + c.call);
        hub->mutedByAdmin = false;
        hub->audio3dMeter = 1;
        // The role travels in bob's stream, not in the call. The wait makes sure that the own
        // client has the new role first; otherwise the call could be judged by the role of the
        // previous row.
        bob.Send(Wire::Stream{bobView, 0, Time::Now(), {{3, Value(qint32(c.isAnnouncer))}, {16, Value(c.role)}}});
        ASSERT_TRUE(StepUntil([&] { return bobs->userPrivilege == c.role && bobs->isAnnouncer == c.isAnnouncer; }));
        CallAsBob(bob, MyViewId(), c.call, c.arguments);
        EXPECT_EQ(c.tookEffect(), obeyed[i]);
    }
    EXPECT_EQ(PlayerInfoClass::sceneName, "Expo");
    EXPECT_EQ(PlayerInfoClass::oldSceneUniqueID, "hall");
    EXPECT_TRUE(StepUntil([] { return !Network::Client().InRoom(); })) << "travel leaves the room";
}

TEST_F(PlayerTest, AKickOnTheSendersOwnCopyReachesNobody)
{
    CountCalls();
    // Starts as true, so that its fall to false below shows that the kick was carried out.
    PlayerInfoClass::appStarted = true;
    RoomClient& bob = JoinBob();
    ASSERT_TRUE(BobsPlayer(bob, "admin"));
    // Sent to all, this call does reach the own client, but on bob's view, so it addresses his
    // copy and not the local player. The same call on the own view id, further down, takes effect,
    // which shows that the target made the difference and not bob's role.
    CallAsBob(bob, bobView, "QuitApplication", {}, Wire::Receivers::All);
    EXPECT_FALSE(WebSocketClient::kickUser);
    EXPECT_TRUE(PlayerInfoClass::appStarted);

    CallAsBob(bob, MyViewId(), "QuitApplication", {});
    EXPECT_TRUE(WebSocketClient::kickUser);
    EXPECT_EQ(WebSocketClient::kickReason, 1);
    EXPECT_FALSE(PlayerInfoClass::appStarted);
    EXPECT_TRUE(StepUntil([] { return !Network::Client().InRoom(); }));
}

TEST_F(PlayerTest, KeysWalkAndTurnThePlayerWithTheMovementParameters)
{
    const Ref<ThirdPersonControllerScript> control = mine.Get<ThirdPersonControllerScript>();
    ASSERT_TRUE(control && control->Enabled());
    const Ref<Animator> animator = GiveFigure();
    ASSERT_TRUE(animator);
    EXPECT_EQ(hub->avatar.Parent(), mine);
    EXPECT_EQ(hub->avatar.Name(), mine.Name() + "(Avatar)");
    EXPECT_EQ(hub->avatar.Layer(), 27) << "the local avatar's own layer";
    EXPECT_EQ(control->avatarAnimator.get(), animator.get());
    User::KeyDown(Qt::Key_W);
    // A non-zero state, so that the 0 expected after a second of walking proves that movement
    // clears it.
    animator->SetInteger("StandingTop", 3);
    RunFor(1);
    EXPECT_NEAR(control->moveSpeed, 0.5f, 0.01f);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.5f, 0.01f);
    EXPECT_NEAR(hub->animatorView->GetFloat("Speed"), 0.5f, 0.01f) << "the others hear it";
    EXPECT_EQ(animator->GetInteger("StandingTop"), 0);
    EXPECT_TRUE(hub->isWalking);
    EXPECT_GT(mine.Position().z(), 1.5f);

    User::KeyDown(Qt::Key_Shift);
    RunFor(1);
    EXPECT_NEAR(animator->GetFloat("Speed"), 1.0f, 0.01f) << "shift runs";
    User::KeyUp(Qt::Key_Shift);
    // S goes down while W is still held. The speed returns to 0.5 and turns to -0.5 only when W is
    // released, so the key pressed later does not win.
    User::KeyDown(Qt::Key_S);
    RunFor(1);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.5f, 0.01f) << "forward wins over back";
    User::KeyUp(Qt::Key_W);
    RunFor(1);
    EXPECT_NEAR(animator->GetFloat("Speed"), -0.5f, 0.01f);
    User::KeyUp(Qt::Key_S);
    RunFor(1);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0, 0.01f);
    EXPECT_FALSE(hub->isWalking);

    // The turn is measured on the x part of the forward vector. From facing straight along z, 40
    // degrees to the left makes it about -0.64, so a limit of 0.3 leaves ample room.
    const QVector3D before = mine.Forward();
    User::KeyDown(Qt::Key_A);
    User::KeyDown(Qt::Key_D);
    RunFor(1);
    EXPECT_NEAR(animator->GetFloat("TurningSpeed"), -1, 0.02f) << "left wins";
    EXPECT_LT(mine.Forward().x(), before.x() - 0.3f) << "turned left about 40 degrees";
    EXPECT_TRUE(hub->isTurning);
    User::KeyUp(Qt::Key_A);
    User::KeyUp(Qt::Key_D);

    hub->isSitting = true;
    // The position is compared exactly, so not even a small slide is allowed while the seat flag
    // is set.
    const QVector3D seated = mine.Position();
    User::KeyDown(Qt::Key_W);
    RunFor(0.5f);
    EXPECT_EQ(mine.Position(), seated) << "a seated player does not walk";
    User::KeyUp(Qt::Key_W);
}

TEST_F(PlayerTest, ADragSetsSpeedAndTurningByItsOffsetAndEasesOffOnRelease)
{
    const Ref<ThirdPersonControllerScript> control = mine.Get<ThirdPersonControllerScript>();
    const Ref<Animator> animator = GiveFigure();
    ASSERT_TRUE(animator);
    const GameObject panel = Find("DragPanel");
    // Offsets are in pixels from the press, with y growing downwards: 250 up gives speed 0.5, 650
    // up gives 1 and 400 down gives -0.5. Sideways, 900 left gives a turning speed of -1 and 250
    // right gives 0.5. The last row is a press without movement and must yield zero for both.
    const struct {
        QPoint start;
        QPoint offset;
        float speed;
        float turning;
    } cases[] = {
        {{640, 360}, {0, -250}, 0.5f, 0}, {{640, 700}, {0, -650}, 1, 0},   {{640, 100}, {0, 400}, -0.5f, 0},
        {{1000, 360}, {-900, 0}, 0, -1},  {{400, 360}, {250, 0}, 0, 0.5f}, {{640, 360}, {0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag by " << c.offset.x() << ", " << c.offset.y());
        User::Press(c.start);
        Step(2);
        EXPECT_EQ(panel.Children().size(), 3u) << "each press shows the indicators";
        User::MoveTo(c.start + c.offset);
        Step(3);
        EXPECT_NEAR(animator->GetFloat("Speed"), c.speed, 0.02f);
        EXPECT_NEAR(animator->GetFloat("TurningSpeed"), c.turning, 0.02f);
        User::Release(c.start + c.offset);
        Step(2);
        // Two steps after release the speed must have lost at least a tenth: from 0.5 it may be
        // 0.45 at most. The small addend lets the rows with speed 0 pass despite rounding.
        EXPECT_LE(std::abs(control->moveSpeed), std::abs(c.speed) * 0.9f + 1e-4f);
        EXPECT_FALSE(control->mouseAndTouchMovementEnabled);
        EXPECT_TRUE(panel.Children().empty()) << "release takes the indicators away";
        // Lets the speed run out, so that the next drag does not start with what is left of this
        // one.
        RunFor(2);
    }
}

TEST_F(PlayerTest, AnotherClientSeesThePlayerWalkSmoothly)
{
    // Bob passes every update of the walker's view on as the stream of his own player, so the own client watches a
    // copy that moves only by what crossed the room service twice.
    RoomClient& bob = JoinBob();
    PlayerManager* watched = BobsPlayer(bob, "user");
    ASSERT_TRUE(watched);
    const int walker = MyViewId();
    QObject::connect(&bob, &RoomClient::streamReceived, [&](const Wire::StreamReceived& update) {
        if (update.viewId != walker)
            return;
        Wire::StreamChanges relayed;
        // The first 18 positions are left out, so bob's player keeps its own name and role while
        // its movement is the walker's. An update with nothing beyond them is not sent on. The
        // original time goes along, so the relay does not restamp the movement.
        for (const auto& change : update.changes)
            if (change.first >= 18)
                relayed.push_back(change);
        if (!relayed.empty())
            bob.Send(Wire::Stream{bobView, 0, update.time, relayed});
    });

    GiveFigure();
    ASSERT_TRUE(StepUntil([&] { return bool(watched->playerAnimator); })) << "the copy builds its avatar";
    User::KeyDown(Qt::Key_W);
    // These 75 frames let the walk get going and reach the copy, so that the start does not count
    // in the measured hundred.
    Live(75);
    const GameObject copy = watched->Object();
    QVector3D last = copy.Position();
    int moving = 0;
    int frames = 0;
    for (; frames < 100; ++frames) {
        Live(1);
        const float step = copy.Position().distanceToPoint(last);
        last = copy.Position();
        // The walker covers 0.05 m a fixed step at walking pace, one fixed step a frame here.
        EXPECT_LT(step, 0.05f * 2.5f) << "no jumps, at frame " << frames;
        // The comparison adds 1 or 0. A step of 0.015 m or less counts as standing still, and more
        // than 80 of the 100 frames must move.
        moving += step > 0.05f * 0.3f;
    }
    User::KeyUp(Qt::Key_W);
    EXPECT_GT(moving, frames * 8 / 10) << "it should move on nearly every frame, not three times a second";
    // At 0.05 m a step, 1.5 m is a lag of thirty steps.
    EXPECT_LT(copy.Position().distanceToPoint(mine.Position()), 1.5f)
        << "the copy trails the walker by well under a second";
    EXPECT_GT(watched->animatorView->GetFloat("Speed"), 0.3f) << "the copy hears the walking pace";
    EXPECT_GT(watched->playerAnimator->GetFloat("Speed"), 0.3f) << "and its avatar walks";
}

TEST_F(PlayerTest, AnEmoticonShowsOverTheSendersHeadEverywhereAndAnimatesOnlyItsOwnAvatar)
{
    RoomClient& bob = JoinBob();
    (void)bob;
    const Ref<Animator> animator = GiveFigure();
    const GameObject emoticons = mine.FindChild("Emoticons");
    // Nothing is stepped between the button and the next check, so the own avatar's reaction
    // cannot wait for the room service.
    hub->HeartEmoticonBtnEvent();
    EXPECT_TRUE(animator->GetBool("Love")) << "the own avatar reacts at once";
    ASSERT_TRUE(StepUntil([&] { return !emoticons.Children().empty(); })) << "the call comes back to the sender too";
    // Bob's record is matched as text, so the view id and the sender's actor number must both be
    // right, not just the name of the call.
    ASSERT_TRUE(StepUntil([&] {
        return bobHears->Heard(
            QString("call HeartEmoticonEvent() on %1 from %2").arg(MyViewId()).arg(Network::Client().LocalActor()));
    }));
    // The extra tenth of a second keeps the check clear of the very moment at which the effect
    // ends.
    RunFor(PlayerManager::kEmoticonSeconds + 0.1f);
    EXPECT_TRUE(emoticons.Children().empty()) << "the effect goes after its time";
}

TEST_F(PlayerTest, AnAutomatedVisitorWalksAndTurnsAtRandomByItself)
{
    // Set before the object is created, so that the new hub starts as an automated one; the
    // fixture's own player already exists.
    PlayerInfoClass::isBot = true;
    const GameObject bot = Network::Instantiate("CharacterPrefab", {{5, 0, 5}, {}});
    Step(2);
    const Ref<PlayerManager> botHub = bot.Get<PlayerManager>();
    ASSERT_TRUE(StepUntil([&] { return bool(botHub->playerAnimator); }));
    const QVector3D start = bot.Position();
    const QQuaternion facing = bot.Rotation();
    // No key is pressed, so the more than 3 m covered in these 3 seconds must come from the bot
    // itself.
    RunFor(3);
    EXPECT_GT(bot.Position().distanceToPoint(start), 3.0f);
    // The idle easing of the keys pulls against the run, so it settles a little above walking pace.
    EXPECT_GT(botHub->playerAnimator->GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(botHub->isWalking);
    EXPECT_TRUE(botHub->isTurning);
    EXPECT_FALSE(qFuzzyCompare(bot.Rotation(), facing));
    // The flag is static and does not end with the bot, so it is put back by hand.
    PlayerInfoClass::isBot = false;
}

TEST(SnapshotLink, IsFetchedOnlyFromASecureWebLink)
{
    // The secure scheme has to stand at the very start: a file path or a script address that
    // merely contains it is refused, as are plain http, text without a scheme and an empty string.
    // A query after the address does no harm.
    const struct {
        const char* avatarLOD;
        bool fetched;
    } cases[] = {
        {"https://pictures.example/a.png?ver=00000000-0000-0000-0000-000000000000", true},
        {"http://pictures.example/a.png", false},
        {"file:///tmp/https://a.png", false},
        {"javascript:https://a", false},
        {"iVBORw0KGgoAAAANSUhEUgAA", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.avatarLOD);
        EXPECT_EQ(PlayerManager::IsSnapshotLink(c.avatarLOD), c.fetched);
    }
}
