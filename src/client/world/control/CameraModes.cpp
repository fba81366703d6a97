/*
 * Decides which of the player's cameras draws and where it stands. StartCameras records the rest
 * poses that the later steps return to, and the view switches mostly set flags and buttons.
 * ChooseCamera turns the look button, the seat and those flags into an active camera, while
 * TravelZoomCamera moves the zoom camera towards the anchor the flags select, or home to its rest
 * pose. Free camera mode suspends both. KeepCameraInside works on the follow camera alone,
 * starting from its recorded rest pose.
 */
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/control/CameraLookScript.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneController.h"
#include "client/world/scene/SceneSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Space.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

#include <QtMath>

namespace {

/// Squared distance below which two positions coincide, and the dot product above which two rotations are equal.
constexpr float kSamePlace = 1e-10f;
// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// limit treats turns closer than about 0.16 degrees as equal.
constexpr float kSameTurn = 0.999999f;

bool Same(QVector3D a, QVector3D b)
{
    return (a - b).lengthSquared() < kSamePlace;
}

// A quaternion and its negative describe the same turn, hence the absolute value. Normalizing
// first keeps the dot product a true cosine.
bool Same(QQuaternion a, QQuaternion b)
{
    return std::abs(QQuaternion::dotProduct(a.normalized(), b.normalized())) > kSameTurn;
}

// Steps at most the given distance and lands exactly on the target instead of passing it: from 0
// to 10 with steps of 3 it gives 3, 6, 9, 10. Equal points return early, before the division by
// their distance.
QVector3D MoveTowards(QVector3D from, QVector3D to, float most)
{
    const QVector3D way = to - from;
    const float length = way.length();
    return length <= most || length == 0 ? to : from + way / length * most;
}

QQuaternion RotateTowards(QQuaternion from, QQuaternion to, float degrees)
{
    // Rounding can lift the dot product slightly above 1, where acos has no result, so it is
    // clamped.
    const float dot = std::clamp(std::abs(QQuaternion::dotProduct(from.normalized(), to.normalized())), 0.0f, 1.0f);
    const float angle = qRadiansToDegrees(2 * std::acos(dot));
    if (angle <= degrees || angle == 0)
        return to;
    // The share of the remaining angle becomes the slerp factor: 30 degrees of a 90 degree turn
    // gives 1/3.
    return QQuaternion::slerp(from, to, degrees / angle);
}

// Accepts an empty handle and calls SetActive just on a real change, so it can be called every
// frame.
void Show(const GameObject& object, bool shown)
{
    if (object && object.ActiveSelf() != shown)
        object.SetActive(shown);
}

void Show(const Button& button, bool shown)
{
    if (button)
        button.SetActive(shown);
}

} // namespace

// Runs before the other camera steps, since they compare against the rest poses stored here. The
// zoom camera starts hidden.
void ThirdPersonControllerScript::StartCameras()
{
    Show(thirdPersonCameraSettings, true);
    if (zoomCamera) {
        zoomCamera.SetTag("firstPersonCamera");
        // The rest pose comes from the same anchor that CameraLookScript restores when the look
        // button is let go, so ZoomAtRest holds again right after a standing look.
        zoomRestPosition = thirdPersonCameraPos ? thirdPersonCameraPos.LocalPosition() : zoomCamera.LocalPosition();
        zoomRestRotation = thirdPersonCameraPos ? thirdPersonCameraPos.LocalRotation() : zoomCamera.LocalRotation();
        zoomCamera.SetActive(false);
    }
    if (thirdPersonCamera) {
        thirdPersonCamera.SetTag("playerCamera");
        followRestPosition = thirdPersonCamera.LocalPosition();
        followRestRotation = thirdPersonCamera.LocalRotation();
        // KeepCameraInside does nothing until this is set, because it would otherwise measure from
        // a rest pose that was never recorded.
        followRestKnown = true;
    }
    if (playerManager && playerManager->sceneSettings && playerManager->sceneSettings->isPresentationSystemEnabled) {
        presentationCameraPos = GameObject::Find(kPresentationAnchor);
        presentationWideCameraPos = GameObject::Find(kPresentationWideAnchor);
    }
    if (cameraLookScript) {
        // The look script copies the anchor handles, so the presentation anchors have to be found
        // before this call.
        cameraLookScript->TakeRig();
        cameraLookScript->SetEnabled(true);
    }
    if (SceneController* controller = SceneController::Find()) {
        controller->playerCamera = thirdPersonCamera;
        controller->firstPersonCamera = zoomCamera;
        controller->freeCamera = freeCamera;
        controller->selfieCamera = selfieCamera;
    }
}

