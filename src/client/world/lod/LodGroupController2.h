#pragma once

#include "client/world/lod/LodPresets.h"
#include "engine/scene/Component.h"

/// Sets its object's level-of-detail group to three levels at fixed screen heights, for furniture seen from afar.
class LodGroupController2 : public Component {
    Q_OBJECT
    QML_ELEMENT
    // QML names its properties in lower case only.
    Q_PROPERTY(LodGroup* objectLODGroup MEMBER ObjectLODGroup REQUIRED)
    Q_PROPERTY(float lod0Distance MEMBER LOD0Distance)
    Q_PROPERTY(float lod1Distance MEMBER LOD1Distance)
    Q_PROPERTY(float cullingDistance MEMBER cullingDistance)

public:
    Ref<LodGroup> ObjectLODGroup;
    float LOD0Distance = 0.3f;
    float LOD1Distance = 0.2f;
    float cullingDistance = 0.05f;

private:
    void OnStart() override { ApplyLodPreset(*ObjectLODGroup, {LOD0Distance, LOD1Distance, cullingDistance}); }
};
