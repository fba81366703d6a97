// The hub's sitting, its random poses and its dance areas. Only the local copy acts; others see the seated flag and
// the avatar's parameters through the stream.

#include "client/stage/slides/SlideSyncScript.h"
#include "client/world/Layer.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "client/world/seats/DrawingSeat.h"
#include "client/world/seats/SeatObjScript.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/CameraLens.h"
#include "engine/scene/Scenes.h"

namespace {

const QString kSeatTag = "SeatObjects";
const QString kDanceArea = "DanceAreaTrigger";

// A null object is passed over, so callers can hand in buttons and panels that may be absent
// without testing each one first.
void Show(GameObject object, bool shown)
{
    if (object)
        object.SetActive(shown);
}

} // namespace

// Parameters of the own avatar, here and on every other client

void PlayerManager::SetAnimatorBool(const QString& name, bool value)
{
    // The controller comes first whenever there is one, and the animator is written directly only
    // without it. With neither, the value is dropped silently, so callers need no check of their
    // own. The integer and trigger versions follow the same order.
    if (personControllerScript)
        personControllerScript->SetBool(name, value);
    else if (playerAnimator)
        playerAnimator->SetBool(name, value);
}

void PlayerManager::SetAnimatorInteger(const QString& name, int value)
{
    if (personControllerScript)
        personControllerScript->SetInteger(name, value);
    else if (playerAnimator)
        playerAnimator->SetInteger(name, value);
}

void PlayerManager::SetAnimatorTrigger(const QString& name)
{
    if (personControllerScript)
        personControllerScript->SetTrigger(name);
    else if (playerAnimator)
        playerAnimator->SetTrigger(name);
}

bool PlayerManager::Dancing() const
{
    // Gym moves count as dancing too. While this is true the random sitting poses stop scheduling
    // themselves. Without a controller the answer is false.
    return personControllerScript && (personControllerScript->isDancing || personControllerScript->isGym);
}

bool PlayerManager::DrawingActive() const
{
    // This reads whether drawing is going on now, which is separate from isDrawingSystemEnabled,
    // the flag ButStandClickEvent tests before it calls LeaveDrawing.
    return sceneSettings && sceneSettings->isDrawingSystemActive;
}

// Seats in reach

void PlayerManager::OnTriggerEnter(GameObject other)
{
    VoiceZoneEnter(other);
    if (IsLocal() && other.Name() == kDanceArea) {
        onDanceArea = true;
        ShowDanceButtons(true);
    }
}

void PlayerManager::OnTriggerStay(GameObject other)
{
    // Runs repeatedly while the player is inside the trigger, which is how a click on the sit
    // button gets noticed: ButSitClickEvent only sets a flag and the next pass here acts on it.
    // Once isSitting is set, the passes stop.
    if (IsLocal() && !isSitting && SeatObjScript::IsSeatTrigger(other))
        SeatInReach(other);
}

void PlayerManager::OnTriggerExit(GameObject other)
{
    if (!IsLocal())
        return;
    VoiceZoneExit(other);
    if (other.Name() == kDanceArea) {
        onDanceArea = false;
        ShowDanceButtons(false);
        return;
    }
    // Only leaving the seat currently held drops it; the exit of a neighbouring trigger changes
    // nothing. A seated player keeps the seat whatever the triggers report, because standing up
    // still needs it to free the place.
    if (SeatObjScript::IsSeatTrigger(other) && !isSitting && seatObjScript && seatObjScript->Object() == other)
        LeaveSeatReach();
}

void PlayerManager::SeatInReach(GameObject trigger)
{
    // The first seat touched stays the held one until LeaveSeatReach or standing up clears it, so
    // overlapping triggers don't make the choice jump on each pass.
    if (!seatObjScript)
        seatObjScript = trigger.Get<SeatObjScript>();
    if (!seatObjScript || seatObjScript->isFull)
        return;
    SeatObjScript& seat = *seatObjScript;
    isSitableArea = true;
    // The hover object is made once and then found on later passes; without the test on the handle
    // every pass would add another copy. The bank object below is guarded the same way.
    if (!seat.hoverObject && !seat.hoverObjectReference.isEmpty())
        seat.hoverObject =
            Instantiate(seat.hoverObjectReference, seat.hoverObjectParent ? seat.hoverObjectParent : trigger);
    if (seat.isBank && !seat.bankObject && !seat.bankObjectReference.isEmpty())
        seat.bankObject =
            Instantiate(seat.bankObjectReference, seat.bankObjectParent ? seat.bankObjectParent : trigger);
    Show(goSit, true);
    if (sitButClicked)
        SitDown(seat.Object());
}

