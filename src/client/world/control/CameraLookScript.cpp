/*
 * Turns mouse travel into a heading for the zoom camera while the look button is held, and puts
 * the camera back once it is let go. Past its early returns, the frame handler reads the button as
 * held and as released and offers both to the presentation look; the standing and seated look runs
 * when that one declines. The two share currentRotation, so angles gathered by one carry over to
 * the other until they are reset. TakeRig has to come first, because without a zoom camera the
 * frame handler returns at once.
 */
#include "client/world/control/CameraLookScript.h"

#include "client/startup/settings/Constants.h"

#include "client/world/Layer.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraLens.h"

#include <cmath>

namespace {

/// Mouse pixels to one unit of a mouse axis.
constexpr float kMouseAxisScale = 0.1f;

using Scene = SceneSettings::SCENES;

/// The yaw that a hall's presentation anchors are turned by: only these kinds of scene look from them.
std::optional<float> PresentationOffset(Scene scene)
{
    switch (scene) {
    case Scene::AMPHITHEATRE: return 0.0f;
    case Scene::CALISTAY: return 90.0f;
    case Scene::CONFERENCE: return 180.0f;
    default: return std::nullopt;
    }
}

// Quaternion products apply from the right: roll, then pitch, then yaw. The pitch therefore stays
// about the camera's own sideways axis however far it has turned.
QQuaternion Euler(float pitch, float yaw, float roll)
{
    return Yaw(yaw) * QQuaternion::fromAxisAndAngle(1, 0, 0, -pitch) * QQuaternion::fromAxisAndAngle(0, 0, 1, roll);
}

// fmod keeps the sign of its argument, hence the second step: 370 gives 10, while -10 stays -10
// and becomes 350.
float Wrapped(float degrees)
{
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

/// Whether the look button went down over a panel, which keeps it from looking until it is let go.
bool PressedOverInterface()
{
    // Refreshed just on the frame of the press and kept for the whole hold, so a drag that began
    // over the scene goes on looking when it crosses a panel.
    static bool over = false;
    if (Input::MouseButtonDown(Qt::RightButton))
        over = Input::OverInterface(Input::MousePosition());
    return over;
}

} // namespace

float CameraLookScript::Axis(const QString& name)
{
    if (name == QLatin1String("Mouse X"))
        return Input::MouseDelta().x() * kMouseAxisScale;
    if (name == QLatin1String("Mouse Y"))
        return Input::MouseDelta().y() * kMouseAxisScale;
    return 0;
}

bool CameraLookScript::Button(const QString& name)
{
    return name == QLatin1String(kLookButton) && Input::MouseButton(Qt::RightButton) && !PressedOverInterface();
}

bool CameraLookScript::ButtonDown(const QString& name)
{
    return name == QLatin1String(kLookButton) && Input::MouseButtonDown(Qt::RightButton) && !PressedOverInterface();
}

bool CameraLookScript::ButtonUp(const QString& name)
{
    return name == QLatin1String(kLookButton) && Input::MouseButtonUp(Qt::RightButton) && !PressedOverInterface();
}

// Copies the controller's handles and limits, replacing this component's own sensitivity and
// maxYAngle. Later changes on the controller are not seen until this runs again.
void CameraLookScript::TakeRig()
{
    if (!thirdPersonControllerScript)
        return;
    const ThirdPersonControllerScript& rig = *thirdPersonControllerScript;
    zoomCamera = rig.zoomCamera;
    thirdPersonCameraPos = rig.thirdPersonCameraPos;
    firstPersonCameraPos = rig.firstPersonCameraPos;
    presentationCameraPos = rig.presentationCameraPos;
    presentationWideCameraPos = rig.presentationWideCameraPos;
    sensitivity = rig.sensitivity;
    maxYAngle = rig.maxYAngle;
}

void CameraLookScript::OnFrame()
{
    if (!zoomCamera || !thirdPersonControllerScript || thirdPersonControllerScript->freeCameraMode)
        return;
    if (playerManager && playerManager->sceneSettings && playerManager->sceneSettings->isDrawingSystemActive)
        return;
    const bool held = Button(kLookButton);
    const bool released = ButtonUp(kLookButton);
    if (PresentationLook(held, released))
        return;
    NormalLook(held, released);
}

// Returns true in a presentation view even when nothing turned, for instance in a scene without an
// offset, so that NormalLook cannot pull the camera away from the anchor.
bool CameraLookScript::PresentationLook(bool held, bool released)
{
    const ThirdPersonControllerScript& rig = *thirdPersonControllerScript;
    const bool presenting = rig.playerCameraToPresentationPos || rig.playerCameraToPresentationWidePos;
    if (!presenting || !playerManager || !playerManager->sceneSettings)
        return false;
    const std::optional<float> offset = PresentationOffset(playerManager->sceneSettings->scene);
    const GameObject anchor = rig.playerCameraToPresentationPos ? presentationCameraPos : presentationWideCameraPos;
    if (!offset || !anchor)
        return true;
    // The anchor's quaternion components stand in for its angles, which keeps the view within a degree of level.
    const QQuaternion q = anchor.Rotation();
    if (held) {
        // Mouse travel already belongs to one frame, so no frame time enters. With a sensitivity
        // of 5 and a player factor of 1, 20 pixels make 20 * 0.1 * 5 = 10 degrees, and a yaw of
        // 355 wraps to 5.
        currentRotation.setX(Wrapped(currentRotation.x() + Axis("Mouse X") * LookSensitivity()));
        zoomCamera.SetRotation(Euler(q.y(), currentRotation.x() + *offset, q.z()));
        zoomCamera.SetActive(true);
    } else if (released) {
        currentRotation = {q.x(), q.y()};
        zoomCamera.SetRotation(Euler(q.y(), q.x() + *offset, q.z()));
        zoomCamera.SetActive(false);
    }
    if (held || released)
        SetCollider(true);
    return true;
}

void CameraLookScript::NormalLook(bool held, bool released)
{
    const bool seated = playerManager && playerManager->isSitting;
    if (held) {
        // The player's inversion turns the vertical axis round, as a flight stick does.
        const float vertical = Constants::INVERT_Y_DIRECTION ? -Axis("Mouse Y") : Axis("Mouse Y");
        currentRotation.setX(Wrapped(currentRotation.x() + Axis("Mouse X") * LookSensitivity()));
        // maxYAngle must not be negative, or the clamp's bounds would cross. At 80 the view stops
        // short of straight up or down.
        currentRotation.setY(std::clamp(currentRotation.y() - vertical * LookSensitivity(), -maxYAngle, maxYAngle));
        zoomCamera.SetLocalRotation(Euler(currentRotation.y(), currentRotation.x(), 0));
        // A seated look turns the camera where it is; a standing one first moves it to the eyes
        // and hides the face.
        if (seated) {
            SetCollider(false);
        } else {
            if (firstPersonCameraPos)
                zoomCamera.SetLocalPosition(firstPersonCameraPos.LocalPosition());
            SetFaceDrawn(false);
            SetCollider(true);
        }
        zoomCamera.SetActive(true);
        return;
    }
    // Seated, letting go changes nothing but the collider, and the zoom camera stays in use.
    if (released && !seated) {
        if (thirdPersonCameraPos) {
            zoomCamera.SetLocalPosition(thirdPersonCameraPos.LocalPosition());
            zoomCamera.SetLocalRotation(thirdPersonCameraPos.LocalRotation());
        }
        SetFaceDrawn(true);
        thirdPersonControllerScript->ReturnZoomCamNormalPosition();
        // ReturnZoomCamNormalPosition has just set the local rotation to identity, so the follow
        // rotation has to be written again after it.
        if (thirdPersonCameraPos)
            zoomCamera.SetLocalRotation(thirdPersonCameraPos.LocalRotation());
        zoomCamera.SetActive(false);
        if (thirdPersonControllerScript->thirdPersonCamera)
            thirdPersonControllerScript->thirdPersonCamera.SetActive(true);
    }
    if (released)
        SetCollider(true);
}

void CameraLookScript::SetCollider(bool on)
{
    if (const Ref<SphereCollider> collider = zoomCamera.Get<SphereCollider>())
        collider->SetEnabled(on);
}

void CameraLookScript::SetFaceDrawn(bool drawn)
{
    // The search includes inactive objects because NormalLook hides the face before it activates
    // the zoom camera.
    const Ref<CameraLens> lens = zoomCamera.GetInChildren<CameraLens>(Inactive::Include);
    if (!lens)
        return;
    const LayerMask face = MaskOf(Layer::LocalFace);
    lens->cullingMask = drawn ? lens->cullingMask | face : lens->cullingMask & ~face;
}

float CameraLookScript::LookSensitivity() const
{
    return sensitivity * Constants::CAMERA_SENSITIVITY;
}
