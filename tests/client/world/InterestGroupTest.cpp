/*
 * Checks which players are visible to the own player as it moves between interest groups. Bare
 * clients join the same room, publish a group as a player property and announce a player object
 * with one stream message, without running the game's player code. AddPeer waits until both have
 * arrived here, and the test then changes the own group and reads each peer object's active flag.
 */
#include "services/rooms/RoomsFixture.h"
#include "support/PlayerStream.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerInterestGroupController.h"
#include "client/world/player/PlayerManager.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

namespace {

/// The eighteen shared values of a peer's player, then its pose and the avatar's parameters.
Wire::StreamChanges PeerStream(const QString& id)
{
    // The values go by position. The final 9 is the one AddPeer waits to find in datasyncer, so
    // the two have to be changed together.
    const Value values[] = {
        Value(id),         Value("Co"),   Value("acc"),
        Value(qint32(0)),  Value(false),  Value(qint32(1)),
        Value(qint32(0)),  Value(false),  Value("{\"gender\":\"1\"}"),
        Value(qint32(0)),  Value(false),  Value(false),
        Value("hall"),     Value(false),  Value(qint32(0)),
        Value("10.0.0.1"), Value("user"), Value(qint32(9)),
    };
    return PlayerStream(values, QVector3D(1, 0, 0));
}

} // namespace

/// The own player among bare clients that publish interest groups and stream their player objects.
class InterestGroupTest : public RoomsTest {
public:
    InterestGroupTest()
    {
        // Set before the player is spawned, so that it starts out in group 1.
        PlayerInfoClass::interestGroup = 1;
        EXPECT_TRUE(LoadQml("Node { objectName: 'Floor'; y: -0.5; BoxCollider { size: Qt.vector3d(200, 1, 200) } }"));
        Connect(Network::Client(), "ann");
        Enter(Network::Client(), "hall");
        mine = Network::Instantiate("CharacterPrefab", {{0, 0, 0}, {}});
        Step(2);
        groups = mine.Get<PlayerInterestGroupController>();
    }

    /// A peer in the room with its player object here; `group` null publishes none.
    PlayerManager* AddPeer(const QString& name, const Value& group)
    {
        RoomClient& peer = AddClient(name);
        Enter(peer, "hall");
        if (!group.IsNull())
            peer.SetLocalPlayerProperties({{"interestGroup", group}});
        // View ids are divided into ranges by actor: actor 2 gets 2 * kViewsPerActor + 1, which
        // cannot collide with the id of another peer's object.
        const int view = peer.LocalActor() * Wire::kViewsPerActor + 1;
        peer.Send(Wire::Instantiate{"CharacterPrefab", {view}, {1, 0, 0}, {}, 0, false, {}});
        peer.Send(Wire::Stream{view, 0, Time::Now(), PeerStream(name)});
        const int actor = peer.LocalActor();
        // The stream and the property arrive separately, so both are awaited. A peer without a
        // group has no property to wait for, and demanding one would run into the time limit.
        EXPECT_TRUE(StepUntil([&] {
            const PlayerManager* copy = PlayerManager::Find(name + "-id");
            return copy && copy->datasyncer == 9
                   && (group.IsNull() || !Network::Client().Player(actor).Property("interestGroup").IsNull());
        }));
        // Null if the player object did not arrive; the test asserts the pointer before using it.
        return PlayerManager::Find(name + "-id");
    }

    GameObject mine;
    Ref<PlayerInterestGroupController> groups;
};

TEST_F(InterestGroupTest, EachUserSeesItsOwnGroupAndGroupZeroWhileGroupZeroSeesTheFirstToo)
{
    // Group "2" sent as text counts like the number 2. A peer that published no group is shown in
    // every row below, just like one in group 0.
    const struct {
        const char* name;
        Value group;
    } peers[] = {
        {"everyone", Value(quint8(0))}, {"first", Value(quint8(1))}, {"second", Value(quint8(2))},
        {"banned", Value(quint8(250))}, {"as text", Value("2")},     {"unknown", Value()},
    };
    std::vector<PlayerManager*> hubs;
    for (const auto& peer : peers)
        hubs.push_back(AddPeer(peer.name, peer.group));
    // Each move also hears one group more and has left one behind.
    const struct {
        // The flags follow the order of the peers: in group 2 the own player sees "everyone",
        // "second", "as text" and "unknown". Group 0 sees group 1 as well, but neither 2 nor 250.
        // The rows build on each other, since the group expected to be left depends on the row
        // before.
        quint8 mine;
        std::vector<bool> shown;
        quint8 heard, left;
    } cases[] = {
        {1, {true, true, false, false, false, true}, 1, 2},
        {2, {true, false, true, false, true, true}, 2, 1},
        {0, {true, true, false, false, false, true}, 1, 2},
        {250, {true, false, false, true, false, true}, 250, 1},
    };
    for (const auto& c : cases) {
        groups->ChangePhotonInterestGroup(c.mine);
        for (size_t i = 0; i < hubs.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "in group " << int(c.mine) << ", " << peers[i].name);
            ASSERT_TRUE(hubs[i]);
            // Read without stepping a frame, so the change of group has to update visibility
            // within the call. Publishing the group takes a while and is therefore awaited below.
            EXPECT_EQ(hubs[i]->Object().ActiveSelf(), c.shown[i]);
        }
        EXPECT_EQ(mine.Get<NetworkView>()->group, c.mine) << "the own player goes to the new group";
        EXPECT_TRUE(Network::Client().Hears(c.heard));
        EXPECT_FALSE(Network::Client().Hears(c.left));
        EXPECT_TRUE(StepUntil([&] {
            return Network::Client().LocalPlayer().Property("interestGroup").Describe() == Value(c.mine).Describe();
        })) << "the group is published";
    }
}
