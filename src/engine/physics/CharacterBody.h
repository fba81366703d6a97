#pragma once

#include "engine/physics/Collider.h"

/// The upright capsule of a walking character, whose node stands at its feet. Code moves the node directly. Every
/// character sets off triggers; a solid one also falls to the floor, climbs steps and is stopped by walls.
/// Characters pass through each other.
class CharacterBody : public Collider {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, radius, 0.28f)
    SCENE_VALUE(float, height, 1.75f)
    SCENE_VALUE(float, stepHeight, 0.35f)
    SCENE_VALUE(bool, solid, false)

public:
    /// Moves the character without walking the way there. A jump of more than two metres counts as this too.
    void Teleport(QVector3D position);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    std::unique_ptr<btCollisionShape> MakeShape(QVector3D scale) const override;

    std::optional<QVector3D> settledAt;
    float fallSpeed = 0;
    std::vector<Ref<Collider>> triggers;
    std::vector<Ref<Collider>> touching;
};
