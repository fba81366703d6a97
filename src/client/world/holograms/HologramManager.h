#pragma once

#include "engine/scene/Component.h"

/// Holds the conference's two holograms, on the object named "HologramManager". The stage staff show and hide them
/// for everyone through the players' hubs.
class HologramManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The right hologram.
    SCENE_OBJECT(GameObject, zelbo_Holo)
    /// The left hologram.
    SCENE_OBJECT(GameObject, nubor_Holo)
};
