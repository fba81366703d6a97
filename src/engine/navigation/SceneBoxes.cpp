/*
 * Collects the enabled, non-trigger box and cylinder colliders as the eight-cornered boxes that
 * NavMesh::Build takes. They are read as they stand at the call.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace {

NavMesh::Box Corners(const Collider& collider, QVector3D size)
{
    NavMesh::Box box;
    const GameObject object = collider.Object();
    for (int i = 0; i < 8; ++i) {
        const QVector3D corner(i & 4 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 1 ? 0.5f : -0.5f);
        // Each corner is transformed on its own, so the box need not stay aligned to the axes. The
        // corner order matches `AxisBox`.
        box.corners[i] = object.TransformPoint(Mirrored(collider.center + corner * size));
    }
    return box;
}

} // namespace

std::vector<NavMesh::Box> SolidBoxesOfScene()
{
    std::vector<NavMesh::Box> boxes;
    for (const Ref<BoxCollider>& collider : FindComponents<BoxCollider>())
        if (collider->Enabled() && !collider->isTrigger)
            boxes.push_back(Corners(*collider, collider->size));
    for (const Ref<CylinderCollider>& collider : FindComponents<CylinderCollider>())
        if (collider->Enabled() && !collider->isTrigger) {
            // A radius of 0.5 gives a box 1 across, whose corners stick out beyond the round side,
            // so paths keep further away there.
            const float across = 2 * collider->radius;
            boxes.push_back(Corners(*collider, {across, collider->height, across}));
        }
    return boxes;
}