void PlayerManager::LeaveSeatReach()
{
    isSitableArea = false;
    if (seatObjScript) {
        // The handles are emptied as well as destroyed, since SeatInReach makes new objects only
        // where the handle is empty.
        seatObjScript->bankObject.Destroy();
        seatObjScript->bankObject = {};
        seatObjScript->hoverObject.Destroy();
        seatObjScript->hoverObject = {};
    }
    seatObjScript = {};
    Show(goSit, false);
}

void PlayerManager::ButSitClickEvent()
{
    // Nobody sits down here. The click is kept for the next SeatInReach, and is ignored with no
    // seat in reach or when already seated.
    if (isSitableArea && !isSitting)
        sitButClicked = true;
}

void PlayerManager::SitDown(GameObject trigger)
{
    // The held seat is used without a check, so it must be set before the call; SeatInReach
    // guarantees that.
    SeatObjScript& seat = *seatObjScript;
    isSitting = true;
    sitAnimStarted = true;
    SetZoomFaceDrawn(false);
    Object().SetWorldPose(trigger.WorldPose());
    SetAnimatorBool(seat.SeatAnim, true);
    seat.isFull = true;
    seat.sittingPlayer = Object();
    Log::Info("Sat down on " + trigger.Name());

    Show(goSit, false);
    Show(goStand, true);
    if (sceneSettings && sceneSettings->isDancingSystemEnabled)
        ShowDanceButtons(false);
    // The hand and presentation camera buttons are for seats not marked as chairs, and only where
    // the scene has presentations.
    if (sceneSettings && sceneSettings->isPresentationSystemEnabled && !seat.isChair) {
        Show(goRaiseHand, true);
        Show(goPresentationCam, true);
        Show(goPresentationWideCam, true);
    }
    Show(zoneButtonsPanel, false);

    seat.hoverObject.Destroy();
    seat.hoverObject = {};
    if (seat.isBank) {
        seat.bankObject.Destroy();
        seat.bankObject = {};
    }
    sitButClicked = false;
    SetAnimatorInteger("StandingTop", 0);
    SetAnimatorInteger("StandingBottom", 0);
    // Top and bottom draw their delays separately, so the two halves of the body need not change
    // pose together. Each call then keeps its own chain going.
    CallLater(float(Random::Range(kPoseDelayLow, kPoseDelayHigh)), &PlayerManager::RandomSittingTopAnimation);
    CallLater(float(Random::Range(kPoseDelayLow, kPoseDelayHigh)), &PlayerManager::RandomSittingBottomAnimation);
}

void PlayerManager::ButStandClickEvent()
{
    if (!isSitting)
        return;
    // This has to come before the sitting parameters are zeroed: leaving the drawing restarts the
    // random poses while isSitting is still true, and the zeros below then overwrite the poses
    // just picked.
    if (sceneSettings && sceneSettings->isDrawingSystemEnabled && !isVRPlayer)
        LeaveDrawing();
    SetAnimatorInteger("SittingTop", 0);
    SetAnimatorInteger("SittingBottom", 0);
    // isSitting is not cleared in this method; the rest of standing up is left to the delayed
    // call.
    CallLater(kStandUpSeconds, &PlayerManager::standUpDelay);
    CallLater(0.1f, &PlayerManager::zoomCameraLayerDelay);

    if (seatObjScript) {
        seatObjScript->isFull = false;
        seatObjScript->sittingPlayer = {};
        SetAnimatorBool(seatObjScript->SeatAnim, false);
        Log::Info("Stood up from " + seatObjScript->Object().Name());
        // A player seated in basic mode hangs under the seat; it keeps its place when let go.
        if (Object().Parent() == seatObjScript->Object()) {
            const Pose pose = Object().WorldPose();
            Object().SetParent({});
            Object().SetWorldPose(pose);
        }
    }
    sitAnimStarted = false;
    Show(goSit, true);
    Show(goStand, false);
    if (sceneSettings && sceneSettings->isPresentationSystemEnabled) {
        Show(goRaiseHand, false);
        Show(goPresentationCam, false);
        Show(goPresentationWideCam, false);
    }
    if (sceneSettings && sceneSettings->isDancingSystemEnabled)
        ShowDanceButtons(true);
    // With the seat forgotten, the next trigger pass looks it up afresh. Until then isSitableArea
    // is false and clicks on the sit button do nothing.
    seatObjScript = {};
    isSitableArea = false;
}

