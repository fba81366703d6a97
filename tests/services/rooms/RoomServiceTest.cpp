#include "services/rooms/RoomsFixture.h"

#include <QWebSocket>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

Wire::Call CallOn(int viewId, const QString& method, Wire::Receivers receivers, int actor = 0, quint8 group = 0)
{
    return {viewId, method, quint8(receivers), actor, group, {Value("hi"), Value(qint32(2))}};
}

} // namespace

using RoomService_ = RoomsTest;

TEST_F(RoomService_, JoinsRoomsByNameAndRefusesAFullOne)
{
    RoomClient& ann = AddClient("ann");
    RoomClient& bob = AddClient("bob");
    RoomClient& cem = AddClient("cem");
    Listener& annHears = Hear(ann);
    Listener& cemHears = Hear(cem);

    Enter(ann, "hall", 2);
    Enter(bob, "hall");
    ASSERT_TRUE(Hears(annHears, "entered 2"));
    EXPECT_EQ(bob.MasterActor(), 1);
    EXPECT_EQ(bob.Players().size(), 2u);
    EXPECT_EQ(bob.Player(1).nickname, "ann");
    EXPECT_EQ(bob.Player(1).userId, "ann-id");
    EXPECT_EQ(bob.MaxPlayers(), 2);

    const struct {
        std::function<void()> attempt;
        QString heard;
    } refusals[] = {
        {[&] { cem.JoinRoom("hall"); }, QString("join failed %1").arg(int(Wire::JoinError::Full))},
        {[&] { cem.JoinOrCreateRoom("hall", 9); }, QString("join failed %1").arg(int(Wire::JoinError::Full))},
        {[&] { cem.CreateRoom("hall", 9); }, QString("create failed %1").arg(int(Wire::JoinError::Exists))},
        {[&] { cem.JoinRoom("nowhere"); }, QString("join failed %1").arg(int(Wire::JoinError::NoSuchRoom))},
        {[&] { cem.JoinRoom(""); }, QString("join failed %1").arg(int(Wire::JoinError::InvalidName))},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.heard.toStdString());
        refusal.attempt();
        ASSERT_TRUE(Hears(cemHears, refusal.heard));
        cemHears.Take();
        EXPECT_FALSE(cem.InRoom());
    }

    Enter(cem, "garden", 0);
    EXPECT_EQ(cem.LocalActor(), 1);
    EXPECT_TRUE(cem.IsMasterClient());

    bob.SetNickname("Bob Kaya");
    ASSERT_TRUE(StepUntil([&] { return ann.Player(2).nickname == "Bob Kaya"; }));
    EXPECT_EQ(bob.LocalPlayer().nickname, "Bob Kaya");
}

TEST_F(RoomService_, MovesTheMasterOnRequestAndOnLeaveAndForgetsAnEmptyRoom)
{
    RoomClient& ann = AddClient("ann");
    RoomClient& bob = AddClient("bob");
    RoomClient& cem = AddClient("cem");
    Listener& annHears = Hear(ann);
    Listener& cemHears = Hear(cem);
    Enter(ann, "hall");
    Enter(bob, "hall");
    Enter(cem, "hall");

    bob.SetMasterClient(2);
    ASSERT_TRUE(Hears(annHears, "master 2"));
    ASSERT_TRUE(Hears(cemHears, "master 2"));
    cem.SetMasterClient(1);
    ASSERT_TRUE(Hears(cemHears, "refused: only the master client hands the role to another player"));

    bob.LeaveRoom();
    ASSERT_TRUE(Hears(cemHears, "left 2"));
    EXPECT_THAT(cemHears.Take(), Contains("master 1"));
    EXPECT_TRUE(ann.IsMasterClient());

    ann.LeaveRoom();
    cem.LeaveRoom();
    ASSERT_TRUE(Hears(annHears, "left room"));
    ASSERT_TRUE(Hears(cemHears, "left room"));
    Listener& bobHears = Hear(bob);
    bob.JoinRoom("hall");
    ASSERT_TRUE(Hears(bobHears, QString("join failed %1").arg(int(Wire::JoinError::NoSuchRoom))));
}

