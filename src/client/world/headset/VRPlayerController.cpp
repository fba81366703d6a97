/*
 * Joins a headset rig to its player's avatar. PlaceAvatar hangs the avatar under
 * positionCalibrator once it exists, and from then on moving the calibrator moves the body. For
 * the local player, OnFrame sets the calibrator's position and handles snap turns, while
 * OnFixedStep sets its heading.
 */
#include "client/world/headset/VRPlayerController.h"

#include "client/startup/config/Deployment.h"
#include "client/world/Layer.h"
#include "client/world/headset/HeadsetPoseSource.h"
#include "client/world/player/PlayerManager.h"
#include "engine/core/Space.h"
#include "engine/core/Time.h"
#include "engine/render/CameraLens.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/NetworkView.h"

#include <QtMath>

bool VRPlayerController::HeadsetSession()
{
    return Deployment::form == Deployment::Form::Headset;
}

bool VRPlayerController::IsLocal() const
{
    // False without a hub, so code behind this check may use playerManager without testing it
    // again.
    return playerManager && playerManager->IsLocal();
}

void VRPlayerController::OnStart()
{
    // Only the own head is looked through, and only the own menu can be pointed at.
    trackingSpace.SetActive(IsLocal());
    if (IsLocal() && menuParent)
        menu = Instantiate(menuTemplate, menuParent);
    // The wearer's own head is not drawn in front of the eyes.
    if (const Ref<CameraLens> lens = vrCamera.Get<CameraLens>())
        lens->cullingMask &= ~MaskOf(Layer::LocalFace);
}

void VRPlayerController::OnFrame()
{
    // Runs before the local check, so remote players' avatars are attached too.
    PlaceAvatar();
    if (!IsLocal())
        return;
    Calibrate();
    SnapTurn();
}

void VRPlayerController::PlaceAvatar()
{
    // Tried each frame until the avatar is there, then done once.
    if (vrAvatarLoaded || !playerManager || !playerManager->avatar)
        return;
    const GameObject avatar = playerManager->avatar;
    const QVector3D at = positionCalibrator.Position();
    avatar.SetParent(positionCalibrator);
    // The avatar keeps its own height, and kAvatarAhead is added along the world's z axis whatever
    // way the calibrator faces.
    avatar.SetPosition({at.x(), avatar.Position().y(), at.z() + kAvatarAhead});
    avatar.SetRotation(positionCalibrator.Rotation());
    if (nameCanvasParent) {
        // Read before the change of parent: the label's world height is reused as its local height
        // above the avatar.
        const float height = nameCanvasParent.Position().y();
        nameCanvasParent.SetParent(avatar);
        nameCanvasParent.SetLocalPosition({0, height, 0});
    }
    vrAvatarLoaded = true;
}

void VRPlayerController::Calibrate()
{
    // While seated, the seat dictates position and rotation, and head movement does not shift the
    // body.
    if (playerManager->isSitting) {
        const QVector3D seat = sittingAvatarPos.LocalPosition();
        positionCalibrator.SetLocalPosition({seat.x(), seat.y(), 0});
        positionCalibrator.SetRotation(sittingAvatarPos.Rotation());
        return;
    }
    const QVector3D head = vrCamera.Position();
    // Follows the head across the floor but keeps its own height, so ducking does not sink the
    // body.
    positionCalibrator.SetPosition({head.x(), positionCalibrator.Position().y(), head.z()});
}

void VRPlayerController::SnapTurn()
{
    // One push gives one step. A stick held over turns again only after kSnapCoolDown, and the
    // frame that ends the wait does not turn yet.
    if (rotateOff) {
        rotateTimer += Time::Delta();
        if (rotateTimer >= kSnapCoolDown) {
            rotateOff = false;
            rotateTimer = 0;
        }
        return;
    }
    const Ref<HeadsetPoseSource> source = Object().Get<HeadsetPoseSource>();
    // Without a pose source the stick reads 0, which is taken as no push.
    const float stick = source ? source->PrimaryThumbstick().x() : 0;
    if (std::abs(stick) < kStickPush)
        return;
    // Multiplying from the left turns the rig about the world's axis, not its own.
    cameraRig.SetRotation(Yaw(stick > 0 ? kSnapDegrees : -kSnapDegrees) * cameraRig.Rotation());
    rotateOff = true;
}

void VRPlayerController::OnFixedStep()
{
    // A seated player is skipped because Calibrate has already given the calibrator the seat's
    // rotation, which the head's yaw would overwrite.
    if (!IsLocal() || playerManager->isSitting || !playerManager->avatar)
        return;
    // The body faces where the head looks, upright.
    const QVector3D calibrator = positionCalibrator.Rotation().toEulerAngles();
    const float yaw = vrCamera.Rotation().toEulerAngles().y();
    // Only the yaw comes from the head; pitch and roll stay the calibrator's, so looking down does
    // not tip the body.
    positionCalibrator.SetRotation(QQuaternion::fromEulerAngles(calibrator.x(), yaw, calibrator.z()));
}