void PlayerManager::ShowDanceButtons(bool shown)
{
    for (const GameObject& button : goDanceTypes)
        Show(button, shown);
}

void PlayerManager::LeaveDrawing()
{
    // Cleared first, because DisableDrawAnimation restarts the random poses and they refuse to run
    // while drawing is active. The scene settings must exist here; the caller has tested them.
    sceneSettings->isDrawingSystemActive = false;
    if (DrawingSeat* tablet = dynamic_cast<DrawingSeat*>(drawManager.data()))
        tablet->HideDrawing();
    DisableDrawAnimation();
    if (drawImageAnimator)
        drawImageAnimator->SetBool("Draw", false);
    if (DrawingSeat* tablet = dynamic_cast<DrawingSeat*>(drawManager.data()))
        tablet->ReleaseChair();
}

void PlayerManager::zoomCameraLayerDelay()
{
    SetZoomFaceDrawn(true);
}

void PlayerManager::SetZoomFaceDrawn(bool drawn)
{
    const GameObject zoom = personControllerScript ? personControllerScript->zoomCamera : GameObject();
    const Ref<CameraLens> lens = zoom ? zoom.Get<CameraLens>() : Ref<CameraLens>();
    if (!lens)
        return;
    const LayerMask face = MaskOf(Layer::LocalFace);
    // Only the face layer's bit changes. With a mask of 0111 and a face bit of 0100, hiding gives
    // 0011 and drawing gives 0111 again; the other layers keep their state.
    lens->cullingMask = drawn ? lens->cullingMask | face : lens->cullingMask & ~face;
}

// Gestures

void PlayerManager::RaiseHandEvent()
{
    SetAnimatorInteger("SittingTop", 0);
    SetAnimatorTrigger("HandUp");
    RaiseHandEmoticonBtnEvent();
    // The raised hand is recorded only in a presentation scene whose slide script reports a
    // nonzero isSunucuOnScene; the gesture and the emoticon happen either way.
    if (sceneSettings && sceneSettings->isPresentationSystemEnabled && slideSyncScript
        && slideSyncScript->isSunucuOnScene != 0)
        handRised = 1;
}

void PlayerManager::StandClapEvent()
{
    SetAnimatorTrigger("Clap");
}

void PlayerManager::StandWaveEvent()
{
    SetAnimatorTrigger("Wave");
}

void PlayerManager::SitClapEvent()
{
    SetAnimatorTrigger("Clap");
}

// Random poses: each schedules itself again while its condition holds

void PlayerManager::RandomSittingTopAnimation()
{
    // Poses are for a built avatar only; one built later starts them when its player sits down.
    if (!isSitting || DrawingActive() || Dancing() || !playerAnimator)
        return;
    // The upper bound is excluded, as the seat draw in sitOnBasicMode relies on when it uses the
    // result as an index. The poses here are 0, 1 or 2.
    const int pose = Random::Range(0, 3);
    SetAnimatorInteger("SittingTop", pose);
    Log::Info("PickedAnimationTopIndex: " + QString::number(pose));
    CallLater(float(Random::Range(kPoseDelayLow, kPoseDelayHigh)), &PlayerManager::RandomSittingTopAnimation);
}

