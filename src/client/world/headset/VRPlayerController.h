#pragma once

#include "engine/scene/Component.h"

class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The headset rig of a player object: the avatar stands under the position calibrator, which follows the tracked
/// head around the room while standing and holds the seat's pose while seated; the left thumbstick turns the whole
/// rig in snap turns of 45 degrees, one per push or one every 0.6 s while held.
///
/// Active on the player objects of headset sessions (`PlayerManager::isVRPlayer`); the hub switches the rig root
/// (`ThirdPersonControllerScript::cameraRigVR`) on for them. Every copy places the avatar under the calibrator once
/// it is built; only the local copy tracks and turns. The tracking comes from the rig's `HeadsetPoseSource`.
///
/// Use: put it on the rig root of the player template with its anchors; to know where the headset player looks, read
/// `vrCamera`; to know what its pointer clicks, see `ThirdPersonControllerScript::RayCaster`.
class VRPlayerController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PlayerManager, playerManager)
    SCENE_OBJECT(GameObject, trackingSpace)
    SCENE_OBJECT(GameObject, positionCalibrator)
    SCENE_OBJECT(GameObject, vrCamera)
    /// Where a seated avatar sits, relative to the seat; the calibrator takes its local pose while seated.
    SCENE_OBJECT(GameObject, sittingAvatarPos)
    /// The node that snap turns rotate.
    SCENE_OBJECT(GameObject, cameraRig)
    /// Where the head camera rests while seated and while standing.
    SCENE_OPTIONAL_OBJECT(GameObject, sittingCameraPos)
    SCENE_OPTIONAL_OBJECT(GameObject, standCameraPos)
    /// The name plate, which moves under the avatar so that it follows the calibrator.
    SCENE_OPTIONAL_OBJECT(GameObject, nameCanvasParent)
    /// The menu that the local wearer holds, made from its template under `menuParent` (the left hand).
    SCENE_VALUE(QString, menuTemplate, "HeadsetMenu")
    SCENE_OPTIONAL_OBJECT(GameObject, menuParent)

public:
    static constexpr float kSnapDegrees = 45.0f;
    static constexpr float kSnapCoolDown = 0.6f;
    /// How far the thumbstick must be pushed to turn.
    static constexpr float kStickPush = 0.5f;
    /// The avatar stands this far ahead of the calibrator, so that the head camera sits just behind its eyes.
    static constexpr float kAvatarAhead = 0.015f;

    /// Whether this copy of the client runs as a headset session.
    static bool HeadsetSession();

    bool vrAvatarLoaded = false;
    /// The wearer's menu; null on other players' copies.
    GameObject menu;
    /// A snap turn is cooling down.
    bool rotateOff = false;
    float rotateTimer = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void PlaceAvatar();
    void Calibrate();
    void SnapTurn();
    bool IsLocal() const;
};
