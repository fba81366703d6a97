/*
 * Turns keys, screen drags and, for automated visitors, random draws into avatar motion. Each
 * fixed step applies the keys and then the random walk; each frame reads the first touch and
 * begins, updates or ends a drag, whose coroutine moves the avatar frame by frame. These paths
 * share moveSpeed and turningValue, which go out as the "Speed" and "TurningSpeed" parameters to
 * the local animator and to the animator view, while position and rotation are written straight to
 * the object. Movement needs CanMove to hold first, because the stepping methods use playerManager
 * without testing it.
 */
#include "client/world/control/ThirdPersonControllerScript.h"

#include "client/startup/settings/Constants.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/AnimatorView.h"
#include "net/rooms/NetworkView.h"

#include <QQuickItem>
#include <QtMath>

namespace {

// The order counts: DanceAnimationOff hands the first two names to the animator view as well as to
// the local animator, so a new dance belongs at the end unless that choice is to change.
const QStringList kDances = {"Dance_Twist", "Dance_HandsUp", "Dance_YMCA", "Dance_Twist2", "Dance_MessAround"};
const QStringList kExercises = {"SquatGym", "PushUpGym"};

constexpr float kBotWalkLow = 1;
constexpr float kBotWalkHigh = 45;
constexpr int kHeartDrawHigh = 1000;
/// How far ahead an automated visitor looks for a wall or furniture, and at what height above its feet.
constexpr float kBotLookAhead = 1.5f;
constexpr float kBotLookHeight = 0.35f;

/// The angle of the way from `a` to `b` on the screen, in Qt's clockwise degrees.
float ScreenAngle(QVector2D a, QVector2D b)
{
    // The y difference is taken as a minus b because screen y grows upwards here while Qt's angles
    // grow clockwise. From (0, 0) to (100, 100) it is atan2(-100, 100), or -45 degrees, which
    // points up and to the right.
    return qRadiansToDegrees(std::atan2(a.y() - b.y(), b.x() - a.x()));
}

} // namespace

void ThirdPersonControllerScript::OnStart()
{
    photonView = Object().Get<NetworkView>();
    playerManager = Object().Get<PlayerManager>();
    if (playerManager)
        animatorView = playerManager->animatorView;
    // A remote copy has to leave before the lines below, or it would register itself as the
    // scene's local player and switch on its own follow camera.
    if (!photonView || !photonView->IsMine()) {
        SetEnabled(false);
        return;
    }
    if (SceneController* controller = SceneController::Find())
        controller->localPlayerManager = playerManager.get();
    if (thirdPersonCamera)
        thirdPersonCamera.SetActive(true);
    StartCameras();
    if (PlayerInfoClass::isBot)
        botRandomWalkTime = Random::Range(kBotWalkLow, kBotWalkHigh);
}

// Parameters

void ThirdPersonControllerScript::SetFloat(const QString& name, float value)
{
    // The two targets are tested separately: the animator arrives later than the animator view,
    // and either may be null.
    if (avatarAnimator)
        avatarAnimator->SetFloat(name, value);
    if (animatorView)
        animatorView->SetFloat(name, value);
}

void ThirdPersonControllerScript::SetInteger(const QString& name, int value)
{
    if (avatarAnimator)
        avatarAnimator->SetInteger(name, value);
    if (animatorView)
        animatorView->SetInteger(name, value);
}

void ThirdPersonControllerScript::SetBool(const QString& name, bool value)
{
    if (avatarAnimator)
        avatarAnimator->SetBool(name, value);
    if (animatorView)
        animatorView->SetBool(name, value);
}

void ThirdPersonControllerScript::SetTrigger(const QString& name)
{
    if (avatarAnimator)
        avatarAnimator->SetTrigger(name);
    if (animatorView)
        animatorView->SetTrigger(name);
}

void ThirdPersonControllerScript::DanceAnimationOff()
{
    if (avatarAnimator)
        for (const QString& name : kDances)
            avatarAnimator->SetBool(name, false);
    if (animatorView)
        for (const QString& name : kDances.mid(0, 2))
            animatorView->SetBool(name, false);
    isDancing = false;
}