// The order of the tests is the priority: a visible selfie camera wins over free mode, and the
// presentation flags count just while the zoom camera is active.
QString ThirdPersonControllerScript::ViewName() const
{
    if (selfieCamera && selfieCamera.ActiveInHierarchy())
        return "selfie";
    if (freeCameraMode)
        return "free";
    if (playerManager && playerManager->gymCamera && playerManager->gymCamera.ActiveInHierarchy())
        return "gym";
    if (zoomCamera && zoomCamera.ActiveSelf())
        return playerCameraToPresentationPos ? "presentation" : playerCameraToPresentationWidePos ? "stage" : "zoom";
    return "third";
}

// View switches

void ThirdPersonControllerScript::CameraMoveToPrePos()
{
    if (const Ref<UIActionsScript> bar = playerManager ? playerManager->uiActions : nullptr) {
        Show(bar->goPresentationWideCam, true);
        Show(bar->goPresentationCam, false);
        Show(bar->goThirdPersonCam, true);
    }
    // At most one of the two view flags is set by these switches. The camera is not moved here;
    // TravelZoomCamera reads the flags on its next step.
    playerCameraToPresentationPos = true;
    playerCameraToPresentationWidePos = false;
}

void ThirdPersonControllerScript::CameraMoveToScenePos()
{
    if (const Ref<UIActionsScript> bar = playerManager ? playerManager->uiActions : nullptr) {
        Show(bar->goPresentationCam, true);
        Show(bar->goPresentationWideCam, false);
        Show(bar->goThirdPersonCam, true);
    }
    playerCameraToPresentationPos = false;
    playerCameraToPresentationWidePos = true;
}

void ThirdPersonControllerScript::CameraMoveToOrgPos()
{
    const Ref<UIActionsScript> bar = playerManager ? playerManager->uiActions : nullptr;
    // A bar can only have come from a playerManager, so the manager needs no test of its own here.
    if (bar && playerManager->sceneSettings && playerManager->sceneSettings->isPresentationSystemEnabled) {
        Show(bar->goPresentationCam, true);
        Show(bar->goPresentationWideCam, true);
        Show(bar->goThirdPersonCam, false);
    }
    playerCameraToPresentationPos = false;
    playerCameraToPresentationWidePos = false;
    // With a sitting anchor the zoom camera jumps there instead of travelling. If no sit has
    // started, TravelZoomCamera then takes it home.
    if (zoomCamera && sittingCameraPos)
        zoomCamera.SetWorldPose(sittingCameraPos.WorldPose());
}

void ThirdPersonControllerScript::FreeCameraButtonEvent()
{
    SetFreeCamera(!freeCameraMode);
}

// Leaving free mode shows the follow camera again and hides the free one; the zoom camera is left
// to ChooseCamera, which resumes once the flag is off.
void ThirdPersonControllerScript::SetFreeCamera(bool on)
{
    freeCameraMode = on;
    if (on && freeCamera && thirdPersonCamera) {
        // The flight starts where the player was looking from.
        freeCamera.SetPosition(thirdPersonCamera.Position());
        freeCamera.SetRotation(thirdPersonCamera.Rotation());
    }
    // Activation comes after the pose is set, because FreeCameraMode reads its starting heading
    // from the object's direction in OnEnable.
    Show(freeCamera, on);
    Show(thirdPersonCamera, !on);
    if (on) {
        Show(zoomCamera, false);
        ShowMicrophoneIn2D();
    }
}

// Clears the gathered look angles and sets the local rotation to identity, not to the rest
// rotation. A caller that wants the rest rotation sets it afterwards, as the look script does.
void ThirdPersonControllerScript::ReturnZoomCamNormalPosition()
{
    if (cameraLookScript)
        cameraLookScript->currentRotation = {};
    if (zoomCamera)
        zoomCamera.SetLocalRotation(QQuaternion());
}

// Every frame and fixed step

bool ThirdPersonControllerScript::ZoomAtRest() const
{
    // Compared in local space, so the answer does not change as the avatar walks. The zoom camera
    // must exist.
    return Same(zoomCamera.LocalPosition(), zoomRestPosition);
}

