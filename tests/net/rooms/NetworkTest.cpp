/*
 * Puts the process's own connection, with its scene, in one room with bare clients that send raw
 * wire messages. Each test acts on one side and steps until the other side's recorded lines or the
 * scene show the result. The order in which clients enter matters: it decides their actor numbers,
 * and with them who owns view ids such as 1001. Where a test claims that something did not arrive,
 * a later message that did arrive comes first.
 */
#include "net/rooms/Tally.h"
#include "services/rooms/RoomsFixture.h"

#include "net/rooms/Network.h"
#include "net/rooms/TransformView.h"

#include <set>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The process's own connection with its scene, beside a bare client called bob.
class NetworkTest : public RoomsTest {
public:
    NetworkTest()
    {
        // The QML loaded by these tests can name Tally only once it is registered.
        qmlRegisterType<Tally>("Quorlin", 1, 0, "Tally");
        EXPECT_TRUE(LoadQml("Node { objectName: 'Ground' }"));
        const GameObject holder = GameObject::Create("Recorder");
        // A test may load another scene, and the recorder has to live through that to go on
        // listening.
        holder.KeepAcrossScenes();
        recorder = holder.Add<Recorder>();
    }

    RoomClient& Own() { return Network::Client(); }

    /// Bob's requests are handled in order, so once he hears his own event the service has handled the rest.
    void Settle(RoomClient& bob, Listener& bobHears)
    {
        // Each call sends a new number, so a line left from an earlier call cannot end the wait.
        bob.RaiseEvent(1, Value(QString("settled %1").arg(++settled)), Wire::Receivers::All);
        ASSERT_TRUE(Hears(bobHears, QString("event 1 from %1: \"settled %2\"").arg(bob.LocalActor()).arg(settled)));
        // The service being done is not enough: this process must also have received the event,
        // and with it what was sent to it before.
        ASSERT_TRUE(StepUntil([&] { return recorder->heard.contains(bobHears.heard.last()); }));
    }

    Ref<Recorder> recorder;
    int settled = 0;
};

TEST_F(NetworkTest, ALateJoinerMakesEarlierCreationsAfterJoiningWithTheirCurrentValues)
{
    RoomClient& bob = AddClient("bob");
    Enter(bob, "hall");
    bob.Send(Wire::Instantiate{"NetworkedBox", {1001}, {1, 0, 2}, {}, 0, false, Value("hello")});
    bob.Send(Wire::Stream{
        1001,
        0,
        1.0,
        {{0, Value(QVector3D(3, 0, 4))}, {1, Value(QQuaternion())}, {2, Value(qint32(7))}, {3, Value("first")}}});
    // Sends index 2 alone. The late joiner must see both updates merged: 8 from this one, and the
    // label "first" from the one before.
    bob.Send(Wire::Stream{1001, 0, 1.3, {{2, Value(qint32(8))}}});

    Connect(Own(), "ann");
    Enter(Own(), "hall");
    ASSERT_TRUE(StepUntil([&] { return FindComponent<Tally>() && FindComponent<Tally>()->count == 8; }));
    const Ref<Tally> tally = FindComponent<Tally>();
    const NetworkView* view = tally->View();
    // The recorder counts boxes inside OnJoinedRoom, so 0 shows that the earlier creations are
    // made only after that callback.
    EXPECT_THAT(recorder->heard, Contains("joined with 0 boxes"));
    EXPECT_EQ(view->ViewId(), 1001);
    EXPECT_EQ(view->OwnerActor(), 1);
    EXPECT_EQ(view->Owner().nickname, "bob");
    EXPECT_FALSE(view->IsMine());
    EXPECT_EQ(view->InstantiationData(), Value("hello"));
    EXPECT_EQ(tally->label, "first");
    EXPECT_EQ(tally->Object().Position(), QVector3D(3, 0, 4));

    bob.LeaveRoom();
    // The Ref turns false once its object is gone, which shows that bob's creations leave with
    // him.
    ASSERT_TRUE(StepUntil([&] { return !tally; }));
}