void PlayerManager::RandomSittingBottomAnimation()
{
    if (!playerAnimator)
        return;
    if (!isSitting || DrawingActive() || Dancing()) {
        // Unlike the top half, which keeps its last pose when its chain ends, the bottom half goes
        // back to 0.
        SetAnimatorInteger("SittingBottom", 0);
        return;
    }
    const int pose = Random::Range(0, 9);
    SetAnimatorInteger("SittingBottom", pose);
    Log::Info("RandomSittingBottomAnimation: " + QString::number(pose));
    CallLater(float(Random::Range(kPoseDelayLow, kPoseDelayHigh)), &PlayerManager::RandomSittingBottomAnimation);
}

void PlayerManager::RandomSittingDrawAnimation()
{
    if (!isSitting || !DrawingActive() || !playerAnimator)
        return;
    // The ordinary sitting poses are zeroed on each round before a drawing pose from 1 to 7 is
    // set. Zero is left out of the draw because DisableDrawAnimation uses it to end the pose.
    SetAnimatorInteger("SittingTop", 0);
    SetAnimatorInteger("SittingBottom", 0);
    SetAnimatorBool("Draw", true);
    const int pose = Random::Range(1, 8);
    SetAnimatorInteger("SittingDraw", pose);
    Log::Info("PickedAnimationDrawIndex: " + QString::number(pose));
    CallLater(kSittingDrawSeconds, &PlayerManager::RandomSittingDrawAnimation);
}

void PlayerManager::DisableDrawAnimation()
{
    SetAnimatorBool("Draw", false);
    SetAnimatorInteger("SittingDraw", 0);
    // Called directly rather than after a delay, so a player still seated gets a new pose at once.
    // If drawing is still active, neither chain restarts.
    RandomSittingTopAnimation();
    RandomSittingBottomAnimation();
}

// Basic mode

void PlayerManager::sitOnBasicMode()
{
    std::vector<Ref<SeatObjScript>> seats;
    for (const GameObject& object : seatObjList)
        if (const Ref<SeatObjScript> seat = object ? object.Get<SeatObjScript>() : Ref<SeatObjScript>())
            seats.push_back(seat);
    // The draw is bounded: with every seat taken, or none in the scene, the player stays standing.
    Ref<SeatObjScript> chosen;
    // The test for an empty list comes before the draw, which would otherwise index into nothing.
    // Drawing stops at the first free seat.
    for (int draw = 0; draw < kBasicModeDraws && !seats.empty() && !chosen; ++draw)
        if (const Ref<SeatObjScript>& seat = seats[size_t(Random::Range(0, int(seats.size())))]; !seat->isFull)
            chosen = seat;
    // Random draws can miss the last free place, so the list is then walked in order. With five
    // seats and only the fifth free, the walk is certain to reach it.
    if (!chosen)
        for (const Ref<SeatObjScript>& seat : seats)
            if (!seat->isFull) {
                chosen = seat;
                break;
            }
    if (!chosen) {
        Log::Info("No free seat for basic mode; standing");
        return;
    }
    isSitting = true;
    seatObjScript = chosen;
    // The parent is set first, since the zero position and rotation are relative to it and put the
    // player exactly on the seat's origin. ButStandClickEvent undoes this parenting.
    Object().SetParent(chosen->Object());
    Object().SetLocalPosition({});
    Object().SetLocalRotation({});
    SetAnimatorBool(chosen->SeatAnim, true);
    chosen->isFull = true;
    chosen->sittingPlayer = Object();
    sitButClicked = false;
}

// Dancing

void PlayerManager::DanceEvent(const QString& parameter, bool flag)
{
    if (isSitting || !personControllerScript)
        return;
    SetAnimatorInteger("SittingTop", 0);
    SetAnimatorInteger("StandingTop", 0);
    SetAnimatorInteger("StandingBottom", 0);
    personControllerScript->DanceAnimationOff();
    // Set after the previous dance is switched off, so the flag ends up true whatever that call
    // does to it.
    personControllerScript->isDancing = true;
    // A flagged dance is a bool that stays on until something clears it; the others are fired once
    // as a trigger.
    if (flag)
        SetAnimatorBool(parameter, true);
    else
        SetAnimatorTrigger(parameter);
    Log::Info("Dancing: " + parameter);
}