void ThirdPersonControllerScript::GymAnimationOff()
{
    if (avatarAnimator)
        for (const QString& name : kExercises)
            avatarAnimator->SetBool(name, false);
    // The cameras change only when an exercise is really being left. Walk calls this on every
    // step, so without the isGym test it would keep switching the follow camera on over whatever
    // view is chosen. The flag is therefore cleared last.
    if (isGym && playerManager && playerManager->gymCamera)
        playerManager->gymCamera.SetActive(false);
    if (isGym && thirdPersonCamera && !freeCameraMode)
        thirdPersonCamera.SetActive(true);
    isGym = false;
}

// Movement

bool ThirdPersonControllerScript::CanMove() const
{
    // A true result also promises that avatarAnimator and playerManager are not null, which Turn,
    // Walk, the easing methods and the drag coroutine rely on.
    return avatarAnimator && playerManager && !playerManager->basicMode && !playerManager->isSitting && !freeCameraMode;
}

bool ThirdPersonControllerScript::InputFree() const
{
    return !Input::Typing();
}

void ThirdPersonControllerScript::StopPoses()
{
    SetInteger("StandingTop", 0);
    SetInteger("StandingBottom", 0);
}

// The target, -1 for left or 1 for right, only feeds the animation, which eases in by 8% of the
// remaining gap per call. The avatar itself turns by the full degrees from the first call.
void ThirdPersonControllerScript::Turn(float target, float degrees)
{
    turningValue += (target - turningValue) * kTurnEase;
    SetFloat("TurningSpeed", turningValue);
    StopPoses();
    Object().SetRotation(Yaw(degrees) * Object().Rotation());
    playerManager->isTurning = true;
}

void ThirdPersonControllerScript::EaseTurning()
{
    turningValue += (0 - turningValue) * kTurnEase;
    SetFloat("TurningSpeed", turningValue);
    playerManager->isTurning = false;
}

// The speed closes a fixed share of its gap to the target per call: with target 1 and ease 0.1 it
// goes 0, 0.1, 0.19, 0.271. The stride is a distance per call and is not scaled by time, so this
// belongs in the fixed step; called once a frame, the pace would follow the frame rate. A negative
// speed walks backwards.
void ThirdPersonControllerScript::Walk(float target, float stride, float ease)
{
    moveSpeed += (target - moveSpeed) * ease;
    SetFloat("Speed", moveSpeed);
    StopPoses();
    DanceAnimationOff();
    GymAnimationOff();
    Object().SetPosition(Object().Position() + Object().Forward() * moveSpeed * stride);
    playerManager->isWalking = true;
}

// Speed fades by a tenth per call and never jumps to zero, so the animation blends out. The
// position is not touched, so the avatar stops at once while its legs settle.
void ThirdPersonControllerScript::EaseSpeed()
{
    moveSpeed += (0 - moveSpeed) * kSpeedEase;
    SetFloat("Speed", moveSpeed);
    playerManager->isWalking = false;
}

void ThirdPersonControllerScript::OnFixedStep()
{
    // Runs ahead of the CanMove test so that the zoom camera still travels while the player sits
    // or is otherwise kept from walking.
    if (!PlayerInfoClass::isBot)
        TravelZoomCamera();
    if (!CanMove())
        return;
    KeyboardStep();
    if (PlayerInfoClass::isBot)
        BotStep();
}

void ThirdPersonControllerScript::KeyboardStep()
{
    using enum InputValue::ButtonType;
    // While a text field has the keyboard every action counts as released, so typing a bound
    // letter does not walk the avatar and any motion under way eases out.
    const bool free = InputFree();
    // The bound key of each action, and the arrows beside it, which cannot be rebound.
    const auto held = [free](InputValue::ButtonType action, Qt::Key arrow) {
        return free && (Constants::Held(action) || Input::Key(arrow));
    };
    // Scaled by the step's time: with rotationSensitivity 2 this is 40 degrees a second, times the
    // player's camera sensitivity.
    const float turn = rotationSensitivity * Constants::CAMERA_SENSITIVITY * kKeyTurnDegrees * Time::Delta();

    if (held(playerLeftward, Qt::Key_Left))
        Turn(-1, -turn);
    else if (held(playerRightward, Qt::Key_Right))
        Turn(1, turn);
    else
        EaseTurning();

    // Sprint counts only together with forward, and forward wins over backward when both are held.
    // At full speed a run covers 1 * 0.08 = 0.08 a step, a walk 0.5 * 0.1 = 0.05, and a step back
    // the same 0.05.
    const bool forward = held(playerForward, Qt::Key_Up);
    if (forward && free && Constants::Held(playerSprint))
        Walk(kRunTarget, kRunStride, kSpeedEase);
    else if (forward)
        Walk(kWalkTarget, kWalkStride, kSpeedEase);
    else if (held(playerBackward, Qt::Key_Down))
        Walk(kBackTarget, kWalkStride, kSpeedEase);
    else
        EaseSpeed();
}