TEST_F(NetworkTest, RemoteCallsReachOnlyDeclaredMethodsWithTheirArgumentTypes)
{
    Connect(Own(), "ann");
    Enter(Own(), "hall");
    RoomClient& bob = AddClient("bob");
    Listener& bobHears = Hear(bob);
    Enter(bob, "hall");
    const GameObject box = Network::Instantiate("NetworkedBox", {{0, 0, 1}, {}});
    const Ref<Tally> tally = box.Get<Tally>();
    NetworkView* view = tally->View();
    ASSERT_EQ(view->ViewId(), 1001);
    ASSERT_TRUE(Hears(bobHears, "created NetworkedBox 1001 by 1"));

    // The count is the total expected after each call. Only the first row adds to it, so it stays
    // at 2 through every refusal. Arguments must match the declared type exactly: neither the text
    // "2" nor a 64-bit 2 passes for an int.
    const struct {
        const char* method;
        ValueList arguments;
        int count;
        const char* refusal;
    } calls[] = {
        {"Add", {Value(qint32(2))}, 2, nullptr},
        {"Add", {Value("2")}, 2, "Add takes Tally::Add(int), not (text)"},
        {"Add", {}, 2, "Add takes Tally::Add(int), not ()"},
        {"Add", {Value(qint64(2))}, 2, "not (long)"},
        {"Reset", {}, 2, "declares a remote method Reset"},
        {"Missing", {}, 2, "declares a remote method Missing"},
        {"Label", {Value(), Value(true)}, 2, nullptr},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.method);
        bob.Send(Wire::Call{1001, call.method, quint8(Wire::Receivers::Others), 0, 0, call.arguments});
        // Without this wait an unchanged count would prove nothing, as the call might still be on
        // its way.
        Settle(bob, bobHears);
        EXPECT_EQ(tally->count, call.count);
        if (call.refusal)
            EXPECT_THAT(Logged().last().toStdString(), HasSubstr(call.refusal));
    }
    EXPECT_EQ(tally->lastSender, "bob");
    EXPECT_TRUE(tally->label.isNull());

    // This client checks its own calls before they go, and a call to all comes back to it too.
    EXPECT_FALSE(view->Rpc("Add", Wire::Receivers::All, {Value("3")}));
    EXPECT_FALSE(view->Rpc("Reset", Wire::Receivers::All));
    EXPECT_TRUE(view->Rpc("Add", Wire::Receivers::All, {Value(qint32(3))}));
    EXPECT_TRUE(view->RpcTo(2, "Label", {Value("hi"), Value(true)}));
    ASSERT_TRUE(Hears(bobHears, "call Label(\"hi\", true) on 1001 from 1"));
    // The 2 from bob's call plus the 3 sent to all, which counts here only once it has come back.
    ASSERT_TRUE(StepUntil([&] { return tally->count == 5; }));
    // The exact list also shows that the two calls refused above never reached bob.
    EXPECT_THAT(bobHears.heard.filter("call "),
                ElementsAre("call Add(3) on 1001 from 1", "call Label(\"hi\", true) on 1001 from 1"));
    EXPECT_EQ(tally->lastSender, "ann");
    // Label went to actor 2 alone, so the label here is still the null text from bob's call.
    EXPECT_TRUE(tally->label.isNull());
}

