#pragma once

#include "engine/scene/GameObject.h"

#include <optional>

struct RayHit {
    GameObject object;
    QVector3D point;
    QVector3D normal;
    float distance = 0;
};

namespace Physics {

inline constexpr float kUnlimited = 1000;

enum class Hits {
    Everything,
    /// Walls, floors and furniture: no triggers and no characters.
    Scenery,
};

/// The nearest collider along `ray` whose object is on one of `layers`.
std::optional<RayHit> Raycast(const Ray& ray, float reach = kUnlimited, LayerMask layers = kAllLayers,
                              Hits hits = Hits::Everything);

} // namespace Physics
