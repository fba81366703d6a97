#pragma once

#include "engine/scene/Component.h"

#include <QVariantMap>

/// Keeps the animator of its object busy without a player: sets parameters when it starts, and fires a trigger
/// every few seconds. Figures on show use it.
class AnimatorCue : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Parameter names with a bool or a number.
    SCENE_VALUE(QVariantMap, values)
    SCENE_VALUE(QString, repeatTrigger, "")
    SCENE_VALUE(float, every, 5)

private:
    void OnStart() override;
    Routine Repeat();
};
