#pragma once

#include "engine/scene/Component.h"

#include <memory>

class btCollisionObject;
class btCollisionShape;

/// A shape on a 3D node, which it follows in position, rotation and scale while it is enabled. A solid collider
/// stops characters; a trigger reports them. Rays hit both. Sizes are read each time the collider is enabled.
class Collider : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_VALUE(bool, isTrigger, false)
    /// Offset from the node, in QML's axes.
    SCENE_VALUE(QVector3D, center)

public:
    Collider();
    ~Collider() override;

protected:
    /// The shape for a node of this scale.
    virtual std::unique_ptr<btCollisionShape> MakeShape(QVector3D scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> body;
    QVector3D shapeScale;
    QMetaObject::Connection following;
    bool moved = true;
};

class BoxCollider : public Collider {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QVector3D, size, 1, 1, 1)

    std::unique_ptr<btCollisionShape> MakeShape(QVector3D scale) const override;
};

class SphereCollider : public Collider {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, radius, 0.5f)

    std::unique_ptr<btCollisionShape> MakeShape(QVector3D scale) const override;
};

/// An upright cylinder around its centre.
class CylinderCollider : public Collider {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, radius, 0.5f)
    SCENE_VALUE(float, height, 1.0f)

    std::unique_ptr<btCollisionShape> MakeShape(QVector3D scale) const override;
};
