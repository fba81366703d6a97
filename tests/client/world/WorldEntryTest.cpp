/*
 * Checks how a visitor enters a world scene, which room and spawn point they get, and how a visit
 * ends through a gate, a failed join or a lost link. The WorldEntry fixture starts a room service
 * on a local port and fills static session state in PlayerInfoClass and ExampleGlobals, which the
 * client reads when a scene opens. A test picks the area with Enter, opens the scene through
 * OpenWorld and waits on Spawned before it touches LocalPlayer. Because that state and
 * Network::Client() are shared, tests that enter more than once put flags back and disconnect
 * between entries. The remaining tests call pure helpers or a bare SpawnArea without a service.
 */
#include "client/backend/BackendFixture.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/start/Launcher.h"
#include "client/startup/start/MultiplayerSettings.h"
#include "client/world/dynamicrooms/DynamicRoomName.h"
#include "client/world/entry/AddressableManager.h"
#include "client/world/gates/GateTraveller.h"
#include "client/world/scene/SceneController.h"
#include "client/world/scene/SpawnArea.h"
#include "client/world/scene/SpawnPoint.h"
#include "engine/physics/CharacterBody.h"
#include "net/http/Tls.h"
#include "net/rooms/Network.h"
#include "services/rooms/RoomsFixture.h"
#include "support/ContentServer.h"

namespace {

// A world scene of the area "foyer1": the default spawn point, a gate to the hall with the point of those who come
// back through it, and the scene's conductor with the test's bare player.
constexpr auto kWorld = R"(
    Node { objectName: "InstantiatePosition"; position: Qt.vector3d(0, 0, 6) }
    Node { objectName: "InstantiatePosition_gate_hall"; position: Qt.vector3d(-4, 0, -6) }
    Node {
        objectName: "gate_hall"
        position: Qt.vector3d(-4, 0, -9)
        BoxCollider { isTrigger: true; center: Qt.vector3d(0, 1, 0); size: Qt.vector3d(2, 2, 1) }
    }
    Node { objectName: "Floor"; position: Qt.vector3d(0, -0.1, 0); BoxCollider { size: Qt.vector3d(40, 0.2, 40) } }
    ScreenCanvas { objectName: "SceneGreeterCanvas"; SceneGreeter { soonReadyText: greeting }
                   Label { id: greeting; objectName: "SoonReadyText"; visible: false } }
    Node {
        objectName: "SceneController"
        SceneController {
            playerTemplate: "TestPlayer"
            sceneSettings: SceneSettings { scene: SceneSettings.SCENES.FUAYE; isChatSystemEnabled: true }
        }
        CoroutineQueueActive {}
        AddressableManager {}
    })";

} // namespace

/// A signed-in visitor against a scripted backend and the real room service, entering the world scene above.
class WorldEntry : public BackendTest {
public:
    // The steps build on each other: the certificate must exist before the service can start with
    // it, and the port is known only once the service listens, so the URL comes after Start.
    WorldEntry()
    {
        certificate = home.filePath("rooms.pem");
        key = home.filePath("rooms.key");
        MakeCertificate(certificate, key);
        Tls::Trust(certificate);
        // Port 0 lets the system pick a free port, so parallel runs do not collide. Fatal gtest
        // assertions cannot be used in a constructor, hence the exception, which gtest reports as
        // a failure.
        if (!service.Start(0, certificate, key))
            throw std::runtime_error(service.Error().toStdString());
        ExampleGlobals::roomServiceURL = QString("wss://127.0.0.1:%1/").arg(service.Port());
        ExampleGlobals::PhotonAppIdRealtime = "quorlin";

        // Static fields outlive a test, so the ones set here overwrite whatever an earlier test
        // left in them.
        PlayerInfoClass::isLogin = true;
        PlayerInfoClass::firstname = "Ada";
        PlayerInfoClass::lastname = "Lovelace";
        PlayerInfoClass::avatarSettingsJsonObject = {{"gender", "0"}, {"uniqueid", ""}};
        PlayerInfoClass::appStarted = true;
        // The two areas point at each other. Someone who left hall1 for foyer1 is matched against
        // foyer1's gateConnections, where gate_hall lists hall1, and so arrives at
        // InstantiatePosition_gate_hall.
        PlayerInfoClass::scenesDataArray = std::map<QString, Json>{
            {"foyer1",
             {{"sceneUniqueID", "foyer1"},
              {"sceneIndex", "foyer"},
              {"sceneCompanionName", "Foyer"},
              {"gateConnections", {{"gate_hall", {"hall1"}}}}}},
            {"hall1",
             {{"sceneUniqueID", "hall1"},
              {"sceneIndex", "hall"},
              {"sceneCompanionName", "Hall"},
              {"gateConnections", {{"gate_foyer", {"foyer1"}}}}}},
        };
        // With no limits set, a room gets the default size, 50 in the first case of the RoomLimit
        // test.
        PlayerInfoClass::sceneLimitations.reset();
        Enter("foyer1");
    }