TEST_F(NetworkTest, StreamsCarryChangesOnlyAndWaitForTheirView)
{
    Connect(Own(), "ann");
    Enter(Own(), "hall");
    RoomClient& bob = AddClient("bob");
    Listener& bobHears = Hear(bob);
    Enter(bob, "hall");

    const GameObject box = Network::Instantiate("NetworkedBox", {{0, 0, 1}, {}});
    const Ref<Tally> tally = box.Get<Tally>();
    // The first stream carries every value. The behaviours share one numbering: position and
    // rotation take 0 and 1, the tally's count and label take 2 and 3.
    ASSERT_TRUE(Hears(bobHears, "stream 1001 from 1: 0=(0, 0, 1) 1=(1, 0, 0, 0) 2=0 3=null"));
    // Going from null to empty counts as a change and has to be sent.
    tally->label = "";
    ASSERT_TRUE(Hears(bobHears, "stream 1001 from 1: 3=\"\""));
    tally->count = 5;
    ASSERT_TRUE(Hears(bobHears, "stream 1001 from 1: 2=5"));

    // Bob's own view, such as an avatar's, may stream before this client knows of it.
    bob.Send(Wire::Stream{
        2005,
        0,
        1,
        {{0, Value(QVector3D(1, 2, 3))}, {1, Value(QQuaternion())}, {2, Value(qint32(4))}, {3, Value("late")}}});
    Settle(bob, bobHears);
    const GameObject avatar = GameObject::Create("Avatar");
    avatar.Add<TransformView>();
    const Ref<Tally> avatarTally = avatar.Add<Tally>();
    const Ref<NetworkView> avatarView = avatar.Add<NetworkView>();
    // The id is set last, when the behaviours that read the stream are already there. The values
    // that waited for view 2005 are applied during this call, as the checks below run without a
    // Step.
    avatarView->SetViewId(2005);
    EXPECT_EQ(avatarView->OwnerActor(), 2);
    EXPECT_EQ(avatarTally->count, 4);
    EXPECT_EQ(avatarTally->label, "late");
    EXPECT_EQ(avatar.Position(), QVector3D(1, 2, 3));

    // Given away, the box is written by bob; this client stops writing it.
    tally->View()->TransferOwnership(2);
    // Ownership changes here at once, before the service has confirmed it.
    EXPECT_FALSE(tally->View()->IsMine());
    ASSERT_TRUE(Hears(bobHears, "owner of 1001 is 2"));
    // A local change made after the hand-over. Were this client still writing, bob would hear 2=6;
    // instead his 9 replaces it.
    tally->count = 6;
    bob.Send(Wire::Stream{1001, 0, 2, {{2, Value(qint32(9))}}});
    ASSERT_TRUE(StepUntil([&] { return tally->count == 9; }));
    Settle(bob, bobHears);
    EXPECT_THAT(bobHears.heard.filter("2=6"), testing::IsEmpty());
}

TEST_F(NetworkTest, HoldsMessagesWhileALevelLoadsAndDeliversThemAfter)
{
    Connect(Own(), "ann");
    Enter(Own(), "hall");
    RoomClient& bob = AddClient("bob");
    Listener& bobHears = Hear(bob);
    Enter(bob, "hall");
    ASSERT_TRUE(StepUntil([&] { return recorder->heard.contains("entered bob"); }));

    Network::automaticallySyncScene = true;
    Network::LoadLevel("Hall");
    EXPECT_TRUE(Network::IsLoadingLevel());
    bob.RaiseEvent(8, Value(ValueMap{{Value(qint32(0)), Value("line_42_1")}}), Wire::Receivers::Others);
    bob.RaiseEvent(1, Value("mine"), Wire::Receivers::All);
    // Once bob hears the second event, the service has handled both, so the recorder's silence
    // below comes from holding them back and not from delay.
    ASSERT_TRUE(Hears(bobHears, "event 1 from 2: \"mine\""));
    const auto heardEvents = [&] { return !recorder->heard.filter("event").isEmpty(); };
    EXPECT_FALSE(StepUntil(heardEvents, 1s));
    // Loading a level also writes its name to the room's properties, where bob can read it.
    EXPECT_EQ(bob.RoomProperties(), (ValueMap{{Value("curScn"), Value("Hall")}}));

    // Loading the scene ends the wait, and the held events then arrive in the order they were
    // sent.
    EXPECT_TRUE(LoadQml("Node { objectName: 'Hall' }"));
    EXPECT_FALSE(Network::IsLoadingLevel());
    ASSERT_TRUE(StepUntil([&] { return recorder->heard.filter("event").size() == 2; }));
    EXPECT_THAT(recorder->heard.filter("event"),
                ElementsAre("event 8 from 2: {0: \"line_42_1\"}", "event 1 from 2: \"mine\""));
}

