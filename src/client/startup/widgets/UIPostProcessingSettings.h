#pragma once

#include "engine/scene/Component.h"

/// Switches the picture's smoothing on or off: the scene's anti-aliasing, which costs frames on a slow device and is
/// off until the user asks for it.
class UIPostProcessingSettings : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// The scene environment to switch; the active scene's own when left out.
    SCENE_OPTIONAL_OBJECT(GameObject, ppVolume)

public:
    Q_INVOKABLE void SetPostProcessing(bool enabled);
};
