/*
 * Checks how seats are taken and freed by the own player and by a peer called bob. Start builds
 * two seats and spawns the own player out of their reach; Bob adds a second client that sends raw
 * wire messages, and MoveBob changes its seated flag and position. A seat learns of players
 * through its trigger and looks again at intervals, so many checks wait about 2.5 s for such a
 * re-check. The state to watch is the player's isSitting together with the seat's isFull and
 * sittingPlayer.
 */
#include "services/rooms/RoomsFixture.h"
#include "support/PlayerStream.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/seats/SeatObjScript.h"
#include "engine/device/Preferences.h"
#include "net/rooms/AnimatorView.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

#include <QThread>

namespace {

/// A seat of the scene: a trigger on the seats' layer, tagged as a seat, at `x` along the floor.
QString Seat(const QString& name, float x)
{
    // The z axis is mirrored between QML and the engine: z -3 here is z 3 in the positions the
    // tests use. The box is 1.2 high with its centre at 0.6, so it stands on the floor.
    return QString("Node { objectName: '%1'; x: %2; z: -3; GameObject.layer: Layers.Seat; "
                   "GameObject.tag: 'SeatObjects'; BoxCollider { isTrigger: true; size: Qt.vector3d(0.5, 1.2, 0.5); "
                   "center: Qt.vector3d(0, 0.6, 0) } SeatObjScript { } }")
        .arg(name)
        .arg(x);
}

/// A peer's stream: its eighteen shared values (seated or not), its pose, its avatar's parameters and trigger counts.
Wire::StreamChanges PeerStream(bool sitting, QVector3D at)
{
    // The position in this list is the value's index in the stream. The seated flag is number 7,
    // which MoveBob relies on.
    const Value values[] = {
        Value("bob-id"),  Value("Bob Co"), Value("acc-7"),   Value(qint32(0)),  Value(false),  Value(qint32(1)),
        Value(qint32(0)), Value(sitting),  Value("{}"),      Value(qint32(0)),  Value(false),  Value(false),
        Value("hall"),    Value(false),    Value(qint32(0)), Value("10.1.2.3"), Value("user"), Value(qint32(1)),
    };
    // The seated flag is repeated at index 6 of the animator's parameters, so that the avatar's
    // pose agrees with the shared value.
    const Value parameters[] = {Value(0.0f),      Value(0.0f),      Value(qint32(0)), Value(qint32(0)),
                                Value(qint32(0)), Value(qint32(0)), Value(sitting),   Value(false),
                                Value(false),     Value(false),     Value(qint32(0))};
    return PlayerStream(values, at, parameters);
}

} // namespace

/// The own player in a room with two seats, "Left" and "Right" (3 m ahead of the origin), and sometimes bob.
class SeatTest : public RoomsTest {
public:
    void Start(bool basicMode = false)
    {
        // Written in both cases, so that a stored value from an earlier test has no effect. It has
        // to be set before the player is instantiated.
        Preferences::SetInt("basicMode", basicMode ? 1 : 0);
        PlayerInfoClass::firstname = "Ann";
        PlayerInfoClass::avatarSettingsJsonObject = Json{{"gender", "2"}, {"uniqueid", ""}};
        ASSERT_TRUE(LoadQml("Node { objectName: 'Floor'; y: -0.5; BoxCollider { size: Qt.vector3d(200, 1, 200) } }\n"
                            + Seat("Left", 0) + "\n" + Seat("Right", 3)));
        left = Find("Left").Get<SeatObjScript>();
        right = Find("Right").Get<SeatObjScript>();
        Connect(Network::Client(), "ann");
        Enter(Network::Client(), "hall");
        // Six metres from the row of seats, so the player starts with no seat in reach.
        mine = Network::Instantiate("CharacterPrefab", {{0, 0, -3}, {}});
        Step(2);
        hub = mine.Get<PlayerManager>();
    }

