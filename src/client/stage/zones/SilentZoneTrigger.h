#pragma once

#include "engine/scene/Component.h"

/// A silent zone, on an object tagged "SilentZoneTrigger": only people in the same zone hear each other there. The
/// hub reads the index when its player enters; objects that share an index form one zone, and 0 means outside every
/// zone, so indices start at 1.
class SilentZoneTrigger : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, silentZoneIndex, 1)

public:
    static inline const QString kTag = "SilentZoneTrigger";
};
