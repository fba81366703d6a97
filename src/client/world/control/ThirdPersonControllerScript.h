#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include "engine/physics/Physics.h"

#include <optional>

class Animator;
class AnimatorView;
class CameraLookScript;
class HeadsetPoseSource;
class NetworkView;
class PlayerManager;
Q_MOC_INCLUDE("engine/animation/Animator.h")
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("client/world/control/CameraLookScript.h")
Q_MOC_INCLUDE("client/world/headset/HeadsetPoseSource.h")

/// Lets the local visitor walk and turn the avatar with the keys and with a press-and-drag control, and walks
/// automated visitors at random. It drives the avatar's movement parameters, which the player's animator view carries
/// to the other clients. Only the local copy acts: a remote copy disables itself when it starts.
///
/// The movement stays inert until the hub hands over the avatar's animator. `uiPanelParent` may be null: drags then
/// run without indicators.
class ThirdPersonControllerScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Templates of the drag indicators: the press point, the pointer, and the line between them.
    SCENE_VALUE(QString, originPointTemplate, "DragOriginIndicator")
    SCENE_VALUE(QString, arrowTemplate, "DragArrowIndicator")
    SCENE_VALUE(QString, lineTemplate, "DragLineIndicator")
    SCENE_OPTIONAL_OBJECT(GameObject, uiPanelParent)
    /// The camera that follows the local player from behind; remote copies leave theirs off.
    SCENE_OPTIONAL_OBJECT(GameObject, thirdPersonCamera)
    // The camera rig. The zoom camera serves first-person looking and the presentation views; it rests at the
    // third-person camera's place when unused. The presentation anchors are found in the scene by name.
    /// The player's interface root, which staff can hide for a clean picture.
    SCENE_OPTIONAL_OBJECT(GameObject, uiParent)
    SCENE_OPTIONAL_OBJECT(GameObject, zoomCamera)
    SCENE_OPTIONAL_OBJECT(GameObject, firstPersonCameraPos)
    SCENE_OPTIONAL_OBJECT(GameObject, freeCamera)
    SCENE_OPTIONAL_OBJECT(GameObject, selfieCamera)
    /// Where the zoom camera rests (behind the avatar, where the follow camera is) and where it sits for the seated
    /// view; without them it rests where the template put it.
    SCENE_OPTIONAL_OBJECT(GameObject, thirdPersonCameraPos)
    SCENE_OPTIONAL_OBJECT(GameObject, sittingCameraPos)
    /// The follow camera's settings object, shown when the local player starts.
    SCENE_OPTIONAL_OBJECT(GameObject, thirdPersonCameraSettings)
    SCENE_OPTIONAL_OBJECT(GameObject, selfieCameraPos)
    SCENE_OPTIONAL_OBJECT(GameObject, selfieCameraRNT)
    /// The mouse look; enabled only on the local player.
    SCENE_OPTIONAL_REF(CameraLookScript, cameraLookScript)
    SCENE_VALUE(float, sensitivity, 5.0f)
    SCENE_VALUE(float, maxYAngle, 80.0f)
    // The headset pointer (HeadsetPointer.cpp): a ray from `raycasterGO` along its forward axis, against the layer
    // "VrRaycastObj"; the right index trigger clicks what it hits. Any of the objects may be left out.
    /// The headset rig's root, shown only for headset players.
    SCENE_OPTIONAL_OBJECT(GameObject, cameraRigVR)
    SCENE_OPTIONAL_OBJECT(GameObject, raycasterGO)
    /// Shown where the ray hits, hidden while it hits nothing.
    SCENE_OPTIONAL_OBJECT(GameObject, endPointSphere)
    /// The beam from the pointer to the hit; the pointer sets its "length" in metres.
    SCENE_OPTIONAL_OBJECT(GameObject, lineRenderer)
    /// The left controller's mesh, whose blend shapes pulse with an emoticon.
    SCENE_OPTIONAL_OBJECT(GameObject, vrLeftControllerMesh)
    /// Tells when the index trigger is pulled.
    SCENE_OPTIONAL_REF(HeadsetPoseSource, clickDetector)
    SCENE_VALUE(float, rayDistance, 10000.0f)
    /// Degrees a second of keyboard turning, over 20.
    SCENE_VALUE(float, rotationSensitivity, 2.0f)

