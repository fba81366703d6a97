/*
 * Simulates a tracked headset. The setters mostly store wishes, which OnFrame turns into this
 * frame's button state and poses; the mouse is read after them and can replace the aim.
 * Controllers are placed from the head, so any head movement has to come first.
 */
#include "client/world/headset/HeadsetPoseSource.h"

#include "client/world/player/PlayerManager.h"
#include "engine/core/Space.h"
#include "engine/input/Input.h"
#include "engine/render/CameraLens.h"

namespace {

// A QPointer becomes null by itself when the component is destroyed, so Local() does not return a
// dangling source.
QPointer<HeadsetPoseSource> local;

bool OwnedHere(const GameObject& object)
{
    const Ref<PlayerManager> hub = object.GetInParent<PlayerManager>();
    return hub && hub->IsLocal();
}

} // namespace

Ref<HeadsetPoseSource> HeadsetPoseSource::Local()
{
    return local.data();
}

void HeadsetPoseSource::OnStart()
{
    if (!OwnedHere(Object())) {
        // A remote copy returns before registering itself, so it cannot replace the local source.
        SetEnabled(false);
        return;
    }
    local = this;
    HoldControllers();
}

void HeadsetPoseSource::SetHeadPose(QVector3D position, QQuaternion rotation)
{
    head.SetLocalPosition(position);
    head.SetLocalRotation(rotation);
    HoldControllers();
}

void HeadsetPoseSource::AimAt(QVector3D world)
{
    // Nothing in this class resets the flag: after the first aim the right controller no longer
    // copies the head's rotation.
    aimDriven = true;
    aimPoint = world;
}

void HeadsetPoseSource::SetThumbstick(float x)
{
    drivenStick = std::clamp(x, -1.0f, 1.0f);
}

void HeadsetPoseSource::PressTrigger()
{
    // A flag, not a counter: two presses before the next frame read as one.
    pendingPress = true;
}

void HeadsetPoseSource::OnFrame()
{
    // Taking and clearing the request makes the press last one frame, and also drops the previous
    // frame's mouse click.
    triggerDown = std::exchange(pendingPress, false);
    const bool typing = Input::Typing();
    float keys = 0;
    if (!typing && Input::Key(Qt::Key_Q))
        keys -= 1;
    if (!typing && Input::Key(Qt::Key_E))
        keys += 1;
    // A key beats the driven value; Q and E together cancel to 0, which lets the driven value
    // through.
    thumbstick = {keys != 0 ? keys : drivenStick, 0};
    FollowMouse();
    HoldControllers();
    if (aimDriven)
        rightController.SetRotation(LookRotation((aimPoint - rightController.Position()).normalized()));
}

void HeadsetPoseSource::FollowMouse()
{
    if (Input::MouseButton(Qt::MiddleButton)) {
        const QVector2D delta = Input::MouseDelta() * turnSensitivity;
        const QVector3D angles = head.LocalRotation().toEulerAngles();
        // At pitch 70, a scaled mouse delta of -15 would give 85 and is held at 80, short of
        // looking straight up.
        const float pitch = std::clamp(angles.x() - delta.y(), -80.0f, 80.0f);
        head.SetLocalRotation(QQuaternion::fromEulerAngles(pitch, angles.y() + delta.x(), 0));
    }
    // A click on a panel of the screen belongs to that panel, not to the pointer.
    if (Input::OverInterface(Input::MousePosition()))
        return;
    // A resting mouse leaves the aim alone, so a point set through AimAt holds until the mouse
    // moves or clicks.
    const bool moved = !Input::MouseDelta().isNull();
    if (moved || Input::MouseButtonDown(Qt::LeftButton)) {
        const Ref<CameraLens> lens = head.Get<CameraLens>();
        if (lens) {
            const Ray through = lens->ScreenPointToRay(Input::MousePosition());
            aimPoint = through.origin + through.direction * 10.0f;
            aimDriven = true;
        }
    }
    if (Input::MouseButtonDown(Qt::LeftButton))
        triggerDown = true;
}

void HeadsetPoseSource::HoldControllers()
{
    rightController.SetPosition(head.TransformPoint(rightHold));
    if (!aimDriven)
        rightController.SetRotation(head.Rotation());
    if (leftController) {
        leftController.SetPosition(head.TransformPoint(leftHold));
        leftController.SetRotation(head.Rotation());
    }
}
