#pragma once

#include "engine/render/LodGroup.h"

#include <vector>

/// Gives a level-of-detail group new thresholds, most detailed first, keeping each level's renderers; the last
/// threshold is where the object is culled. A level the group lacks has no renderers.
inline void ApplyLodPreset(LodGroup& group, const std::vector<float>& heights)
{
    const std::vector<LodGroup::Level>& old = group.Levels();
    std::vector<LodGroup::Level> levels;
    for (size_t i = 0; i < heights.size(); ++i)
        levels.push_back({heights[i], i < old.size() ? old[i].renderers : std::vector<GameObject>{}});
    group.SetLevels(std::move(levels));
}
