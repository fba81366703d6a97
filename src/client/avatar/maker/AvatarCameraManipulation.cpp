/*
 * Eases the maker's camera between two positions and turns the avatar under a drag. InitMove
 * records the start and the end, OnFrame advances the move through MoveCamera, and camState names
 * the direction of the running move or, at rest, of the next one.
 */
#include "client/avatar/maker/AvatarCameraManipulation.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {

/// Minus pi over 180, as the drag's pixels scale to degrees.
constexpr float kDragToDegrees = -0.0174532924f;

} // namespace

void AvatarCameraManipulation::ShowButton(const QString& sprite)
{
    if (buttonImage)
        buttonImage.SetProperty("sprite", sprite);
}

void AvatarCameraManipulation::InitMove()
{
    if (!isMoving) {
        isMoving = true;
        timer = 0;
        currentPos = cam.Position();
        if (camState == MOVING_OUT) {
            endPos = widePos.Position();
            ShowButton(zoomInImage);
        } else {
            endPos = closePos.Position();
            ShowButton(zoomOutImage);
        }
        return;
    }
    // A press during a move flips the direction and starts from where the camera stands, taking a
    // full zoomSpeed again however short the way back is.
    timer = 0;
    currentPos = cam.Position();
    if (camState == MOVING_OUT) {
        endPos = closePos.Position();
        camState = MOVING_IN;
        ShowButton(zoomOutImage);
    } else {
        endPos = widePos.Position();
        camState = MOVING_OUT;
        ShowButton(zoomInImage);
    }
}

void AvatarCameraManipulation::MoveCamera()
{
    if (timer < zoomSpeed)
        timer += Time::Delta();
    const float t = float(curve.valueForProgress(std::clamp(double(timer / zoomSpeed), 0.0, 1.0)));
    cam.SetPosition(currentPos + (endPos - currentPos) * t);
    // The eased steps end exactly on endPos, and flipping camState makes the next press go the
    // other way.
    if (timer >= zoomSpeed) {
        cam.SetPosition(endPos);
        isMoving = false;
        timer = 0;
        camState = camState == MOVING_OUT ? MOVING_IN : MOVING_OUT;
    }
}

void AvatarCameraManipulation::RotateAvatar(float mouseX)
{
    if (!avatar)
        return;
    const QVector3D up = cam.Rotation() * QVector3D(0, 1, 0);
    // With rotSpeed at 30, a drag of 10 pixels turns the avatar about -5.2 degrees around the
    // camera's up axis.
    avatar.SetRotation(QQuaternion::fromAxisAndAngle(up, mouseX * rotSpeed * kDragToDegrees) * avatar.Rotation());
}

void AvatarCameraManipulation::OnFrame()
{
    if (isMoving)
        MoveCamera();
    if (Object().Property("pressed").toBool() && Input::MouseButton(Qt::LeftButton))
        RotateAvatar(Input::MouseDelta().x());
}
