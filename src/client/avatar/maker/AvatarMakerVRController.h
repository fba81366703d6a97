#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class AvatarCustomizationUIManager;
class CaptureLODImage;
class QQuickItem;
Q_MOC_INCLUDE("client/avatar/maker/AvatarCustomizationUIManager.h")
Q_MOC_INCLUDE("client/avatar/maker/CaptureLODImage.h")

/// The avatar maker's pointer in the headset form: a beam from the controller to the control it points at, with a
/// marker where it meets it. The trigger (or the right mouse button) acts on that control as a click would, and the
/// thumbsticks scroll the list. The controller is simulated: it aims where the mouse points through the head camera,
/// the up and down arrow keys stand for the thumbsticks, and a driver may aim and pull the trigger itself.
///
/// It stays off outside the headset form, and its rig with it.
class AvatarMakerVRController : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whose position and forward direction are the ray; it carries the beam, an object with a `length`.
    SCENE_OBJECT(GameObject, raycaster)
    SCENE_OBJECT(GameObject, lineRenderer)
    SCENE_OBJECT(GameObject, endPointSphere)
    /// The ring that shows on the interface where the beam meets it; the interface is drawn over the world.
    SCENE_OPTIONAL_OBJECT(Widget, cursor)
    /// The head camera, through which the controller aims.
    SCENE_OBJECT(GameObject, head)
    /// What the headset form shows and the desktop forms do not: the rig.
    SCENE_OBJECT(GameObject, rig)
    SCENE_REF(AvatarCustomizationUIManager, avatarCustomizationUIManager)
    SCENE_REF(CaptureLODImage, captureLODImage)
    /// The maker's scrolling list.
    SCENE_OBJECT(GameObject, avatarMenuScroll)

public:
    /// How far a frame of a pushed thumbstick scrolls the list.
    static constexpr float kScrollStep = 0.03f;

    /// The control the ray met last, or null.
    GameObject hit;
    Ray ray;

    /// Aims the controller at a point of the screen, in pixels from the bottom left.
    Q_INVOKABLE void AimAt(QVector2D screenPoint);
    /// Pulls the trigger once; it reads as down in the next frame.
    Q_INVOKABLE void PressTrigger() { pendingPress = true; }
    /// Holds the thumbsticks up (1), down (-1) or lets them go (0).
    Q_INVOKABLE void SetThumbstick(int direction) { drivenStick = direction; }

    void RayCaster();
    void LineRenderer();

private:
    void OnStart() override;
    void OnFrame() override;
    /// The topmost shown control under a window point: an item that takes presses.
    QQuickItem* ItemAt(QPointF windowPoint) const;
    void Act(GameObject target);

    QVector2D aim;
    bool aimDriven = false;
    bool pendingPress = false;
    bool triggerDown = false;
    int drivenStick = 0;
    QVector3D hitPoint;
};