    /// Bob's player object in the own client, standing or seated at `at`.
    PlayerManager* Bob(bool sitting, QVector3D at)
    {
        RoomClient& bob = AddClient("bob");
        Enter(bob, "hall");
        bob.ChangeInterestGroups({}, {1});
        bobClient = &bob;
        // View numbers are counted from a base for each actor, so bob's view does not collide with
        // the own player's.
        bobView = bob.LocalActor() * Wire::kViewsPerActor + 1;
        bob.Send(Wire::Instantiate{"CharacterPrefab", {bobView}, at, {}, 0, false, {}});
        // Sent after the instantiation, because it refers to the view which that message creates.
        // The id "bob-id" arrives as the first shared value, so the lookup below succeeds after
        // this stream has been read.
        bob.Send(Wire::Stream{bobView, 0, Time::Now(), PeerStream(sitting, at)});
        EXPECT_TRUE(StepUntil([&] { return PlayerManager::Find("bob-id") != nullptr; }));
        // Null if bob never appeared, so callers assert the result before using it.
        return PlayerManager::Find("bob-id");
    }

    void MoveBob(QVector3D at, bool sitting)
    {
        // Sends the changed entries alone: 7 is the seated flag, and 18, the first index after the
        // eighteen shared values, is the position.
        bobClient->Send(Wire::Stream{bobView, 0, Time::Now(), {{7, Value(sitting)}, {18, Value(at)}}});
        // Waits until the flag and the position have both arrived. The 0.05 allows for a position
        // that is still settling.
        ASSERT_TRUE(StepUntil([&] {
            const PlayerManager* bob = PlayerManager::Find("bob-id");
            return bob && bob->isSitting == sitting && bob->Object().Position().distanceToPoint(at) < 0.05f;
        }));
    }

    void Place(QVector3D at)
    {
        // The steps let the seats' triggers notice that the player has come or gone.
        mine.SetPosition(at);
        Step(3);
    }

    GameObject mine;
    Ref<PlayerManager> hub;
    Ref<SeatObjScript> left;
    Ref<SeatObjScript> right;
    // Filled by Bob, which has to run before MoveBob or a disconnect.
    RoomClient* bobClient = nullptr;
    int bobView = 0;
};

TEST_F(SeatTest, SittingTakesTheSeatInReachAndStandingUpFreesItAfterTheStandUp)
{
    Start();
    ASSERT_TRUE(hub && hub->IsLocal());
    hub->ButSitClickEvent();
    Step(2);
    EXPECT_FALSE(hub->isSitting) << "no seat in reach";
    EXPECT_FALSE(hub->sitButClicked);

    // A little off the seat's middle but within its box of 0.5, so that the later check of the
    // position shows the player being moved onto the seat.
    Place({0.1f, 0, 3.1f});
    EXPECT_TRUE(hub->isSitableArea);
    EXPECT_TRUE(hub->goSit.ActiveSelf());
    hub->ButSitClickEvent();
    Step(2);
    ASSERT_TRUE(hub->isSitting);
    EXPECT_TRUE(left->isFull);
    EXPECT_FALSE(right->isFull);
    EXPECT_EQ(mine.Position(), Find("Left").Position()) << "the player sits on the seat's place";
    EXPECT_TRUE(hub->animatorView->GetBool("Sit")) << "the others see the seated pose";
    EXPECT_FALSE(hub->goSit.ActiveSelf());
    EXPECT_TRUE(hub->goStand.ActiveSelf());
    RunFor(2.5f);
    EXPECT_TRUE(left->isFull) << "the re-check finds the own seated player";
    EXPECT_EQ(left->sittingPlayer, mine);

    hub->ButStandClickEvent();
    Step();
    EXPECT_FALSE(left->isFull);
    EXPECT_FALSE(hub->animatorView->GetBool("Sit"));
    // The seat is released at once, while the player counts as seated until the stand-up has
    // played, which ends within the next 2.1 s.
    EXPECT_TRUE(hub->isSitting) << "the seated flag stays while the stand-up plays";
    RunFor(2.1f);
    EXPECT_FALSE(hub->isSitting);
    // A re-check during the stand-up may still find the player marked as seated, so the seat is
    // judged again after another wait.
    RunFor(2.1f);
    EXPECT_FALSE(left->isFull) << "free again, at the latest at the re-check after the stand-up";
    EXPECT_FALSE(left->sittingPlayer);
}