    // The visitor and the peers leave while the service still runs, so teardown does not set off
    // the lost-link handling that one of the tests provokes on purpose.
    ~WorldEntry() override
    {
        Network::Client().Disconnect();
        peers.clear();
        service.Stop();
    }

    /// The area whose room the next world scene enters.
    static void Enter(const QString& area)
    {
        // One value serves both fields: roomID names the room to join, and sceneUniqueID selects
        // the area's record and person limit. Call this before OpenWorld, because the entry starts
        // with the scene.
        PlayerInfoClass::roomID = area;
        PlayerInfoClass::sceneUniqueID = area;
    }

    /// Opens the world scene with a join order, as the start scene hands over.
    void OpenWorld(char16_t order)
    {
        // The order is stored before the load so that it is in place when the scene starts. A
        // failed ASSERT_TRUE leaves only this function, so callers still check Spawned themselves.
        PlayerInfoClass::photonOrder = order;
        ASSERT_TRUE(LoadQml(kWorld));
    }

    /// Another participant, already connected.
    RoomClient& Peer(const QString& nickname)
    {
        // Each client sits behind a unique_ptr, so the returned reference stays valid when a later
        // call makes the vector grow.
        RoomClient& peer = *peers.emplace_back(std::make_unique<RoomClient>());
        RoomSettings settings = MultiplayerSettings();
        settings.nickname = nickname;
        peer.Connect(settings);
        // A fatal assertion needs a function returning void, so this one records the failure and
        // still returns the peer.
        EXPECT_TRUE(StepUntil([&] { return peer.CurrentState() == RoomClient::State::Connected; }));
        return peer;
    }

    // Needs a connected peer, as Peer returns it. With a limit of 1 the peer alone fills the room,
    // which is how the full-room case shuts the visitor out.
    void PeerEnters(RoomClient& peer, const QString& room, int limit = 0)
    {
        peer.JoinOrCreateRoom(room, limit);
        EXPECT_TRUE(StepUntil([&] { return peer.InRoom(); }));
    }

    // Yields an empty object, which tests as false, when there is no scene controller. Waiting
    // loops can therefore call it while one scene gives way to another.
    static GameObject LocalPlayer()
    {
        SceneController* controller = SceneController::Find();
        return controller ? controller->LocalPlayer() : GameObject();
    }

    // Waits rather than just looks: it steps frames until the player exists. Tests wrap it in
    // ASSERT_TRUE because the lines after it use the player without another check.
    bool Spawned() const
    {
        return StepUntilConst([] { return bool(LocalPlayer()); });
    }

    // StepUntil is not const, and the cast lets the const Spawned use it. That is well defined as
    // long as the fixture object itself is not const.
    bool StepUntilConst(const std::function<bool()>& condition) const
    {
        return const_cast<WorldEntry*>(this)->StepUntil(condition);
    }

    // Needs a spawned player and an existing point. In kWorld the default point (0, 0, 6) and the
    // gate's point (-4, 0, -6) lie about 12.6 apart, the root of 16 + 144, so a limit of 0.01
    // tells them apart clearly.
    static float DistanceTo(const QString& point)
    {
        return (LocalPlayer().Position() - GameObject::Find(point).Position()).length();
    }

    /// Back on the start panel, with the notice that says why, and no new try at the world.
    void EndsOnTheStartSceneSaying(TextFieldTypes notice)
    {
        // The active scene's name alone does not show that its panel is up, so both are awaited
        // together.
        ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Launcher" && User::Find("StartPanel"); }));
        EXPECT_TRUE(StepUntil([] { return User::Find("ConnectionErrorPanel"); }));
        // The key is compared as the enum's number, which tells a full room from a general
        // connection error.
        EXPECT_EQ(Find("ConnectionErrorPanel").Property("textKey").toInt(), int(notice));
        EXPECT_FALSE(PlayerInfoClass::appStarted);
        // Four more seconds give an automatic retry time to show itself. Without them the two
        // checks below could pass just before a new attempt began.
        RunFor(4);
        EXPECT_EQ(Scenes::ActiveName(), "Launcher");
        EXPECT_FALSE(Network::Client().IsConnected());
    }

    QString certificate;
    QString key;
    // Declared before the peers, so members are destroyed with the peers first and the service
    // after them, the same order the destructor body keeps.
    RoomService service;
    std::vector<std::unique_ptr<RoomClient>> peers;
};

