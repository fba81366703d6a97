#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QEasingCurve>
#include <QVector3D>

/// The avatar maker's camera: the zoom button moves it between a wide and a close view along an eased curve, and a
/// drag over the preview turns the avatar. A second press while the camera moves sends it back from where it
/// stands. It sits on the preview's drag area, an item with a `pressed` property.
class AvatarCameraManipulation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum CAMERA_STATE { MOVING_IN = 0, MOVING_OUT = 1 };
    Q_ENUM(CAMERA_STATE)

    SCENE_OBJECT(GameObject, cam)
    SCENE_OBJECT(GameObject, widePos)
    SCENE_OBJECT(GameObject, closePos)
    /// Seconds a move takes.
    SCENE_VALUE(float, zoomSpeed, 0.6f)
    SCENE_VALUE(float, rotSpeed, 30.0f)
    /// The zoom button, whose icon tells which way the next press goes.
    SCENE_OPTIONAL_OBJECT(Button, buttonImage)
    SCENE_VALUE(QString, zoomInImage, "icon:zoom_in")
    SCENE_VALUE(QString, zoomOutImage, "icon:zoom_out")

public:
    CAMERA_STATE camState = MOVING_IN;
    bool isMoving = false;
    QVector3D currentPos;
    QVector3D endPos;
    QEasingCurve curve{QEasingCurve::InOutCubic};
    float timer = 0;
    /// The avatar to turn; the maker sets it whenever it shows another.
    GameObject avatar;

    Q_INVOKABLE void InitMove();
    void MoveCamera();
    /// Turns the avatar by a horizontal drag of `mouseX` pixels.
    void RotateAvatar(float mouseX);

private:
    void OnFrame() override;
    void ShowButton(const QString& sprite);
};
