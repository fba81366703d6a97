#pragma once

#include "engine/scene/Component.h"

/// Dresses a premade avatar template when it wakes: the template's body wears the description it holds, with its
/// head weights set once and for good, and its own levels of detail.
class PremadeLook : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// An avatar description as JSON text.
    SCENE_VALUE(QString, description)

private:
    void OnCreate() override;
};
