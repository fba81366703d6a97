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

    Ref<AnimatorView> animatorView;
    RoutineHandle drag;
    bool pressed = false;
};