TEST_F(RoomService_, StampsTheSenderAndSendsCallsToTheirReceiversOnly)
{
    RoomClient& ann = AddClient("ann");
    RoomClient& bob = AddClient("bob");
    RoomClient& cem = AddClient("cem");
    std::vector<Listener*> hear = {&Hear(ann), &Hear(bob), &Hear(cem)};
    Enter(ann, "hall");
    Enter(bob, "hall");
    Enter(cem, "hall");
    bob.SetMasterClient(2);
    for (Listener* listener : hear)
        ASSERT_TRUE(Hears(*listener, "master 2"));

    // Calls are not kept for later joiners, so each is checked by who heard it once all have had time to.
    const struct {
        Wire::Call call;
        std::vector<bool> heard;
    } cases[] = {
        {CallOn(1001, "ToAll", Wire::Receivers::All), {true, true, true}},
        {CallOn(1001, "ToOthers", Wire::Receivers::Others), {false, true, true}},
        {CallOn(1001, "ToMaster", Wire::Receivers::Master), {false, true, false}},
        {CallOn(1001, "ToCem", Wire::Receivers::Player, 3), {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call.method.toStdString());
        for (Listener* listener : hear)
            listener->Take();
        ann.Send(c.call);
        ann.RaiseEvent(1, Value("done"), Wire::Receivers::All);
        const QString line = QString("call %1(\"hi\", 2) on 1001 from 1").arg(c.call.method);
        for (std::size_t i = 0; i < hear.size(); ++i) {
            ASSERT_TRUE(Hears(*hear[i], "event 1 from 1: \"done\""));
            EXPECT_EQ(hear[i]->Heard(line), c.heard[i]) << "client " << i;
        }
    }

    ann.Send(CallOn(1001, "ToNobody", Wire::Receivers::Player, 9));
    ASSERT_TRUE(Hears(*hear[0], "refused: actor 9 is not in the room"));
}

TEST_F(RoomService_, InterestGroupsLimitTrafficButNotAddressedCalls)
{
    RoomClient& ann = AddClient("ann");
    RoomClient& bob = AddClient("bob");
    RoomClient& cem = AddClient("cem");
    std::vector<Listener*> hear = {&Hear(ann), &Hear(bob), &Hear(cem)};
    Enter(ann, "hall");
    Enter(bob, "hall");
    Enter(cem, "hall");
    bob.ChangeInterestGroups({}, {2});
    cem.ChangeInterestGroups({}, {3});
    // Requests of one client are handled in order, so once these are heard the service knows the groups.
    bob.RaiseEvent(1, Value("moved"), Wire::Receivers::Others);
    cem.RaiseEvent(1, Value("moved"), Wire::Receivers::Others);
    ASSERT_TRUE(Hears(*hear[0], "event 1 from 2: \"moved\""));
    ASSERT_TRUE(Hears(*hear[0], "event 1 from 3: \"moved\""));
    ASSERT_TRUE(Hears(*hear[1], "event 1 from 3: \"moved\""));
    ASSERT_TRUE(Hears(*hear[2], "event 1 from 2: \"moved\""));
    for (Listener* listener : hear)
        listener->Take();

    ann.Send(CallOn(1001, "InTwo", Wire::Receivers::All, 0, 2));
    ann.Send(CallOn(1001, "ToCemFromTwo", Wire::Receivers::Player, 3, 2));
    ann.Send(Wire::Stream{1001, 2, 1, {{0, Value(qint32(5))}}});
    ann.RaiseEvent(7, Value("group two"), Wire::Receivers::Others, 2);
    ann.RaiseEvent(1, Value("done"), Wire::Receivers::All, 0);
    for (Listener* listener : hear)
        ASSERT_TRUE(Hears(*listener, "event 1 from 1: \"done\""));

    EXPECT_THAT(hear[0]->Take(), ElementsAre("event 1 from 1: \"done\""));
    EXPECT_THAT(hear[1]->Take(), ElementsAre("call InTwo(\"hi\", 2) on 1001 from 1", "stream 1001 from 1: 0=5",
                                             "event 7 from 1: \"group two\"", "event 1 from 1: \"done\""));
    EXPECT_THAT(hear[2]->Take(),
                ElementsAre("call ToCemFromTwo(\"hi\", 2) on 1001 from 1", "event 1 from 1: \"done\""));

    // Joining a group brings the latest stream of its views; leaving it stops the traffic.
    cem.ChangeInterestGroups({3}, {2});
    ASSERT_TRUE(Hears(*hear[2], "stream 1001 from 1: 0=5"));
    bob.ChangeInterestGroups({2}, {});
    bob.RaiseEvent(1, Value("moved"), Wire::Receivers::Others);
    ASSERT_TRUE(Hears(*hear[0], "event 1 from 2: \"moved\""));
    hear[1]->Take();
    ann.Send(Wire::Stream{1001, 2, 2, {{0, Value(qint32(6))}}});
    ASSERT_TRUE(Hears(*hear[2], "stream 1001 from 1: 0=6"));
    ann.RaiseEvent(1, Value("again"), Wire::Receivers::All, 0);
    ASSERT_TRUE(Hears(*hear[1], "event 1 from 1: \"again\""));
    EXPECT_THAT(hear[1]->Take(), ElementsAre("event 1 from 1: \"again\""));
}

TEST_F(RoomService_, TakesStreamsOnlyFromTheControllerAndReplaysTheRoomToALateJoiner)
{
    RoomClient& ann = AddClient("ann");
    RoomClient& bob = AddClient("bob");
    Listener& annHears = Hear(ann);
    Listener& bobHears = Hear(bob);
    Enter(ann, "hall");
    Enter(bob, "hall");

    ann.Send(Wire::Instantiate{"Box", {1001, 1002}, {1, 0, 2}, {}, 0, false, Value("made")});
    ann.Send(Wire::Stream{1001, 0, 1, {{0, Value(qint32(5))}, {1, Value("x")}, {2, Value(QString(""))}}});
    ASSERT_TRUE(Hears(bobHears, "created Box 1001 by 1"));
    ASSERT_TRUE(Hears(bobHears, "stream 1001 from 1: 0=5 1=\"x\" 2=\"\""));

    const struct {
        RoomClient& sender;
        Wire::Request request;
        QString refusal;
    } refusals[] = {
        {bob, Wire::Stream{1001, 0, 2, {{0, Value(qint32(9))}}}, "view 1001 is controlled by actor 1, not 2"},
        {bob, Wire::Stream{7, 0, 2, {{0, Value(qint32(9))}}}, "view 7 is controlled by actor 1, not 2"},
        {bob, Wire::TransferOwnership{1001, 2}, "view 1001 is not actor 2's to give"},
        {bob, Wire::Destroy{1001}, "view 1001 is not actor 2's"},
        {bob, Wire::Instantiate{"Box", {1003}, {}, {}, 0, false, {}}, "view 1003 is not of actor 2's block"},
        {bob, Wire::Instantiate{"Box", {1'000'040'000}, {}, {}, 0, false, {}},
         "view 1000040000 is not of actor 2's block"},
        {bob, Wire::Instantiate{"Box", {1'000'040'001}, {}, {}, 0, false, {}},
         "view 1000040001 is not of actor 2's block"},
        {bob, Wire::Instantiate{"Box", {2001}, {}, {}, 0, true, {}},
         "only the master client creates objects of the room"},
        {ann, Wire::Instantiate{"Box", {1002}, {}, {}, 0, false, {}}, "view 1002 is already in use"},
        {bob, Wire::SetProperties{1, {{Value("agoraID"), Value("5")}}}, "a player sets only its own properties"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.refusal.toStdString());
        refusal.sender.Send(refusal.request);
        ASSERT_TRUE(Hears(&refusal.sender == &ann ? annHears : bobHears, "refused: " + refusal.refusal));
    }

    // The controller gives its object away, and anyone may take a view of the scene.
    ann.Send(Wire::TransferOwnership{1001, 2});
    bob.Send(Wire::TransferOwnership{7, 2});
    ASSERT_TRUE(Hears(bobHears, "owner of 1001 is 2"));
    ASSERT_TRUE(Hears(bobHears, "owner of 7 is 2"));
    bob.Send(Wire::Stream{1001, 0, 3, {{1, Value("y")}}});
    bob.Send(Wire::Stream{7, 0, 3, {{0, Value(true)}}});
    bob.SetLocalPlayerProperties({{Value("interestGroup"), Value(quint8(1))}, {Value("agoraID"), Value("5")}});
    ASSERT_TRUE(Hears(annHears, "stream 7 from 2: 0=true"));
    ann.Send(Wire::Stream{1001, 0, 4, {{0, Value(qint32(6))}}});
    ASSERT_TRUE(Hears(annHears, "refused: view 1001 is controlled by actor 2, not 1"));

    RoomClient& cem = AddClient("cem");
    Listener& cemHears = Hear(cem);
    Enter(cem, "hall");
    ASSERT_TRUE(Hears(cemHears, "stream 1001 from 2: 0=5 1=\"y\" 2=\"\""));
    EXPECT_THAT(cemHears.Take(),
                ElementsAre("joined hall as 3", "created Box 1001 by 1", "owner of 7 is 2", "owner of 1001 is 2",
                            "stream 7 from 2: 0=true", "stream 1001 from 2: 0=5 1=\"y\" 2=\"\""));
    EXPECT_EQ(cem.Player(2).Property("agoraID"), Value("5"));
    EXPECT_EQ(cem.Player(2).Property("interestGroup"), Value(quint8(1)));

    // What its owner leaves behind goes with it; the scene's view returns to the room, and so to the master.
    bob.LeaveRoom();
    ASSERT_TRUE(Hears(cemHears, "left 2"));
    EXPECT_THAT(cemHears.Take(), ElementsAre("destroyed 1001", "owner of 7 is 0", "left 2"));
    ann.Send(Wire::Stream{7, 0, 5, {{0, Value(false)}}});
    ASSERT_TRUE(Hears(cemHears, "stream 7 from 1: 0=false"));
}

TEST_F(RoomService_, LeavesTheRoomExactlyOnceAlsoWhenTheLinkDrops)
{
    RoomClient& ann = AddClient("ann");
    RoomClient& bob = AddClient("bob");
    Listener& annHears = Hear(ann);
    Listener& bobHears = Hear(bob);
    Enter(ann, "hall");
    Enter(bob, "hall");

    ann.LeaveRoom();
    ann.LeaveRoom();
    ASSERT_TRUE(Hears(annHears, "left room"));
    ann.Connect(Settings("ann"));
    Enter(ann, "hall");
    EXPECT_EQ(ann.LocalActor(), 3);

    service.Stop();
    ASSERT_TRUE(Hears(annHears, "disconnected"));
    ASSERT_TRUE(Hears(bobHears, "disconnected"));
    Step(10);
    EXPECT_EQ(annHears.heard.count("left room"), 2);
    EXPECT_EQ(bobHears.heard.count("left room"), 1);
    EXPECT_LT(annHears.heard.lastIndexOf("left room"), annHears.heard.indexOf("disconnected"));
    EXPECT_FALSE(ann.InRoom());
    EXPECT_EQ(ann.CurrentState(), RoomClient::State::Disconnected);
}

TEST_F(RoomService_, DropsAClientThatSendsGarbageAndServesTheOthers)
{
    RoomClient& ann = AddClient("ann");
    Listener& annHears = Hear(ann);
    Enter(ann, "hall");

    QWebSocket raw;
    bool closed = false;
    QObject::connect(&raw, &QWebSocket::disconnected, [&] { closed = true; });
    raw.open(Settings("raw").address);
    ASSERT_TRUE(StepUntil([&] { return raw.state() == QAbstractSocket::ConnectedState; }));
    raw.sendBinaryMessage(Wire::Encode(Wire::Request(Wire::Hello{Wire::kProtocol, "quorlin", "0.1", "", "raw"})));
    raw.sendBinaryMessage(Wire::Encode(Wire::Request(Wire::JoinRoom{"hall", quint8(Wire::JoinMode::Join), 0, {}})));
    ASSERT_TRUE(Hears(annHears, "entered 2"));
    raw.sendBinaryMessage(QByteArray::fromHex("0901000000ffffffffff"));
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    ASSERT_TRUE(Hears(annHears, "left 2"));

    ann.RaiseEvent(1, Value("still here"), Wire::Receivers::All);
    ASSERT_TRUE(Hears(annHears, "event 1 from 1: \"still here\""));
}

TEST_F(RoomService_, StartsOnlyWithACertificateAndAFreePort)
{
    WriteFile(home.filePath("garbage.pem"), "not a certificate");
    RoomService other;
    const struct {
        quint16 port;
        QString certificate;
        QString key;
        const char* error;
    } cases[] = {
        {0, home.filePath("missing.pem"), key, "cannot be read"},
        {0, home.filePath("garbage.pem"), key, "not PEM"},
        {service.Port(), certificate, key, "cannot listen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_FALSE(other.Start(c.port, c.certificate, c.key));
        EXPECT_THAT(other.Error().toStdString(), testing::HasSubstr(c.error));
        EXPECT_FALSE(other.Running());
    }
    ASSERT_TRUE(other.Start(0, certificate, key));
    EXPECT_NE(other.Port(), service.Port());
    other.Stop();
    other.Stop();
}

TEST_F(RoomService_, MeasuresTheRoundTrip)
{
    RoomClient& ann = AddClient("ann");
    EXPECT_FALSE(ann.HasRoundTrip());
    ASSERT_TRUE(StepUntil([&] { return ann.HasRoundTrip(); }, 10s));
    EXPECT_GE(ann.RoundTripMs(), 0);
    EXPECT_LT(ann.RoundTripMs(), 1000);
}

TEST_F(RoomService_, ConnectsOnlyOverTlsToACertificateItTrusts)
{
    MakeCertificate(home.filePath("stranger.pem"), home.filePath("stranger.key"));
    RoomService stranger;
    ASSERT_TRUE(stranger.Start(0, home.filePath("stranger.pem"), home.filePath("stranger.key")));

    const struct {
        QString address;
        const char* what;
    } cases[] = {
        {QString("wss://127.0.0.1:%1/").arg(stranger.Port()), "a certificate nobody vouches for"},
        {QString("ws://127.0.0.1:%1/").arg(service.Port()), "no TLS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoomClient& client = *clients.emplace_back(std::make_unique<RoomClient>());
        Listener& hears = Hear(client);
        RoomSettings settings = Settings("ann");
        settings.address = QUrl(c.address);
        client.Connect(settings);
        ASSERT_TRUE(Hears(hears, "disconnected"));
        EXPECT_THAT(hears.heard, ElementsAre("disconnected"));
    }
    stranger.Stop();
}
