#pragma once

#include "engine/scene/Component.h"

/// Makes the perspective camera it sits on a candidate for the window's view; `SceneCamera` brings one.
/// Screen points are in pixels from the bottom left.
class CameraLens : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The active camera of the greatest depth is shown.
    SCENE_VALUE(int, depth, 0)
    /// The layers shown while this is the main camera. A node on another layer is left out with all below it.
    SCENE_VALUE(quint32, cullingMask, kAllLayers)

public:
    ~CameraLens() override;

    /// The camera that the window shows; null while there is none.
    static Ref<CameraLens> Main();

    /// The vertical angle, in degrees.
    float FieldOfView() const;
    void SetFieldOfView(float degrees);

    Ray ScreenPointToRay(QVector2D point) const;

    /// Where a point appears on the screen; z is its distance in front of the camera, negative behind it.
    QVector3D WorldToScreen(QVector3D point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Distance at which one metre spans one pixel.
    float FocalLength() const;
};