// A limit may be text or a number, and a missing one gives the default. Zero passes through as a
// valid result. 300 does not fit in a byte and is refused rather than cut down or replaced by the
// default, and a dynamic room takes 20 although its area says 12.
TEST(RoomLimit, FollowsThePersonLimitOfTheArea)
{
    const struct {
        const char* what;
        bool dynamicRoom;
        // Empty leaves sceneLimitations itself unset, which is a different state from a map
        // without an entry for the area.
        std::optional<Json> limits;
        // Empty means the limit is refused. It must not be confused with 0, which is the result
        // for a room without a limit.
        std::optional<int> players;
    } cases[] = {
        {"no limits at all", false, std::nullopt, 50},
        {"no entry for the area", false, Json{{"hall1", {{"personLimit", "5"}}}}, 50},
        {"an entry without a person limit", false, Json{{"foyer1", {{"interestLimit", "3"}}}}, 50},
        {"a limit as text", false, Json{{"foyer1", {{"personLimit", "12"}}}}, 12},
        {"a limit as a number", false, Json{{"foyer1", {{"personLimit", 30}}}}, 30},
        {"no limit", false, Json{{"foyer1", {{"personLimit", "0"}}}}, 0},
        {"a dynamic room", true, Json{{"foyer1", {{"personLimit", "12"}}}}, 20},
        {"more than a byte", false, Json{{"foyer1", {{"personLimit", "300"}}}}, std::nullopt},
        {"negative", false, Json{{"foyer1", {{"personLimit", "-1"}}}}, std::nullopt},
        {"not a number", false, Json{{"foyer1", {{"personLimit", "many"}}}}, std::nullopt},
    };
    PlayerInfoClass::sceneUniqueID = "foyer1";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInfoClass::isDynamicRoomSystemActivated = c.dynamicRoom;
        // Clearing in each pass keeps the limits of the case before out of a case that has none.
        PlayerInfoClass::sceneLimitations.reset();
        if (c.limits) {
            PlayerInfoClass::sceneLimitations.emplace();
            // Json keys are std::string and the map is keyed by QString, so the entries are moved
            // across one at a time.
            for (const auto& [area, entry] : c.limits->items())
                (*PlayerInfoClass::sceneLimitations)[QString::fromStdString(area)] = entry;
        }
        EXPECT_EQ(AddressableManager::RoomMaxPlayers(), c.players);
    }
}

// For X, gateA lists only Y, and gateB matches before gateC. The sceneUniqueID entry lists X as
// well but is no gate, so it yields no point. Z is found although it stands second in gateB's
// list, and W is in no list, which leaves the default point.
TEST(SpawnPoint, IsTheFirstGateThatLeadsBackToTheAreaLeft)
{
    const Json gates = ParseJson(R"({"sceneUniqueID": ["X"], "gateA": ["Y"], "gateB": ["X", "Z"], "gateC": ["X"]})");
    EXPECT_EQ(GateSpawnPoint(gates, "X"), "InstantiatePosition_gateB");
    EXPECT_EQ(GateSpawnPoint(gates, "Z"), "InstantiatePosition_gateB");
    EXPECT_EQ(GateSpawnPoint(gates, "W"), "InstantiatePosition");
    // Neither an empty record nor a gate whose value is plain text instead of a list may throw;
    // both fall back to the default point.
    EXPECT_EQ(GateSpawnPoint(Json(), "X"), "InstantiatePosition");
    EXPECT_EQ(GateSpawnPoint(ParseJson(R"({"gateA": "X"})"), "X"), "InstantiatePosition");
}

// The cases describe a case-sensitive prefix: the bare word is enough, while a shorter name, a
// capital or the word further along is not.
TEST(Gates, AreObjectsNamedAfterThem)
{
    EXPECT_TRUE(GateTraveller::IsGate("gate"));
    EXPECT_TRUE(GateTraveller::IsGate("gate_hall"));
    EXPECT_FALSE(GateTraveller::IsGate("gat"));
    EXPECT_FALSE(GateTraveller::IsGate("Gate_hall"));
    EXPECT_FALSE(GateTraveller::IsGate("the gate"));
}

