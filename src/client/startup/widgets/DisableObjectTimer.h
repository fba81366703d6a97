#pragma once

#include "engine/scene/Component.h"

/// Deactivates its object `disableTime` seconds after each time it is enabled. An earlier deactivation still comes.
class DisableObjectTimer : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_VALUE(int, disableTime, 3)

public:
    /// Deactivates the object `timer` seconds from now.
    Q_INVOKABLE void DisableObjectTime(int timer);
    Q_INVOKABLE void DisableObject();

protected:
    void OnEnable() override { DisableObjectTime(disableTime); }
};