// Shows the microphone model but never hides it; hiding is done by ChooseCamera when it brings up
// the zoom camera.
void ThirdPersonControllerScript::ShowMicrophoneIn2D()
{
    if (!playerManager || !playerManager->sceneSettings)
        return;
    const SceneSettings::SCENES scene = playerManager->sceneSettings->scene;
    if (playerManager->audio3dMeter == 0 && scene != SceneSettings::SCENES::CALISTAY
        && scene != SceneSettings::SCENES::ICOSPHERE)
        Show(playerManager->microphoneModel, true);
}

// At most one branch acts per call, so their order matters. The look button is tested before the
// seat: with the zoom camera hidden, a look during drawing ends the chain without changing
// anything.
void ThirdPersonControllerScript::ChooseCamera()
{
    if (!zoomCamera || freeCameraMode)
        return;
    const bool drawing =
        playerManager && playerManager->sceneSettings && playerManager->sceneSettings->isDrawingSystemActive;
    const bool looking = CameraLookScript::Button(CameraLookScript::kLookButton);
    const bool seated = playerManager && playerManager->isSitting;
    const GameObject microphone = playerManager ? playerManager->microphoneModel : GameObject();
    if (!zoomCamera.ActiveSelf() && looking) {
        if (!drawing) {
            Show(zoomCamera, true);
            Show(microphone, false);
        }
    } else if (seated) {
        Show(zoomCamera, true);
        Show(microphone, false);
    } else if (zoomCamera.ActiveSelf() && ZoomAtRest() && !looking && !playerCameraToBoothDesk) {
        // The follow camera returns only after the zoom camera has reached its rest position, so
        // the journey home stays visible. The booth desk view is exempt and keeps the zoom camera.
        Show(thirdPersonCamera, true);
        Show(zoomCamera, false);
        ShowMicrophoneIn2D();
    } else if (!zoomCamera.ActiveSelf() && !ZoomAtRest() && thirdPersonCamera && !thirdPersonCamera.ActiveSelf()) {
        // Neither camera is active here and the zoom camera is away from home, so it is shown for
        // the rest of its way.
        Show(zoomCamera, true);
        Show(microphone, false);
    }
}

// Runs two separate chains, one for position and one for rotation, each taking the first target
// that applies. Anchors are followed in world space, while the way home is measured in local space
// so that it moves along with the avatar.
void ThirdPersonControllerScript::TravelZoomCamera()
{
    if (!zoomCamera || freeCameraMode)
        return;
    // The rates are per second, so each is scaled by the fixed step to give the most that one call
    // may move or turn.
    const float step = Time::kFixedStep;
    const auto travelTo = [&](const GameObject& anchor) {
        if (anchor && !Same(zoomCamera.Position(), anchor.Position()))
            zoomCamera.SetPosition(MoveTowards(zoomCamera.Position(), anchor.Position(), kZoomTravel * step));
    };
    const auto turnTo = [&](const GameObject& anchor, float degrees) {
        if (anchor && !Same(zoomCamera.Rotation(), anchor.Rotation()))
            zoomCamera.SetRotation(RotateTowards(zoomCamera.Rotation(), anchor.Rotation(), degrees * step));
    };
    const bool sitStarted = playerManager && playerManager->sitAnimStarted;
    const bool seated = playerManager && playerManager->isSitting;
    const GameObject& desk = boothDeskCameraPos;
    if (playerCameraToPresentationPos)
        travelTo(presentationCameraPos);
    else if (playerCameraToPresentationWidePos)
        travelTo(presentationWideCameraPos);
    else if (playerCameraToBoothDesk)
        travelTo(desk);
    else if (sitStarted && sittingCameraPos)
        travelTo(sittingCameraPos);
    else if (!sitStarted && !ZoomAtRest() && !CameraLookScript::Button(CameraLookScript::kLookButton))
        zoomCamera.SetLocalPosition(MoveTowards(zoomCamera.LocalPosition(), zoomRestPosition, kZoomTravel * step));

    // Once the player is seated the rotation is no longer driven towards the seat, which leaves
    // the direction chosen with the look button in place. The position still follows the sitting
    // anchor.
    if (playerCameraToPresentationPos)
        turnTo(presentationCameraPos, kPresentationTurn);
    else if (playerCameraToBoothDesk)
        turnTo(desk, kDeskTurn);
    else if (playerCameraToPresentationWidePos)
        turnTo(presentationWideCameraPos, kStageTurn);
    else if (sitStarted && !seated)
        turnTo(sittingCameraPos, kReturnTurn);
    else if (!sitStarted && !seated && !CameraLookScript::Button(CameraLookScript::kLookButton)
             && !Same(zoomCamera.LocalRotation(), zoomRestRotation))
        zoomCamera.SetLocalRotation(RotateTowards(zoomCamera.LocalRotation(), zoomRestRotation, kReturnTurn * step));

    // Keeps the zoom and follow cameras from being active together. With the zoom camera hidden
    // the follow camera comes back, except in the gym or while the selfie camera is on.
    if (zoomCamera.ActiveSelf() && thirdPersonCamera && thirdPersonCamera.ActiveSelf())
        thirdPersonCamera.SetActive(false);
    else if (!zoomCamera.ActiveSelf() && thirdPersonCamera && !thirdPersonCamera.ActiveSelf() && !isGym
             && !(selfieCamera && selfieCamera.ActiveSelf()))
        thirdPersonCamera.SetActive(true);
}

