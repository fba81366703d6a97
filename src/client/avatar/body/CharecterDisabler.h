#pragma once

#include "engine/scene/Component.h"

class SkinnedMesh;

/// Hides the figures of the players inside a trigger volume of a scene, such as the way through a gate: whoever
/// walks in on the players' layer vanishes, and shows again on walking out. Meshes of wearables marked as having
/// a hidden mesh stay hidden. Disabling the volume shows everyone it hid.
class CharecterDisabler : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The layer whose colliders it acts on.
    SCENE_VALUE(int, layer, 8)

public:
    /// The meshes it has switched off and not yet back on.
    std::vector<Ref<SkinnedMesh>> meshRendererStored;

    /// Switches a mesh back on, unless its wearable keeps it hidden.
    static void Restore(SkinnedMesh& mesh);

private:
    void OnTriggerEnter(GameObject other) override;
    void OnTriggerExit(GameObject other) override;
    void OnDisable() override;
};
