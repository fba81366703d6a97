/*
 * Runs a world scene against two local servers, one for the backend channel and one for rooms, and
 * checks what the spawned player takes from them. The constructor joins the process-wide network
 * client to a room; Spawn then loads the scene, waits for the channel and has the scene controller
 * create the player. Spawn must come first in a test, because hub is empty until then. Session
 * data sits in static fields of PlayerInfoClass, which the teleport test reads back as its result.
 */
#include "services/rooms/RoomService.h"
#include "support/SceneTest.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/channel/WebSocketClient.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneController.h"
#include "engine/device/Preferences.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"
#include "support/ChannelServer.h"

#include <QDir>
#include <QFileInfo>

/// A world scene of the given kind and voice system, with the backend channel, in the room "hall"; the scene
/// controller spawns the local player. The room service shares the channel's certificate, which the deployment trusts.
class PlayerInWorld : public SceneTest {
public:
    PlayerInWorld()
    {
        Deploy(server.Deployment());
        Preferences::SetInt("AppFirstTimeOpen", 1);
        PlayerInfoClass::worldName = "live";
        PlayerInfoClass::sceneUniqueID = "hall";
        PlayerInfoClass::scenesDataArray = std::map<QString, Json>{{"hall", Json{{"sceneCompanionName", "Hall"}}},
                                                                   {"expo", Json{{"sceneCompanionName", "Expo"}}}};
        // The private key is looked up beside the certificate: a certificate in /tmp/x gives
        // /tmp/x/key.pem.
        const QString key = QFileInfo(server.Certificate()).dir().filePath("key.pem");
        // Port 0 lets the system pick a free port, so the address below asks rooms.Port() for the
        // real one. A constructor cannot use the ASSERT macros, so a failed start throws and the
        // test body does not run.
        if (!rooms.Start(0, server.Certificate(), key))
            throw std::runtime_error(rooms.Error().toStdString());
        Network::Client().Connect(
            {QUrl(QString("wss://127.0.0.1:%1/").arg(rooms.Port())), "quorlin", "0.1", "ann-id", "ann"});
        EXPECT_TRUE(StepUntil([] { return Network::Client().IsConnected(); }));
        Network::Client().JoinOrCreateRoom("hall", 0);
        EXPECT_TRUE(StepUntil([] { return Network::Client().InRoom(); }));
    }

    ~PlayerInWorld() override { rooms.Stop(); }

    void Spawn(const QString& kind, const QString& voice)
    {
        ASSERT_TRUE(LoadQml(QString(R"(
            QORWebSocketClient { }
            Node {
                objectName: "SceneController"
                SceneController { sceneSettings: settings }
                SceneSettings { id: settings; scene: SceneSettings.%1; voiceSystem: SceneSettings.%2 }
                CoroutineQueueActive { }
            }
            Node { objectName: "InstantiatePosition"; z: -3 }
            Node { objectName: "Floor"; y: -0.5; BoxCollider { size: Qt.vector3d(40, 1, 40) } }
        )")
                                .arg(kind, voice)));
        ASSERT_TRUE(StepUntil([] { return WebSocketClient::isConnected; }));
        SceneController::Find()->InstantiationOperations();
        // The player counts as spawned once it has a photonView as well, so tests can use both
        // without a null check.
        ASSERT_TRUE(StepUntil([this] {
            hub = SceneController::Find()->localPlayerManager;
            return hub && hub->photonView;
        }));
    }

    /// The microphone states that the backend heard, in order.
    QStringList MicStatuses() const
    {
        QStringList statuses;
        for (const Json& message : server.Messages())
            if (TextOf(message, "operationCode") == "BindMicStatus")
                statuses.append(TextOf(Member(message, "operationExtra"), "micStatus"));
        return statuses;
    }

    ChannelServer server;
    RoomService rooms;
    Ref<PlayerManager> hub;
};

TEST_F(PlayerInWorld, TheSpawnedHubTakesTheScenesRecordAndIsTheChannelsPlayer)
{
    Spawn("ICOSPHERE", "Null");
    // InstantiatePosition lies at z = -3 in QML, which is z = 3 here.
    EXPECT_LT(hub->Object().Position().distanceToPoint({0, 0, 3}), 0.01f);
    EXPECT_EQ(hub->audio3dMeter, 0) << "a dome starts in 2D voice";
    EXPECT_EQ(WebSocketClient::playerManager.data(), hub.get());
    EXPECT_EQ(hub->sceneSettings.data(), SceneController::Find()->sceneSettings.get());
}

TEST_F(PlayerInWorld, TheBackendsTeleportMovesThePlayerToAKnownRoomOnly)
{
    Spawn("FUAYE", "Null");
    EXPECT_EQ(hub->audio3dMeter, 1);
    // The unknown room comes first: after 20 steps the client must still be in its room. In the
    // other order there would be no room left to stay in.
    server.SendOperation("teleportCustom", "nowhere");
    Step(20);
    EXPECT_TRUE(Network::Client().InRoom());
    server.SendOperation("teleportCustom", "expo");
    ASSERT_TRUE(StepUntil([] { return !Network::Client().InRoom(); }));
    EXPECT_EQ(PlayerInfoClass::roomID, "expo");
    EXPECT_EQ(PlayerInfoClass::sceneName, "Expo");
    EXPECT_EQ(PlayerInfoClass::oldSceneUniqueID, "hall");
}
