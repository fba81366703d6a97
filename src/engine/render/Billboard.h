#pragma once

#include "engine/scene/Component.h"

#include <QImage>

/// Keeps the flat quad it sits on (a `Model` of "#Rectangle") facing the main camera, standing upright, and sized
/// in metres. A level of detail shows it in place of the far-away object whose picture it carries.
class Billboard : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, width, 1)
    SCENE_VALUE(float, height, 1)
    /// Turns only about the up axis, so that a standing figure does not lean back when seen from above.
    SCENE_VALUE(bool, upright, true)

public:
    /// Shows `picture` on the quad; its transparent parts stay see-through.
    void SetPicture(const QImage& picture);

private:
    void OnLateFrame() override;
};
