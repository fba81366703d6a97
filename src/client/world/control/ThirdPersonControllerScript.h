#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class Animator;
class AnimatorView;
class NetworkView;
class PlayerManager;
Q_MOC_INCLUDE("engine/animation/Animator.h")
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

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
    SCENE_VALUE(float, sensitivity, 5.0f)
    SCENE_VALUE(float, maxYAngle, 80.0f)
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
    bool freeCameraMode = false;
    /// Where the camera behind the avatar rests, relative to the player; it comes nearer when a wall stands between.
    QVector3D followRestPosition;
    QQuaternion followRestRotation;
    bool followRestKnown = false;
    /// The look angles in degrees: x the yaw, y the pitch.
    QVector2D currentRotation;
    Q_INVOKABLE void CameraMoveToPrePos();
    Q_INVOKABLE void CameraMoveToScenePos();
    Q_INVOKABLE void CameraMoveToOrgPos();
    Q_INVOKABLE void FreeCameraButtonEvent();
    Q_INVOKABLE void ReturnZoomCamNormalPosition();
    /// Which of the rig's cameras the player looks through: "third", "zoom", "free", "selfie" or "gym".
    QString ViewName() const;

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
    void Look();
    void KeepCameraInside();
    /// Whether the zoom camera is at the resting place, behind the avatar.
    bool ZoomAtRest() const;
    void SetFreeCamera(bool on);
    void StaffKeys();

    Ref<AnimatorView> animatorView;
    RoutineHandle drag;
    QVector3D zoomRestPosition;
    QQuaternion zoomRestRotation;
    bool pressed = false;
};
