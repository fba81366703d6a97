/*
 * Keeps a yaw and a pitch that mouse travel adds to, and rebuilds the object's rotation and
 * position from them and the held keys each frame.
 */
#include "client/world/control/FreeCameraMode.h"

#include "engine/core/Space.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <QtMath>

// Takes over the object's present heading and the present mouse position, so the first frame
// neither snaps nor jumps.
void FreeCameraMode::OnEnable()
{
    const QVector3D forward = Object().Forward();
    yaw = qRadiansToDegrees(std::atan2(forward.x(), forward.z()));
    pitch = qRadiansToDegrees(std::asin(std::clamp(forward.y(), -1.0f, 1.0f)));
    const QVector2D mouse = Input::MousePosition();
    lastMouse = {mouse.x(), mouse.y(), 0};
}

void FreeCameraMode::OnFrame()
{
    if (Input::Typing())
        return;
    const QVector2D mouse = Input::MousePosition();
    const QVector3D delta = QVector3D(mouse.x(), mouse.y(), 0) - lastMouse;
    lastMouse = {mouse.x(), mouse.y(), 0};
    // Screen y grows upwards, so moving the mouse up raises the view.
    pitch = std::clamp(pitch + delta.y() * camSens, -89.0f, 89.0f);
    yaw += delta.x() * camSens;
    const QQuaternion turn = Yaw(yaw) * QQuaternion::fromAxisAndAngle(1, 0, 0, -pitch);

    QVector3D keys;
    keys.setZ(float(Input::Key(Qt::Key_W)) - float(Input::Key(Qt::Key_S)));
    keys.setX(float(Input::Key(Qt::Key_D)) - float(Input::Key(Qt::Key_A)));
    QVector3D velocity;
    // Each axis is limited separately: with the defaults, W gives 1 * 250, cut to 100.
    if (Input::Key(Qt::Key_Shift)) {
        totalRun += Time::Delta();
        for (int i = 0; i < 3; ++i)
            velocity[i] = std::clamp(keys[i] * totalRun * shiftAdd, -maxShift, maxShift);
    } else {
        // Without Shift the run factor halves each frame down to 1, such as 8, 4, 2, 1.
        totalRun = std::clamp(totalRun * 0.5f, 1.0f, 1000.0f);
        velocity = keys * mainSpeed;
    }
    const QVector3D before = Object().Position();
    QVector3D after = before + turn * (velocity * Time::Delta());
    // Restores the old height after the move, so a tilted view still flies level.
    if (Input::Key(Qt::Key_Space))
        after.setY(before.y());
    Object().SetRotation(turn);
    Object().SetPosition(after);
}