public:
    static constexpr float kTurnEase = 0.08f;
    static constexpr float kSpeedEase = 0.1f;
    static constexpr float kRunTarget = 1.0f;
    static constexpr float kWalkTarget = 0.5f;
    static constexpr float kBackTarget = -0.5f;
    static constexpr float kRunStride = 0.08f;
    static constexpr float kWalkStride = 0.1f;
    static constexpr float kKeyTurnDegrees = 20.0f;
    /// Pixels of drag that give full speed forward, full speed back, and a full turn.
    static constexpr float kDragForward = 500.0f;
    static constexpr float kDragBack = 250.0f;
    static constexpr float kDragTurn = 500.0f;
    static constexpr float kDragStride = 4.0f;
    static constexpr float kDragTurnDegrees = 40.0f;
    static constexpr int kHeartChance = 11;

    Ref<PlayerManager> playerManager;
    Ref<Animator> avatarAnimator;
    Ref<NetworkView> photonView;

    float moveSpeed = 0;
    float turningValue = 0;
    QVector2D originPoint;
    QVector2D currentMousePosition;
    bool mouseAndTouchMovementEnabled = false;
    bool isDancing = false;
    bool isGym = false;
    float botRandomWalkTime = 0;
    bool botHeadingDrawn = false;

    GameObject originPointIndicator;
    GameObject arrowIndicator;
    Widget lineIndicator;

    // Camera views
    static constexpr auto kPresentationAnchor = "POS_PresentationCamera";
    static constexpr auto kPresentationWideAnchor = "POS_PresentationWideCamera";
    /// Metres a second at which the zoom camera travels between its anchors, and degrees a second of its turns.
    static constexpr float kZoomTravel = 20.0f;
    static constexpr float kPresentationTurn = 70.0f;
    static constexpr float kStageTurn = 50.0f;
    static constexpr float kReturnTurn = 50.0f;
    /// The height above the feet from which the camera behind looks for walls, and how far it keeps from them.
    static constexpr float kCameraClearHeight = 1.6f;
    static constexpr float kCameraClearance = 0.3f;
    static constexpr float kCameraClearRise = 0.6f;
    static constexpr float kCameraClearTilt = 20.0f;
    GameObject presentationCameraPos;
    GameObject presentationWideCameraPos;
    bool playerCameraToPresentationPos = false;
    bool playerCameraToPresentationWidePos = false;
    static constexpr float kDeskTurn = 200.0f;
    bool freeCameraMode = false;
    /// Where the camera behind the avatar rests, relative to the player; it comes nearer when a wall stands between.
    QVector3D followRestPosition;
    QQuaternion followRestRotation;
    bool followRestKnown = false;
    /// The stand-desk view, and the stand's camera anchor that it travels to; the stand's desk sets both.
    bool playerCameraToBoothDesk = false;
    GameObject boothDeskCameraPos;
    Q_INVOKABLE void CameraMoveToPrePos();
    Q_INVOKABLE void CameraMoveToScenePos();
    Q_INVOKABLE void CameraMoveToOrgPos();
    Q_INVOKABLE void FreeCameraButtonEvent();
    Q_INVOKABLE void ReturnZoomCamNormalPosition();
    /// Which of the rig's cameras the player looks through: "third", "zoom", "free", "selfie" or "gym".
    QString ViewName() const;

    // Headset pointer
    static constexpr auto kPointerLayerName = "VrRaycastObj";
    /// Blend-shape weight a second of the controller's emoticon pulse, and how long it holds at full.
    static constexpr float kPulseRate = 10000.0f;
    static constexpr float kPulseHold = 0.1f;
    Ray ray;
    std::optional<RayHit> hit;
    /// The name of the object the pointer clicked last; empty before the first click.
    QString lastPointerClick;
    /// Casts the pointer's ray, shows where it hits and, when the trigger is pulled in this frame, clicks it.
    void RayCaster();

    Q_INVOKABLE void DanceAnimationOff();
    Q_INVOKABLE void GymAnimationOff();

    // Parameters of the avatar, here and, through the animator view, on every other client
    void SetFloat(const QString& name, float value);
    void SetInteger(const QString& name, int value);
    void SetBool(const QString& name, bool value);
    void SetTrigger(const QString& name);

    /// The line from `a` to `b`, in screen pixels.
    void updateLine(QVector2D a, QVector2D b);

protected:
    void OnStart() override;

private:
    void OnFixedStep() override;
    void OnFrame() override;

    /// Whether walking is possible at all: the avatar is there and the player is free to move.
    bool CanMove() const;
    /// Whether keys and drags count now: no text field has the keyboard.
    bool InputFree() const;
    void Turn(float target, float degrees);
    void EaseTurning();
    void Walk(float target, float stride, float ease);
    void EaseSpeed();
    void StopPoses();
    void KeyboardStep();
    void BotStep();

    void Press(QVector2D at);
    void Point(QVector2D at);
    void Release();
    void InstantiateOriginPoint();
    void DestroyIndicators();
    Routine MouseAndTouchMovement();

    void StartCameras();
    void ChooseCamera();
    void TravelZoomCamera();
    void KeepCameraInside();
    /// Shows the microphone model where the player speaks in 2D, except in workshops and domes.
    void ShowMicrophoneIn2D();
    /// Whether the zoom camera is at the resting place, behind the avatar.
    bool ZoomAtRest() const;
    void SetFreeCamera(bool on);
    void StaffKeys();
    void PointerClick(const GameObject& target);
    Routine PulseControllerShape(int shape);

    Ref<AnimatorView> animatorView;
    RoutineHandle drag;
    QVector3D zoomRestPosition;
    QQuaternion zoomRestRotation;
    bool pressed = false;
};