void ThirdPersonControllerScript::BotStep()
{
    // Automated visitors all arrive on one spawn point facing one way: each sets off its own way instead of the crowd
    // running off in a file.
    if (!botHeadingDrawn) {
        botHeadingDrawn = true;
        Object().SetRotation(Yaw(Random::Range(0.0f, 360.0f)) * Object().Rotation());
    }
    // Nothing stops a walker that moves by its position, so a visitor turns away from what stands in its way rather
    // than running through the walls and out of the room.
    const Ray ahead{Object().Position() + kUp * kBotLookHeight, Object().Forward()};
    // The new heading is half a turn give or take 80 degrees, so it always points away from the
    // obstacle but seldom straight back. One draw is made per step; if the way is still blocked,
    // the next step draws again.
    if (Physics::Raycast(ahead, kBotLookAhead, kAllLayers, Physics::Hits::Scenery))
        Object().SetRotation(Yaw(Random::Range(100.0f, 260.0f)) * Object().Rotation());
    // The walk is meant to go on for the whole visit, so that automated visitors keep the room moving.
    Walk(kRunTarget, kRunStride, kSpeedEase);
    // The camera sensitivity setting is left out here, so a visitor's turning does not depend on
    // it. The side is drawn anew each step, which makes the heading wander instead of circling.
    const float turn = rotationSensitivity * kKeyTurnDegrees * Time::Delta();
    if (Random::Range(0, 2) == 1)
        Turn(-1, -turn);
    else
        Turn(1, turn);
    if (Random::Range(1, kHeartDrawHigh) <= kHeartChance)
        playerManager->HeartEmoticonBtnEvent();
}

// The drag joystick

void ThirdPersonControllerScript::OnFrame()
{
    StaffKeys();
    if (!PlayerInfoClass::isBot) {
        ChooseCamera();
        KeepCameraInside();
        if (playerManager && playerManager->isVRPlayer)
            RayCaster();
    }
    // A headset's trigger is the left mouse button here: it points and clicks, and does not drag the walk.
    if (freeCameraMode || (playerManager && playerManager->isVRPlayer))
        return;
    // Only the first touch steers. If the touches vanish without an Ended phase being seen, the
    // drag is released here, or the avatar would walk on by itself.
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) {
        if (pressed)
            Release();
        return;
    }
    const Touch& touch = touches.front();
    // The drag is measured from where the touch started, not from its present position, so
    // movement within the first frame already counts.
    if (touch.phase == Touch::Phase::Began && !pressed)
        Press(touch.start);
    if (pressed)
        Point(touch.position);
    if (touch.phase == Touch::Phase::Ended && pressed)
        Release();
}

void ThirdPersonControllerScript::Press(QVector2D at)
{
    // Set even when walking is not possible. A press begun while seated thus stays without effect
    // until it is released, and does not turn into a drag once the player stands up.
    pressed = true;
    originPoint = at;
    currentMousePosition = at;
    if (!CanMove())
        return;
    InstantiateOriginPoint();
    drag = StartRoutine(MouseAndTouchMovement());
}

void ThirdPersonControllerScript::Point(QVector2D at)
{
    currentMousePosition = at;
    if (!arrowIndicator)
        return;
    Widget(arrowIndicator).SetScreenPosition(at);
    if (originPointIndicator) {
        const QVector2D origin = Widget(originPointIndicator).ScreenPosition();
        Widget(arrowIndicator).Item().setRotation(ScreenAngle(origin, at));
        updateLine(origin, at);
    }
}

