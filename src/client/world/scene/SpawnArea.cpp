/*
 * Picks a random offset in the point's own axes and turns it by the point's rotation, so the patch
 * turns with the point.
 */
#include "client/world/scene/SpawnArea.h"

#include "engine/core/Random.h"

Pose SpawnArea::Arrival() const
{
    const Pose point = Object().WorldPose();
    // A negative size counts as zero.
    const float across = Random::Range(-std::max(width, 0.0f) / 2, std::max(width, 0.0f) / 2);
    const float along = Random::Range(-std::max(depth, 0.0f) / 2, std::max(depth, 0.0f) / 2);
    const QVector3D offset = point.rotation.rotatedVector(QVector3D(across, 0, along));
    return {point.position + offset, point.rotation};
}
