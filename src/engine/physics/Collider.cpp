/*
 * Registers colliders with the current PhysicsWorld while enabled and builds their Bullet shapes.
 * A change of the node's scene transform only sets `moved`.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

#include <QtQuick3D/private/qquick3dnode_p.h>

#include <btBulletCollisionCommon.h>

Collider::Collider() = default;

Collider::~Collider()
{
    // Unregisters a body that is still there; without one, nothing is removed.
    Collider::OnDisable();
}

void Collider::OnEnable()
{
    auto* node = qobject_cast<QQuick3DNode*>(Object());
    if (!node)
        throw std::runtime_error("a collider must sit on a 3D node");
    following = connect(node, &QQuick3DNode::sceneTransformChanged, this, [this] { moved = true; });
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable()
{
    disconnect(following);
    if (body)
        PhysicsWorld::Current().Remove(*this);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(QVector3D scale) const
{
    // Bullet takes half sizes.
    const QVector3D half = size * scale / 2;
    return std::make_unique<btBoxShape>(btVector3(half.x(), half.y(), half.z()));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(QVector3D scale) const
{
    // A Bullet sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 2,
    // 1) becomes 1.
    return std::make_unique<btSphereShape>(radius * std::max({scale.x(), scale.y(), scale.z()}));
}

std::unique_ptr<btCollisionShape> CylinderCollider::MakeShape(QVector3D scale) const
{
    return std::make_unique<btCylinderShape>(btVector3(radius * scale.x(), height * scale.y() / 2, radius * scale.z()));
}