TEST_F(WorldEntry, TheJoinOrderDecidesHowTheRoomIsEntered)
{
    RoomClient& bob = Peer("Bob");
    // 'A' creates the room when it is missing; 'C' only joins one that exists; 'D' is already in it.
    Enter("foyer-a");
    OpenWorld(u'A');
    ASSERT_TRUE(Spawned());
    EXPECT_EQ(Network::Client().RoomName(), "foyer-a");
    // The area foyer-a has no limit entry, so the room is created with the default size.
    EXPECT_EQ(Network::Client().MaxPlayers(), AddressableManager::kDefaultPlayers);
    // The points in kWorld carry no SpawnArea, so arrivals stand on the point itself and the
    // tolerance only absorbs small drift.
    EXPECT_LT(DistanceTo("InstantiatePosition"), 0.01f);
    // Bob is connected but in no room yet, so the visitor is alone here.
    EXPECT_EQ(Network::Client().Players().size(), 1u);

    // The client is shared by all entries. It has to be fully disconnected before the next scene
    // opens, or it would still be in foyer-a.
    Network::Client().Disconnect();
    ASSERT_TRUE(StepUntil([] { return !Network::Client().IsConnected(); }));
    PlayerInfoClass::appStarted = true;
    // Bob has to create the room first, because order 'C' fails on a missing one. His presence
    // also accounts for the two players counted below.
    PeerEnters(bob, "foyer-c");
    Enter("foyer-c");
    OpenWorld(u'C');
    ASSERT_TRUE(Spawned());
    EXPECT_EQ(Network::Client().RoomName(), "foyer-c");
    EXPECT_EQ(Network::Client().Players().size(), 2u);

    // Already in the room: the scene spawns at once and joins nothing.
    Enter("foyer-c");
    // No Disconnect comes before this, so the client is still in foyer-c from the previous entry,
    // which is what 'D' relies on.
    OpenWorld(u'D');
    ASSERT_TRUE(Spawned());
    EXPECT_EQ(Network::Client().RoomName(), "foyer-c");
}

// With the flag off, RoomMaxPlayers would answer 3 for this area, so finding 20 shows that the
// dynamic room's size wins over the person limit.
TEST_F(WorldEntry, ADynamicRoomTakesTwentyWhateverTheAreaSays)
{
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::sceneLimitations = std::map<QString, Json>{{"studio-7", {{"personLimit", "3"}}}};
    PlayerInfoClass::oldSceneUniqueID = "hall1";
    Enter("studio-7");
    OpenWorld(u'A');
    ASSERT_TRUE(Spawned());
    EXPECT_EQ(Network::Client().MaxPlayers(), AddressableManager::kDynamicRoomPlayers);
    // Nobody arrives in a dynamic room through a gate.
    EXPECT_LT(DistanceTo("InstantiatePosition"), 0.01f);
    // The WorldEntry constructor does not set this static flag, so it is lowered here for the
    // tests that follow.
    PlayerInfoClass::isDynamicRoomSystemActivated = false;
}

TEST_F(WorldEntry, TheSpawnIsAtTheGateOfTheAreaLeftOrElseAtTheDefaultPoint)
{
    const struct {
        const char* what;
        const char* cameFrom;
        // When false, the visitor enters annex1, which scenesDataArray does not hold. There are
        // then no gates to search, even though hall1 is the area left.
        bool hasRecord;
        const char* point;
    } cases[] = {
        {"first entry", "", true, "InstantiatePosition"},
        {"back from the hall", "hall1", true, "InstantiatePosition_gate_hall"},
        {"from an area no gate leads to", "expo1", true, "InstantiatePosition"},
        {"into an area missing from the list", "hall1", false, "InstantiatePosition"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerInfoClass::oldSceneUniqueID = c.cameFrom;
        Enter(c.hasRecord ? "foyer1" : "annex1");
        PlayerInfoClass::appStarted = true;
        OpenWorld(u'A');
        ASSERT_TRUE(Spawned());
        EXPECT_LT(DistanceTo(c.point), 0.01f);
        // Each pass ends disconnected, so the next one joins its room afresh instead of finding
        // the client in the last room.
        Network::Client().Disconnect();
        ASSERT_TRUE(StepUntil([] { return !Network::Client().IsConnected(); }));
    }
}

// The text starts hidden and must be up 0.6 s after the load. The 4.2 s are counted from the spawn
// rather than from the load, so a slow join does not use them up.
TEST_F(WorldEntry, AGreetingShowsWhileTheAvatarIsMadeAndGoesAfterTheHubsDelay)
{
    OpenWorld(u'A');
    EXPECT_FALSE(Showing("SceneGreeterCanvas/SoonReadyText"));
    RunFor(0.6f);
    EXPECT_TRUE(Showing("SceneGreeterCanvas/SoonReadyText"));
    EXPECT_EQ(TextOn("SceneGreeterCanvas/SoonReadyText"), "Almost done, your avatar is being created...");
    ASSERT_TRUE(Spawned());
    RunFor(4.2f);
    EXPECT_FALSE(Showing("SceneGreeterCanvas"));
}

// The scene above switches the chat on, so a false value here can only come from the ban level.
TEST_F(WorldEntry, ABannedUserFindsTheChatOff)
{
    PlayerInfoClass::banLevel = 1;
    OpenWorld(u'A');
    ASSERT_TRUE(Spawned());
    EXPECT_FALSE(SceneController::Find()->sceneSettings->isChatSystemEnabled);
}

// The three failures arise at different points: order 'C' finds nothing in a room nobody made, 'A'
// meets a room that Bob fills alone, and the text "lots" gives no usable size, which stops the
// entry instead of falling back to 50.
TEST_F(WorldEntry, AnEntryThatCannotJoinEndsOnTheStartSceneSayingWhy)
{
    const struct {
        const char* what;
        char16_t order;
        const char* limit;
        bool roomFull;
        TextFieldTypes notice;
    } cases[] = {
        {"no such room", u'C', nullptr, false, TextFieldTypes::ConnectionError_Text},
        {"a full room", u'A', nullptr, true, TextFieldTypes::SocketRoomIsFull},
        {"an unusable limit", u'A', "lots", false, TextFieldTypes::ConnectionError_Text},
    };
    RoomClient& bob = Peer("Bob");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new area name in each pass keeps a room from an earlier pass, such as the one Bob
        // fills, out of the next case.
        const QString area = QString("area-%1").arg(++n);
        if (c.roomFull)
            PeerEnters(bob, area, 1);
        PlayerInfoClass::sceneLimitations.reset();
        if (c.limit)
            PlayerInfoClass::sceneLimitations = std::map<QString, Json>{{area, {{"personLimit", c.limit}}}};
        // The pass before ended with appStarted lowered, as EndsOnTheStartSceneSaying checks, and
        // the error flag is static too. Both go back so that each pass starts alike.
        PlayerInfoClass::appStarted = true;
        PlayerInfoClass::connectionErrorState = false;
        Enter(area);
        OpenWorld(c.order);
        EndsOnTheStartSceneSaying(c.notice);
        EXPECT_FALSE(LocalPlayer());
    }
}

