#pragma once

#include "engine/scene/Component.h"

#include <QVector3D>

class Curve;
Q_MOC_INCLUDE("engine/animation/Curve.h")

/// The marker over a silent zone: it bobs for good along its local z axis, half a metre out and back, one second
/// each way, eased by `curve`.
class SilenZoneIndicatorAnim : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(Curve, curve)

public:
    static constexpr float kTravel = 0.5f;
    static constexpr float kMoveSeconds = 1;
    QVector3D firstPosition;

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    void MoveTo(QVector3D target);

    QVector3D from;
    QVector3D to;
    float elapsed = 0;
};
