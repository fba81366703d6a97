/*
 * Sets up a character's capsule and clears its movement state when it is enabled or teleported.
 */
#include "engine/physics/CharacterBody.h"

#include <btBulletCollisionCommon.h>

void CharacterBody::Teleport(QVector3D position)
{
    Object().SetPosition(position);
    settledAt.reset();
    fallSpeed = 0;
}

void CharacterBody::OnEnable()
{
    // The node is at the feet, so a height of 1.75 puts the centre 0.875 up.
    center = kUp * height / 2;
    settledAt.reset();
    triggers.clear();
    touching.clear();
    Collider::OnEnable();
}

std::unique_ptr<btCollisionShape> CharacterBody::MakeShape(QVector3D) const
{
    // Bullet wants the length between the cap centres: 1.75 - 0.56 = 1.19.
    return std::make_unique<btCapsuleShape>(radius, height - 2 * radius);
}