TEST_F(WorldEntry, ALostLinkEndsOnTheStartSceneWithoutTryingAgainAndAgain)
{
    OpenWorld(u'A');
    ASSERT_TRUE(Spawned());
    // The service stays down, so a client that kept re-entering would have to show it during the
    // four seconds watched below. The fixture's destructor calls Stop once more, so Stop must
    // accept a service already stopped.
    service.Stop();
    EndsOnTheStartSceneSaying(TextFieldTypes::ConnectionError_Text);
}

TEST_F(WorldEntry, AGateStoresTheTargetAndEndsTheVisit)
{
    OpenWorld(u'A');
    ASSERT_TRUE(Spawned());
    const GameObject player = LocalPlayer();
    // Gates are not armed at once: one who arrives inside a gate stays.
    player.Get<CharacterBody>()->Teleport(GameObject::Find("gate_hall").Position());
    RunFor(0.5f);
    EXPECT_TRUE(Network::Client().InRoom());
    // Stepping out first makes the next teleport a new entry into the trigger, and the second that
    // follows gives the gates time to arm.
    player.Get<CharacterBody>()->Teleport(GameObject::Find("InstantiatePosition").Position());
    RunFor(1);
    player.Get<CharacterBody>()->Teleport(GameObject::Find("gate_hall").Position());
    ASSERT_TRUE(StepUntil([] { return !Network::Client().IsConnected(); }));
    // The fields are read once the link is down, so the gate must have stored them by then.
    // gate_hall lists hall1, whose sceneCompanionName becomes sceneName, and the area being left
    // moves to oldSceneUniqueID.
    EXPECT_EQ(PlayerInfoClass::roomID, "hall1");
    EXPECT_EQ(PlayerInfoClass::sceneName, "Hall");
    EXPECT_EQ(PlayerInfoClass::oldSceneUniqueID, "foyer1");
}