void ThirdPersonControllerScript::StaffKeys()
{
    using enum PlayerPrivileges::PRIVILEGES;
    if (PlayerInfoClass::privilege != Admin && PlayerInfoClass::privilege != Cameraman)
        return;
    if (Input::Key(Qt::Key_T) && Input::KeyDown(Qt::Key_P) && !Input::Typing())
        Log::Warning("Currently, this feature requiers WEBGL Environment!");
    if (PlayerInfoClass::isBot || Input::Typing())
        return;
    // The first key must already be held when the second goes down, so a chord fires once per
    // press and its order counts: holding C and pressing O toggles the free camera, the reverse
    // does not.
    const auto chord = [](Qt::Key hold, Qt::Key press) { return Input::Key(hold) && Input::KeyDown(press); };
    if (chord(Qt::Key_C, Qt::Key_O))
        FreeCameraButtonEvent();
    else if (chord(Qt::Key_D, Qt::Key_U) && uiParent)
        uiParent.SetActive(false);
    else if (chord(Qt::Key_E, Qt::Key_U) && uiParent)
        uiParent.SetActive(true);
    else if (chord(Qt::Key_C, Qt::Key_N))
        PlayerInfoClass::isNamePlateActive = false;
    else if (chord(Qt::Key_O, Qt::Key_N))
        PlayerInfoClass::isNamePlateActive = true;
}

// A player who stands with their back to a wall would otherwise see the wall's outside through the camera behind
// them: the camera comes forward to just in front of the first wall or piece of furniture between it and the head.
void ThirdPersonControllerScript::KeepCameraInside()
{
    if (!thirdPersonCamera || !followRestKnown || !thirdPersonCamera.ActiveSelf())
        return;
    const QVector3D head = Object().TransformPoint(QVector3D(0, kCameraClearHeight, 0));
    // Measured from the recorded rest position rather than the current one, so a camera already
    // pulled forward can go back as soon as the way is clear.
    const QVector3D rest = Object().TransformPoint(followRestPosition);
    const QVector3D way = rest - head;
    const float reach = way.length();
    QVector3D local = followRestPosition;
    QQuaternion turn = followRestRotation;
    // Below this length the direction is not computed, which avoids dividing by almost zero; the
    // rest pose is used.
    if (reach > 0.01f) {
        const Ray back{head, way / reach};
        // The ray reaches past the rest position by the clearance, so a wall just behind the
        // camera counts too. With a reach of 4, a clearance of 0.25 and a hit at 2.25, kept is
        // (2.25 - 0.25) / 4 = 0.5: half the distance remains, with half the rise and half the
        // tilt. A wall closer than the clearance gives 0, which puts the camera at the head, fully
        // raised and tilted.
        if (const auto hit = Physics::Raycast(back, reach + kCameraClearance, kAllLayers, Physics::Hits::Scenery)) {
            // Nearer, it rises too, so that it still looks over the head rather than into it.
            const float kept = std::max(hit->distance - kCameraClearance, 0.0f) / reach;
            local = Object().InverseTransformPoint(head + way * kept) + kUp * (1 - kept) * kCameraClearRise;
            turn = followRestRotation * QQuaternion::fromAxisAndAngle(1, 0, 0, (1 - kept) * kCameraClearTilt);
        }
    }
    if (!Same(thirdPersonCamera.LocalPosition(), local))
        thirdPersonCamera.SetLocalPosition(local);
    if (!Same(thirdPersonCamera.LocalRotation(), turn))
        thirdPersonCamera.SetLocalRotation(turn);
}
