#pragma once

#include "engine/scene/Component.h"

/// Spreads the arrivals at a spawn point over a clear patch of floor, so that a crowd that enters together does not
/// stand inside one another. It sits on the spawn point's object; the patch is centred on the point, `width` across
/// and `depth` along the way the point faces, in metres. Arrivals face the way the point faces.
class SpawnArea : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, width, 4.0f)
    SCENE_VALUE(float, depth, 2.0f)

public:
    /// A place on the patch, drawn afresh for each arrival.
    Pose Arrival() const;
};
