#pragma once

#include "engine/scene/Component.h"

class PlayerManager;
class SkinnedMesh;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// Gives a player object its figure back each time the object is shown again: once the hub has built the avatar it
/// keeps the avatar's meshes, and on every later enable switches them all on, except the meshes that a wearable keeps
/// hidden. It sits on the player object beside the hub.
class MeshEnabler : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PlayerManager, playerManager)

public:
    std::vector<Ref<SkinnedMesh>> thisPlayermeshRendererStored;
    bool meshRenderersStored = false;

private:
    void OnFrame() override;
    void OnEnable() override;
};