TEST_F(WorldEntry, AGateWithoutAnEntryLeadsToTheMainFoyerUnlessOneIsThere)
{
    PlayerInfoClass::mainFoyerRoomID = "foyer1";
    PlayerInfoClass::mainFoyerSceneName = "Foyer";
    Enter("hall1");
    OpenWorld(u'A');
    ASSERT_TRUE(Spawned());
    // Calling PassGate directly needs neither a collider of that name in the scene nor a wait
    // until gates are armed.
    GateTraveller& gates = *LocalPlayer().Get<GateTraveller>();
    // Without a main foyer the initial area stands in; the visitor is already there, so nothing happens.
    PlayerInfoClass::mainFoyerRoomID = " ";
    PlayerInfoClass::initalSceneRoomID = "hall1";
    PlayerInfoClass::initalSceneSceneName = "Hall";
    // The record of hall1 lists only gate_foyer, so this gate has no entry. The main foyer's id is
    // just a space and counts as missing, which leaves hall1, the area the visitor is in.
    gates.PassGate("gate_nowhere");
    RunFor(0.5f);
    EXPECT_TRUE(Network::Client().InRoom());

    // Now the fallback is foyer1, which differs from the current hall1, so the same gate ends the
    // visit.
    PlayerInfoClass::mainFoyerRoomID = "foyer1";
    gates.PassGate("gate_nowhere");
    ASSERT_TRUE(StepUntil([] { return !Network::Client().IsConnected(); }));
    EXPECT_EQ(PlayerInfoClass::roomID, "foyer1");
    EXPECT_EQ(PlayerInfoClass::oldSceneUniqueID, "hall1");
}

TEST_F(WorldEntry, AGateToSeveralAreasOffersTheChoiceAndTravelsToTheOneChosen)
{
    // The constructor has filled the optional, so it can be dereferenced. The changes must come
    // before the gate is passed.
    auto& scenes = *PlayerInfoClass::scenesDataArray;
    // Two targets turn the gate into a choice. No record exists for annex9, which provides the
    // missing-area case.
    scenes["foyer1"]["gateConnections"]["gate_rooms"] = {"hall1", "annex9"};
    // Both name fields hold the same text, so the expected label does not depend on which of them
    // is read.
    scenes["hall1"]["pseudoSceneName"] = "Great Hall";
    scenes["hall1"]["pseudoSceneNameENG"] = "Great Hall";
    OpenWorld(u'A');
    ASSERT_TRUE(Spawned());
    GateTraveller& gates = *LocalPlayer().Get<GateTraveller>();

    gates.PassGate("gate_rooms");
    ASSERT_TRUE(StepUntil([] { return User::Find("AreaInstanceSelector/BTN_Area_annex9"); }));
    ASSERT_TRUE(Showing("AreaInstanceSelector/BTN_Area_hall1"));
    // The user count could not be had, so the name stands alone; an area missing from the list shows its id.
    EXPECT_EQ(Find("AreaInstanceSelector/BTN_Area_hall1").Property("text").toString(), "Great Hall");
    EXPECT_EQ(Find("AreaInstanceSelector/BTN_Area_annex9").Property("text").toString(), "annex9");
    // The flag is up while the choice is open and must drop on closing, or the gates would stay
    // held.
    EXPECT_TRUE(gates.instancePopupOn);

    // Choosing the missing area says so and stays; closing the choice arms the gates again.
    Click("AreaInstanceSelector/BTN_Area_annex9");
    EXPECT_TRUE(StepUntil([] { return User::Find("Toast"); }));
    RunFor(0.5f);
    EXPECT_TRUE(Network::Client().InRoom());
    Click("AreaInstanceSelector/BTN_CloseAreaChoice");
    Step();
    EXPECT_FALSE(Showing("AreaInstanceSelector"));
    EXPECT_FALSE(gates.instancePopupOn);

    // Opening the choice a second time shows that closing it really released the gate.
    gates.PassGate("gate_rooms");
    ASSERT_TRUE(StepUntil([] { return User::Find("AreaInstanceSelector/BTN_Area_hall1"); }));
    Click("AreaInstanceSelector/BTN_Area_hall1");
    ASSERT_TRUE(StepUntil([] { return !Network::Client().IsConnected(); }));
    EXPECT_EQ(PlayerInfoClass::roomID, "hall1");
    EXPECT_EQ(PlayerInfoClass::oldSceneUniqueID, "foyer1");
}