TEST_F(SeatTest, ASeatThatAPeerSitsOnIsTakenUntilThatPeerStandsOrGoes)
{
    Start();
    PlayerManager* bob = Bob(true, {3, 0, 3});
    ASSERT_TRUE(bob);
    ASSERT_TRUE(StepUntil([&] { return right->isFull; })) << "the re-check sees bob seated";
    EXPECT_EQ(right->sittingPlayer, bob->Object());

    // Ann walks into bob's seat: no sit button, and pressing sit does nothing.
    Place({3, 0, 3.1f});
    EXPECT_FALSE(hub->isSitableArea);
    EXPECT_FALSE(hub->goSit.ActiveSelf());
    hub->ButSitClickEvent();
    Step(2);
    EXPECT_FALSE(hub->isSitting);
    // Ann walks out again: a passer-by leaving does not free the seat.
    Place({3, 0, -3});
    // Leaving the trigger frees a seat when its sitter leaves, not when some other player does.
    // The wait that follows shows that the re-check agrees.
    EXPECT_TRUE(right->isFull);
    RunFor(2.5f);
    EXPECT_TRUE(right->isFull);

    // Bob stands up in place: the next re-check frees the seat.
    MoveBob({3, 0, 3}, false);
    // Bob has not left the trigger, so no exit tells the seat. The changed flag is found by the
    // re-check.
    RunFor(2.5f);
    EXPECT_FALSE(right->isFull);

    // Bob sits again and drops out: the seat is free at the next re-check.
    MoveBob({3, 0, 3}, true);
    ASSERT_TRUE(StepUntil([&] { return right->isFull; }));
    bobClient->Disconnect();
    ASSERT_TRUE(StepUntil([] { return PlayerManager::Find("bob-id") == nullptr; }));
    RunFor(2.5f);
    EXPECT_FALSE(right->isFull);
    // The departed player must not stay in the list of players inside the trigger, or later
    // re-checks would still look at it.
    EXPECT_TRUE(right->collidePlayerList.empty());
}

TEST_F(SeatTest, ASeatedPeerWalkingOutOfItsSeatFreesIt)
{
    Start();
    PlayerManager* bob = Bob(true, {3, 0, 3});
    ASSERT_TRUE(bob);
    ASSERT_TRUE(StepUntil([&] { return right->isFull; }));
    // Bob stays marked as seated while moving six metres away, so the seat is freed by the exit
    // from the trigger and not by the flag.
    MoveBob({3, 0, -3}, true);
    Step(2);
    EXPECT_FALSE(right->isFull) << "its sitter left the trigger";
    EXPECT_TRUE(right->collidePlayerList.empty());
}

TEST_F(SeatTest, BasicModeSeatsOnAFreeSeatOrLeavesThePlayerStanding)
{
    Start(true);
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->isSitting) << "a free seat was drawn";
    // Either seat may be drawn, so the test goes by the one the player holds and names neither.
    ASSERT_TRUE(hub->seatObjScript);
    EXPECT_TRUE(hub->seatObjScript->isFull);
    EXPECT_EQ(mine.Parent(), hub->seatObjScript->Object());
    EXPECT_EQ(mine.Position(), hub->seatObjScript->Object().Position());

    hub->ButStandClickEvent();
    RunFor(2.1f);
    EXPECT_FALSE(hub->isSitting);
    // Sitting made the player a child of the seat, and standing up has to undo that.
    EXPECT_NE(mine.Parent(), left->Object());
    EXPECT_NE(mine.Parent(), right->Object());

    // Both seats are marked full by hand, without sitters, which leaves the draw nothing to
    // choose.
    left->isFull = true;
    right->isFull = true;
    hub->sitOnBasicMode();
    EXPECT_FALSE(hub->isSitting) << "with every seat taken the player stands";
}