void ThirdPersonControllerScript::Release()
{
    pressed = false;
    // A press that never became a drag has nothing to undo, and returning here leaves the keys'
    // speed and flags alone.
    if (!mouseAndTouchMovementEnabled && !drag.Running())
        return;
    mouseAndTouchMovementEnabled = false;
    // One easing step is taken here; the fixed steps carry both values on towards zero for as long
    // as CanMove holds.
    moveSpeed += (0 - moveSpeed) * kSpeedEase;
    turningValue += (0 - turningValue) * kTurnEase;
    SetFloat("Speed", moveSpeed);
    SetFloat("TurningSpeed", turningValue);
    if (playerManager) {
        playerManager->isWalking = false;
        playerManager->isTurning = false;
    }
    drag.Stop();
    DestroyIndicators();
}

Routine ThirdPersonControllerScript::MouseAndTouchMovement()
{
    mouseAndTouchMovementEnabled = true;
    while (mouseAndTouchMovementEnabled) {
        const float dt = Time::Delta();
        // Negative when the pointer is above the press point, which means forward.
        const float a = originPoint.y() - currentMousePosition.y();
        if (a != 0 && InputFree()) {
            // Forward and back have different limits but one divisor, so backing up is at most
            // half speed. A drag of 250 pixels up gives -250 / -500 = 0.5, and 400 pixels down is
            // cut to 250 and gives 250 / -500 = -0.5.
            const float b = a < 0 ? std::max(a, -kDragForward) : std::min(a, kDragBack);
            moveSpeed = b / -kDragForward;
            SetFloat("Speed", moveSpeed);
            StopPoses();
            DanceAnimationOff();
            GymAnimationOff();
            Object().SetPosition(Object().Position() + Object().Forward() * moveSpeed * dt * kDragStride);
            playerManager->isWalking = true;
        } else {
            EaseSpeed();
        }

        const float c = originPoint.x() - currentMousePosition.x();
        if (c != 0 && InputFree()) {
            // A drag of 250 pixels to the right gives c = -250 and a turning value of 0.5, hence
            // 0.5 * 40 = 20 degrees a second.
            const float e = c < 0 ? std::max(c, -kDragTurn) : std::min(c, kDragTurn);
            turningValue = e / -kDragTurn;
            SetFloat("TurningSpeed", turningValue);
            StopPoses();
            Object().SetRotation(Yaw(turningValue * kDragTurnDegrees * dt) * Object().Rotation());
            playerManager->isTurning = true;
        } else {
            EaseTurning();
        }
        co_await NextFrame();
    }
}

void ThirdPersonControllerScript::InstantiateOriginPoint()
{
    // Each press gets its own indicators, at the point it began.
    DestroyIndicators();
    if (!uiPanelParent)
        return;
    originPointIndicator = Instantiate(originPointTemplate, uiPanelParent);
    arrowIndicator = Instantiate(arrowTemplate, uiPanelParent);
    lineIndicator = Instantiate(lineTemplate, uiPanelParent);
    for (const GameObject& indicator : {originPointIndicator, arrowIndicator, GameObject(lineIndicator)})
        if (indicator)
            Widget(indicator).SetScreenPosition(originPoint);
}

void ThirdPersonControllerScript::DestroyIndicators()
{
    // Pointers are used so that the fields themselves are emptied, since Point and updateLine test
    // them before drawing. On the first press all three are still empty when Destroy is called.
    for (GameObject* indicator : {&originPointIndicator, &arrowIndicator, static_cast<GameObject*>(&lineIndicator)}) {
        indicator->Destroy();
        *indicator = GameObject();
    }
}

void ThirdPersonControllerScript::updateLine(QVector2D a, QVector2D b)
{
    if (!lineIndicator)
        return;
    // A Qt Quick item turns about its centre by default, so the line is centred between the
    // points, as long as their distance and 10 thick. From (0, 0) to (300, 400) the centre is
    // (150, 200) and the length 500.
    lineIndicator.SetScreenPosition((a + b) / 2);
    lineIndicator.SetSize({a.distanceToPoint(b), 10});
    lineIndicator.Item().setRotation(ScreenAngle(a, b));
}
