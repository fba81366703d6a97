#pragma once

#include "engine/scene/Component.h"

/// The tracking of a headset and its two controllers, simulated for this platform, which has no headset runtime.
/// It moves the head camera and the controller anchors inside the rig's tracking space and reports the controller
/// buttons that the rig and the pointer read.
///
/// On a desktop the mouse and keys work it: the right controller aims where the mouse points through the head
/// camera, the left mouse button is the right controller's index trigger (except over a panel of the screen), the
/// middle button held turns the head, and Q and E push the left thumbstick left and right. Anything else that drives a
/// headset (a test driver, a later input device) calls the `Set`/`Press` operations, which win over the mouse until it
/// moves again.
///
/// Lives on the rig root of a headset player object; only the local copy simulates. `leftController` may be null.
class HeadsetPoseSource : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(GameObject, head)
    SCENE_OBJECT(GameObject, rightController)
    SCENE_OPTIONAL_OBJECT(GameObject, leftController)
    /// Where the controllers are held, relative to the head, in metres.
    SCENE_VALUE(QVector3D, rightHold, QVector3D(0.22f, -0.35f, 0.3f))
    SCENE_VALUE(QVector3D, leftHold, QVector3D(-0.22f, -0.4f, 0.3f))
    /// Degrees of head turn for each pixel of mouse travel while the middle button is held.
    SCENE_VALUE(float, turnSensitivity, 0.25f)

public:
    /// The source of the local headset player, or null outside a headset session.
    static Ref<HeadsetPoseSource> Local();

    // The controller buttons, as they stand in this frame
    /// The left controller's thumbstick, -1 to 1 on each axis; x positive to the right.
    QVector2D PrimaryThumbstick() const { return thumbstick; }
    /// The right controller's index trigger went down in this frame.
    bool SecondaryIndexTriggerDown() const { return triggerDown; }

    // Driving the simulation
    /// Puts the head at a pose in tracking space.
    void SetHeadPose(QVector3D position, QQuaternion rotation);
    /// Points the right controller at a place in the world.
    void AimAt(QVector3D world);
    /// Holds the thumbstick at `x` (0 lets it go).
    void SetThumbstick(float x);
    /// Pulls the index trigger once; it reads as down in the next frame.
    void PressTrigger();

private:
    void OnStart() override;
    void OnFrame() override;
    void HoldControllers();
    void FollowMouse();

    QVector2D thumbstick;
    float drivenStick = 0;
    bool triggerDown = false;
    bool pendingPress = false;
    bool aimDriven = false;
    QVector3D aimPoint;
};