TEST_F(NetworkTest, LeavingTheRoomTakesItsCreationsAwayAndTellsTheSceneOnce)
{
    RoomClient& bob = AddClient("bob");
    Enter(bob, "hall");
    bob.Send(Wire::Instantiate{"NetworkedBox", {1001}, {}, {}, 0, false, {}});
    Connect(Own(), "ann");
    Enter(Own(), "hall");
    ASSERT_TRUE(StepUntil([&] { return FindComponent<Tally>(); }));
    const GameObject mine = Network::Instantiate("NetworkedBox", {});
    ASSERT_TRUE(mine);

    // The connection breaks without a request to leave. Bob's box and this client's own must both
    // go.
    service.Stop();
    ASSERT_TRUE(StepUntil([&] { return !FindComponent<Tally>(); }));
    EXPECT_FALSE(mine);
    // Further steps give a second callback the chance to show up before the count is checked.
    Step(5);
    EXPECT_EQ(recorder->heard.count("left room"), 1);
}

TEST_F(NetworkTest, ObjectsOfTheSceneFollowTheMasterClient)
{
    ASSERT_TRUE(LoadQml("Node { objectName: 'Board'; NetworkView { viewId: 5 } Tally { } }"));
    const Ref<Tally> board = FindComponent<Tally>();
    // The order of entry makes bob actor 1, cem 2 and this client 3. The scene object's view
    // follows the master: bob first, then cem when bob leaves, then this client when cem hands the
    // role over.
    RoomClient& bob = AddClient("bob");
    RoomClient& cem = AddClient("cem");
    Listener& cemHears = Hear(cem);
    Enter(bob, "hall");
    Enter(cem, "hall");
    bob.Send(Wire::Stream{5, 0, 1, {{0, Value(qint32(3))}, {1, Value("taken")}}});
    ASSERT_TRUE(Hears(cemHears, "stream 5 from 1: 0=3 1=\"taken\""));

    Connect(Own(), "ann");
    Enter(Own(), "hall");
    ASSERT_TRUE(StepUntil([&] { return board->count == 3; }));
    EXPECT_FALSE(board->View()->IsMine());
    EXPECT_EQ(board->label, "taken");

    bob.LeaveRoom();
    ASSERT_TRUE(Hears(cemHears, "master 2"));
    cem.SetMasterClient(3);
    ASSERT_TRUE(StepUntil([&] { return board->View()->IsMine(); }));
    // The new master goes on from what the room already has, and sends only what it changes.
    board->count = 4;
    ASSERT_TRUE(Hears(cemHears, "stream 5 from 3: 0=4"));
    // The full list shows that the new master did not send the label again, nor the count it had
    // taken over.
    EXPECT_THAT(cemHears.heard.filter("stream 5"),
                ElementsAre("stream 5 from 1: 0=3 1=\"taken\"", "stream 5 from 3: 0=4"));
}

TEST_F(NetworkTest, ACreatorGoesOnPastAThousandViewsInAWiderBlockOfItsOwn)
{
    RoomClient& bob = AddClient("bob");
    Listener& bobHears = Hear(bob);
    Enter(bob, "hall");
    Connect(Own(), "ann");
    Enter(Own(), "hall");
    const int ann = Own().LocalActor();
    std::set<int> ids;
    int last = 0;
    // The thousand ids that start at an actor's number times 1000 cannot hold 1005 views, so the
    // last ones must come from the wide block.
    for (int i = 0; i < 1005; ++i) {
        const GameObject box = Network::Instantiate("NetworkedBox", {});
        ASSERT_TRUE(box) << "box " << i;
        const NetworkView* view = box.GetInChildren<NetworkView>(Inactive::Include).get();
        last = view->ViewId();
        ids.insert(last);
        EXPECT_EQ(view->OwnerActor(), ann);
    }
    EXPECT_EQ(ids.size(), 1005u);
    // Ann entered second and is actor 2, so her wide block runs from 1,000,080,000 up to but not
    // including 1,000,120,000.
    EXPECT_GE(last, 1'000'000'000 + ann * 40'000) << "the wide block of ann";
    EXPECT_LT(last, 1'000'000'000 + (ann + 1) * 40'000);
    ASSERT_TRUE(Hears(bobHears, QString("created NetworkedBox %1 by %2").arg(last).arg(ann)));
    EXPECT_THAT(bobHears.heard.filter("refused"), testing::IsEmpty());
}