TEST_F(WorldEntry, TravelThroughAGateAndBackLandsAtTheGateThatLeadsBack)
{
    ContentServer content;
    ExampleGlobals::contentCatalogueURL = content.CatalogueURL();
    // A client trusts one more certificate, so the rooms move onto the content service's.
    const QString contentCertificate = content.CertificateFile();
    // The service has to stop before it can start with another certificate. Starting on port 0
    // again may give a different port, so the URL is rebuilt as well.
    service.Stop();
    ASSERT_TRUE(service.Start(0, contentCertificate, QFileInfo(contentCertificate).dir().filePath("key.pem")));
    ExampleGlobals::roomServiceURL = QString("wss://127.0.0.1:%1/").arg(service.Port());
    Tls::Trust(contentCertificate);
    PlayerInfoClass::appStarted = false;
    Open();
    FindComponent<Launcher>()->Connect();

    // Waits for the scene, the player and its GateTraveller together, since the name can match
    // before the player is ready to pass a gate.
    const auto arrivesIn = [&](const char* scene) {
        return StepUntil([&] {
            const GameObject player = LocalPlayer();
            return Scenes::ActiveName() == scene && player && player.Get<GateTraveller>();
        });
    };
    const auto walkInto = [&](const char* gate) {
        // Gates arm a moment after the player appears.
        RunFor(1.5f);
        // The player and the gate are looked up in the current scene, so arrivesIn has to succeed
        // first.
        LocalPlayer().Get<CharacterBody>()->Teleport(GameObject::Find(gate).Position());
    };
    // Arrivals spread over the patch of floor around each point: 6 by 1.5 m at the default one, 2.4 by 0.8 m at a gate.
    ASSERT_TRUE(arrivesIn("Foyer"));
    // The farthest corner of the patch is 3 by 0.75 m from its middle, about 3.09 m away, so 3.1
    // takes in the whole patch.
    EXPECT_LT(DistanceTo("InstantiatePosition"), 3.1f);
    walkInto("gate_hall");
    ASSERT_TRUE(arrivesIn("ConferenceHall"));
    EXPECT_EQ(PlayerInfoClass::sceneUniqueID, "hall1");
    EXPECT_EQ(PlayerInfoClass::oldSceneUniqueID, "foyer1");
    // Half of the gate patch is 1.2 by 0.4 m, which puts its corners about 1.26 m out, within the
    // 1.4 allowed.
    EXPECT_LT(DistanceTo("InstantiatePosition_gate_foyer"), 1.4f);
    walkInto("gate_foyer");
    ASSERT_TRUE(arrivesIn("Foyer"));
    EXPECT_EQ(PlayerInfoClass::oldSceneUniqueID, "hall1");
    EXPECT_LT(DistanceTo("InstantiatePosition_gate_hall"), 1.4f);
}

// The limit is bracketed from both sides: nothing may show after 170 s, and 11 s more make 181,
// just past the 180 of three minutes.
TEST_F(WorldEntry, ALoadThatHangsForThreeMinutesReturnsToTheStartScene)
{
    PlayerInfoClass::appStarted = false;
    Open();
    // A download that shows its bar and then stalls.
    PlayerInfoClass::appStarted = true;
    // Showing the bar by hand stands in for a real download. No progress ever follows, so only the
    // time limit can end the wait.
    Find("LauncherLoadingBar").SetActive(true);
    RunFor(170);
    EXPECT_FALSE(Showing("ConnectionErrorPanel"));
    RunFor(11);
    EndsOnTheStartSceneSaying(TextFieldTypes::ConnectionError_Text);
}

// A spawn area needs neither a service nor a signed-in visitor, so the plain scene fixture is
// enough.
class SpawnAreas : public SceneTest { };

TEST_F(SpawnAreas, SpreadArrivalsOverTheirPatchFacingTheWayThePointFaces)
{
    // A patch 4 m across and 1 m deep, on a point turned a quarter, so its width runs along Z.
    ASSERT_TRUE(LoadQml(R"(
        Node {
            objectName: "Point"
            position: Qt.vector3d(2, 0, 5)
            eulerRotation.y: 90
            SpawnArea { width: 4; depth: 1 }
        })"));
    const GameObject point = Find("Point");
    const Ref<SpawnArea> area = point.Get<SpawnArea>();
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        const Pose arrival = area->Arrival();
        const QVector3D offset = arrival.position - point.Position();
        // The limits are half the patch, 4 / 2 along Z and 1 / 2 along X, plus a millimetre for
        // rounding.
        EXPECT_LE(std::abs(offset.z()), 2.001f);
        EXPECT_LE(std::abs(offset.x()), 0.501f);
        EXPECT_NEAR(offset.y(), 0, 1e-4);
        // A quaternion and its negation describe the same rotation, so either sign is accepted.
        EXPECT_TRUE(qFuzzyCompare(arrival.rotation, point.Rotation())
                    || qFuzzyCompare(-arrival.rotation, point.Rotation()));
        // The bounds above would also hold if every arrival stood on the point itself, so the
        // widest offset is kept to show a real spread.
        widest = std::max(widest, std::abs(offset.z()));
    }
    EXPECT_GT(widest, 1.0f) << "arrivals spread, rather than stand on one spot";
}

