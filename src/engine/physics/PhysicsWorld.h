#pragma once

#include "engine/core/EnginePart.h"
#include "engine/physics/Physics.h"

#include <memory>
#include <vector>

class CharacterBody;
class Collider;

/// The enabled colliders, in Bullet's collision world. There is no simulation: only rays, overlaps and walking.
class PhysicsWorld : public EnginePart<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Keeps the solid characters out of walls and on the floor, letting them fall for `seconds`.
    void ResolveBodies(float seconds);
    void ReportContacts();

    std::optional<RayHit> Raycast(const Ray& ray, float reach, LayerMask layers, Physics::Hits hits);

private:
    using Colliders = std::vector<Ref<Collider>>;
    using Contact = void (Component::*)(GameObject);

    void FollowNodes();
    void Place(Collider& collider);
    void Walk(CharacterBody& character, float seconds);
    QVector3D PushOutOfWalls(const CharacterBody& character, QVector3D feet, Colliders& touched);
    Colliders TriggersAround(CharacterBody& character);
    static void Tell(Contact contact, const Ref<Collider>& a, const Ref<Collider>& b);

    struct Bullet;
    std::unique_ptr<Bullet> bullet;
    std::vector<Collider*> colliders;
    std::vector<Ref<CharacterBody>> characters;
};
