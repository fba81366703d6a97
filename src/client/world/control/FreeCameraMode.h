#pragma once

#include "engine/scene/Component.h"

/// Flies the camera it sits on while its object is shown: the mouse turns it, W, A, S and D move it in its own axes,
/// Left Shift speeds up the longer it is held, and Space keeps the flight level. Staff use it to film an event.
class FreeCameraMode : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, mainSpeed, 10.0f)
    SCENE_VALUE(float, shiftAdd, 250.0f)
    SCENE_VALUE(float, maxShift, 100.0f)
    SCENE_VALUE(float, camSens, 0.25f)

public:
    QVector3D lastMouse = {255, 255, 255};
    float totalRun = 1.0f;
    float pitch = 0;
    float yaw = 0;

private:
    void OnEnable() override;
    void OnFrame() override;
};