// Normalising lowers the letters and turns spaces into hyphens, so "My Room 2" becomes
// "my-room-2". It neither shortens nor drops anything: an underscore, a ç or a 21st character
// survives and is turned down by IsValid. An empty name passes, so a caller that needs one must
// check for that itself.
TEST(DynamicRoomNames, AreLowerCasedByAsciiRulesAndKeptShort)
{
    const struct {
        const char* typed;
        const char* normalised;
        bool valid;
    } cases[] = {
        {"My Room 2", "my-room-2", true},
        // Whatever the device's language, a capital I is a plain i.
        {"IZMIR", "izmir", true},
        {"", "", true},
        {"my_room", "my_room", false},
        {"çay", "çay", false},
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst", true},
        {"abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString normalised = DynamicRoomName::Normalised(QString::fromUtf8(c.typed));
        EXPECT_EQ(normalised, QString::fromUtf8(c.normalised));
        EXPECT_EQ(DynamicRoomName::IsValid(normalised), c.valid);
    }
}

// Creation is tried three times: with an untouched field, with a name the portal says is taken,
// and with the same name accepted. Only the last may set dynamicRoomName.
TEST_F(WorldEntry, AMemberMakesARoomOnAPrototypeInTheirOwnName)
{
    auto& scenes = *PlayerInfoClass::scenesDataArray;
    scenes["foyer1"]["gateConnections"]["gate_rooms"] = {"hall1", "annex9"};
    // Matches the roomSceneIndex in the scripted room reply, and the same value is expected in the
    // creation request.
    scenes["hall1"]["sceneIndex"] = "1";
    // The address, token and world name come back below in the form and the Authorization header,
    // which shows that the request is built from the session.
    PlayerInfoClass::email = "ada@example.com";
    PlayerInfoClass::token = kToken;
    PlayerInfoClass::worldName = "live";
    // Both replies are scripted before the scene opens, so they are ready whenever the client
    // asks.
    server.Script("/dynamicroom/getDynamicRoomSettings", 200,
                  R"({"ver":"3","durationMinutes":"45","maxUserCount":"20"})");
    server.Script("/dynamicroom/getDynamicRoom", 200, R"({"connectedWorldName":"live","roomSceneIndex":"1"})");
    OpenWorld(u'A');
    ASSERT_TRUE(Spawned());
    GateTraveller& gates = *LocalPlayer().Get<GateTraveller>();
    gates.PassGate("gate_rooms");
    ASSERT_TRUE(StepUntil([] { return User::Find("AreaInstanceSelector/DynamicRoomBar"); }));

    // The flag starts set, so an untouched field is refused without asking the portal.
    Click("AreaInstanceSelector/BTN_CreateDynamicRoom");
    EXPECT_TRUE(Showing("DynamicRoomResult"));
    EXPECT_TRUE(server.To("/dynamicroom/createDynamicRoom").empty());
    Click("DynamicRoomResult/BTN_DynamicRoomResultOK");

    InputField field(Find("AreaInstanceSelector/DynamicRoomName"));
    // The field normalises what is put into it, so the visitor sees the name that will be sent
    // rather than the one typed.
    field.SetText("My Room");
    EXPECT_EQ(field.Text(), "my-room");

    server.Script("/dynamicroom/createDynamicRoom", 200, R"("already-exists")");
    Click("AreaInstanceSelector/BTN_CreateDynamicRoom");
    ASSERT_TRUE(StepUntil([] { return User::Find("DynamicRoomResult"); }));
    // Waits until the button takes clicks again, so that the second attempt below is not lost on a
    // disabled button.
    EXPECT_TRUE(StepUntil([&] { return Interactable("AreaInstanceSelector/BTN_CreateDynamicRoom"); }));
    const auto asked = server.To("/dynamicroom/createDynamicRoom");
    // Exactly one request also confirms that the untouched attempt sent none, and it guards the
    // access to the first element.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].form, (Http::Fields{{"roomName", "my-room"},
                                           {"connectedWorldName", "live"},
                                           {"roomOwnerEmail", "ada@example.com"},
                                           {"isPrivate", "private"},
                                           {"roomSceneIndex", "1"}}));
    EXPECT_EQ(asked[0].Header("Authorization"), QString("Bearer ") + kToken);

    // The new answer must be in place before the click that asks for it.
    server.Script("/dynamicroom/createDynamicRoom", 200, R"("created")");
    Click("DynamicRoomResult/BTN_DynamicRoomResultOK");
    Click("AreaInstanceSelector/BTN_CreateDynamicRoom");
    // The test's bare player has no interface, so the move itself is left to the room panel's own checks.
    ASSERT_TRUE(StepUntil([] { return PlayerInfoClass::dynamicRoomName == "my-room"; }));
    EXPECT_TRUE(Showing("DynamicRoomResult"));
    // While this static flag is up, RoomMaxPlayers answers 20 for any area, so it must not reach
    // later tests.
    PlayerInfoClass::isDynamicRoomSystemActivated = false;
}
