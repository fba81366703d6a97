#pragma once

#include "engine/scene/Component.h"

class PlayerManager;
class ThirdPersonControllerScript;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("client/world/control/ThirdPersonControllerScript.h")

/// Looks around through the zoom camera while the look button ("FreeLook", the right mouse button) is held: standing,
/// from the avatar's eyes without drawing its own face; seated, from the seat; in the presentation views of a hall,
/// turning from the view's anchor. Letting go while standing returns to the follow camera.
///
/// Only the local player's copy is enabled; the controller enables it when the local player starts and hands it
/// the rig. Nothing happens while the drawing system is active or the free camera flies.
class CameraLookScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(ThirdPersonControllerScript, thirdPersonControllerScript)
    SCENE_OPTIONAL_REF(PlayerManager, playerManager)
    SCENE_VALUE(float, sensitivity, 5.0f)
    SCENE_VALUE(float, maxYAngle, 80.0f)

public:
    static constexpr auto kLookButton = "FreeLook";
    static constexpr auto kFaceLayerName = "FaceCamLayer";

    /// A named input axis of this frame: "Mouse X" and "Mouse Y" are the mouse's travel, positive right and up.
    static float Axis(const QString& name);
    /// A named button: "FreeLook" is the right mouse button, except where it went down over the interface.
    static bool Button(const QString& name);
    static bool ButtonDown(const QString& name);
    static bool ButtonUp(const QString& name);

    /// Takes the zoom camera and its anchors from the controller.
    void TakeRig();

    GameObject zoomCamera;
    GameObject thirdPersonCameraPos;
    GameObject firstPersonCameraPos;
    GameObject presentationCameraPos;
    GameObject presentationWideCameraPos;
    /// The look angles in degrees: x the yaw, y the pitch.
    QVector2D currentRotation;

private:
    void OnFrame() override;
    /// The look from a presentation or stage anchor; true when it ran.
    bool PresentationLook(bool held, bool released);
    void NormalLook(bool held, bool released);
    /// The scene's sensitivity scaled by the player's.
    float LookSensitivity() const;
    void SetCollider(bool on);
    void SetFaceDrawn(bool drawn);
};
