#pragma once

#include "client/world/scene/SceneSettings.h"
#include "net/rooms/NetworkBehaviour.h"

#include <QPointer>

class PlayerManager;

/// The one conductor of a world scene, on the object named "SceneController". It owns the scene's settings,
/// readies the device for the visit, spawns the local player at the spawn point of the gate the user came through,
/// and returns to the start scene whenever the room is left, for whatever reason. Other components reach the
/// settings, the local player's cameras and its hub through it. It lives and dies with its scene.
///
/// Spawn points are scene objects: "InstantiatePosition" (the default, which every world scene has) and
/// "InstantiatePosition_" followed by a gate's name, where someone who arrives through that gate appears. A point with
/// a `SpawnArea` spreads its arrivals over a patch of floor around it.
class SceneController : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SceneSettings, sceneSettings)
    SCENE_OPTIONAL_OBJECT(GameObject, speakingAreaMaster)
    SCENE_OPTIONAL_OBJECT(GameObject, allSilentModeCollider)
    SCENE_OPTIONAL_OBJECT(GameObject, workshopModeCollider)
    /// The template of the networked player, copied in every client of the room.
    SCENE_VALUE(QString, playerTemplate, "CharacterPrefab")

public:
    static inline const QString kDefaultSpawnPoint = "InstantiatePosition";
    static inline const QString kGateSpawnPrefix = "InstantiatePosition_";

    /// The controller of the active world scene, or null outside one.
    static SceneController* Find();

    // Set by the local player's control when it starts; null until then.
    GameObject playerCamera;
    GameObject firstPersonCamera;
    GameObject freeCamera;
    GameObject selfieCamera;
    /// The local participant's hub, once spawned.
    Ref<PlayerManager> localPlayerManager;

    // The spawn
    /// Spawns the local player once the room is joined.
    void InstantiationOperations();
    /// Chooses the spawn point from the gate that leads back to the area the user came from.
    void SmartGateSystem();
    /// Creates the player, for every client of the room, at the spawn point `name` or else at the default point.
    void InstantiatePlayer(const QString& name);
    /// The local player's object once spawned.
    GameObject LocalPlayer() const { return localPlayer; }

    // For interface buttons
    /// Leaving the room ends the visit and returns to the start scene.
    Q_INVOKABLE void LeaveRoom();
    Q_INVOKABLE void QuitApplication();

private:
    void OnStart() override;
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const RoomPlayer& player) override;
    void OnPlayerLeftRoom(const RoomPlayer& player) override;

    // The leave, once the room is left: the voice channel, then the voice layer, then back to the start scene.
    Routine DisconnectApp();
    Routine DestroyAgora();
    Routine ChangeScene();

    GameObject localPlayer;
};
