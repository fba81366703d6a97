#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QColor>

/// Fades an image's tint from one colour to another over a given time; a new fade replaces the running one.
class UILerpColor : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(Picture, image)
    SCENE_VALUE(QColor, startColorDefault, Qt::white)
    SCENE_VALUE(QColor, endColorDefault, Qt::white)

public:
    /// The colour `progress` of the way from `start` to `end`, channel by channel; progress is held to 0..1.
    static QColor Lerp(const QColor& start, const QColor& end, float progress);

    Q_INVOKABLE void LerpImageColor(float timeLimit);
    Q_INVOKABLE void LerpImageColor(const QColor& startColor, const QColor& endColor, float timeLimit);

private:
    Routine Fade(QColor start, QColor end, float timeLimit);
    RoutineHandle running;
};
