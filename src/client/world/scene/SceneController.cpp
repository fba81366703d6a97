#include "client/world/scene/SceneController.h"

#include "client/stage/voice/AgoraManager.h"
#include "client/startup/config/Deployment.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/gates/GateTraveller.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SpawnArea.h"
#include "client/world/scene/SpawnPoint.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "net/rooms/Network.h"

namespace {

constexpr int kFrameRate = 60;
constexpr int kAutomatedFrameRate = 4;
constexpr float kChangeSceneSeconds = 1;

} // namespace

SceneController* SceneController::Find()
{
    const GameObject holder = GameObject::Find("SceneController");
    return holder ? holder.Get<SceneController>().get() : nullptr;
}

void SceneController::OnStart()
{
    if (sceneSettings->isAudianceModeEnabled && speakingAreaMaster)
        speakingAreaMaster.SetActive(true);
    if (sceneSettings->isAllSilentModeEnabled && allSilentModeCollider)
        allSilentModeCollider.SetActive(true);
    if (sceneSettings->isWorkshopPresentationModeEnabled && workshopModeCollider)
        workshopModeCollider.SetActive(true);

    if (PlayerInfoClass::banLevel > 0)
        sceneSettings->isChatSystemEnabled = false;

    const RoomClient& client = Network::Client();
    if (client.IsConnected() || client.CurrentState() == RoomClient::State::Connecting) {
        Engine::Current().SetTargetFrameRate(PlayerInfoClass::isBot ? kAutomatedFrameRate : kFrameRate);
        return;
    }
    // A scene opened to be looked at, with no entry under way, stays.
    if (PlayerInfoClass::photonOrder == u'?')
        return;
    Log::Warning("A world scene opened without a room connection: back to the start scene");
    Scenes::LoadStart();
}

void SceneController::InstantiationOperations()
{
    Log::Info(QString("We are Instantiating LocalPlayer from %1").arg(Scenes::ActiveName()));
    SmartGateSystem();
}

void SceneController::SmartGateSystem()
{
    const QString cameFrom = PlayerInfoClass::oldSceneUniqueID;
    if (cameFrom.isEmpty() || PlayerInfoClass::isDynamicRoomSystemActivated) {
        InstantiatePlayer(kDefaultSpawnPoint);
        return;
    }
    Log::Info("Current scene : " + PlayerInfoClass::sceneUniqueID);
    Log::Info("Old Scene : " + cameFrom);
    const Json* record = PlayerInfoClass::SceneRecord(PlayerInfoClass::sceneUniqueID);
    if (!record) {
        // An area missing from the world's list still lets its visitor in, at the default point.
        Log::Warning("Area " + PlayerInfoClass::sceneUniqueID + " is not in the world's scene list");
        InstantiatePlayer(kDefaultSpawnPoint);
        return;
    }
    InstantiatePlayer(GateSpawnPoint(Member(*record, "gateConnections"), cameFrom));
}

void SceneController::InstantiatePlayer(const QString& name)
{
    GameObject point = GameObject::Find(name);
    if (!point) {
        point = GameObject::Find(kDefaultSpawnPoint);
        if (!point)
            Log::Error(
                "At least 'InstantiatePosition' spawn point object must be exist to spawn user in default point!");
    }
    if (!point) {
        Log::Error("No spawn point found!");
        return;
    }
    Log::Info("<color=magenta>Target gate point : " + point.Name() + "</color>");
    const Ref<SpawnArea> area = point.Get<SpawnArea>();
    // A headset player's object says so at its creation, so that every client sets up its rig.
    const Value data = Deployment::form == Deployment::Form::Headset ? Value(PlayerManager::kHeadsetMark) : Value();
    localPlayer = Network::Instantiate(playerTemplate, area ? area->Arrival() : point.WorldPose(), 0, data);
    if (!localPlayer) {
        Log::Error("The player template " + playerTemplate + " could not be created in the room");
        return;
    }
    localPlayerManager = localPlayer.Get<PlayerManager>();
    if (!localPlayer.Get<GateTraveller>())
        localPlayer.Add<GateTraveller>();
}

void SceneController::OnLeftRoom()
{
    StartRoutine(DisconnectApp());
}

Routine SceneController::DisconnectApp()
{
    if (AgoraManager* voice = AgoraManager::Find())
        voice->DisconnectChannel();
    co_await StartRoutine(DestroyAgora());
}

Routine SceneController::DestroyAgora()
{
    if (AgoraManager* voice = AgoraManager::Find())
        voice->DestroyAgora();
    co_await StartRoutine(ChangeScene());
}

Routine SceneController::ChangeScene()
{
    co_await Seconds(kChangeSceneSeconds);
    Scenes::LoadStart();
}

void SceneController::OnPlayerEnteredRoom(const RoomPlayer& player)
{
    Log::Info("OnPlayerEnteredRoom() " + player.nickname);
    if (Network::Client().IsMasterClient())
        Log::Info(QString("OnPlayerEnteredRoom IsMasterClient %1").arg("true"));
}

void SceneController::OnPlayerLeftRoom(const RoomPlayer& player)
{
    Log::Info("OnPlayerLeftRoom() " + player.nickname);
}

void SceneController::LeaveRoom()
{
    Network::Client().LeaveRoom();
}

void SceneController::QuitApplication()
{
    Device::Current().Quit();
}
