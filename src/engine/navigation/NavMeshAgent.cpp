/*
 * Moves an object along the corners of a path found on a surface shared by the whole scene.
 * SetDestination stores the corners, and OnFrame then walks towards `corners[next]`, moves on to
 * the next corner when close and resets the path at the last. `next` below the corner count is
 * what marks an agent as walking.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/core/Space.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scenes.h"

NavMeshAgent::~NavMeshAgent() = default;

std::shared_ptr<NavMesh> NavMeshAgent::SceneMesh()
{
    // One surface per scene: the root object tells a new scene from the one the surface was built for.
    static QPointer<QObject> builtFor;
    static std::shared_ptr<NavMesh> mesh;
    const GameObject root = Scenes::Root();
    // A failed build still leaves a mesh object, so the warning comes once per scene root and
    // later calls get empty paths. Colliders changed afterwards are not seen until the root
    // changes.
    if (!mesh || builtFor != static_cast<QObject*>(root)) {
        mesh = std::make_shared<NavMesh>();
        builtFor = root;
        if (!mesh->Build(SolidBoxesOfScene(), {}))
            Log::Warning("The scene has no walkable surface for its characters");
    }
    return mesh;
}

bool NavMeshAgent::Reachable(QVector3D from, QVector3D to)
{
    return !SceneMesh()->FindPath(from, to).empty();
}

bool NavMeshAgent::SetDestination(QVector3D destination)
{
    corners = SceneMesh()->FindPath(Object().Position(), destination);
    // Corner 0 is the start itself, so walking begins towards corner 1. A single corner leaves
    // nowhere to walk and is dropped.
    next = corners.empty() ? 0 : 1;
    if (corners.size() < 2)
        corners.clear();
    return !corners.empty();
}

void NavMeshAgent::ResetPath()
{
    corners.clear();
    next = 0;
    velocity = {};
}

void NavMeshAgent::OnFrame()
{
    if (!HasPath()) {
        velocity = {};
        return;
    }
    const float step = speed * Time::Delta();
    QVector3D position = Object().Position();
    QVector3D target = corners[next];
    QVector3D flat(target.x() - position.x(), 0, target.z() - position.z());
    float distance = flat.length();
    const bool last = next + 1 == corners.size();
    // Measured on the ground plane. An inner corner counts as reached within one frame's step,
    // which is then spent towards the following corner; the last snaps the object onto the target.
    if (distance <= (last ? stoppingDistance : step)) {
        if (last) {
            Object().SetPosition({target.x(), target.y(), target.z()});
            ResetPath();
            return;
        }
        ++next;
        target = corners[next];
        flat = QVector3D(target.x() - position.x(), 0, target.z() - position.z());
        distance = flat.length();
    }
    // Avoids dividing by a length near zero.
    if (distance < 1e-4f)
        return;
    const QVector3D direction = flat / distance;
    const float moved = std::min(step, distance);
    // The height follows the way, so that a ramp is walked rather than floated over.
    const float rise = (target.y() - position.y()) * (moved / distance);
    Object().SetPosition(position + direction * moved + QVector3D(0, rise, 0));
    velocity = direction * (Time::Delta() > 0 ? moved / Time::Delta() : 0);
    const QQuaternion facing = LookRotation(direction);
    const QQuaternion now = Object().Rotation();
    // The dot product is the cosine of half the angle: 0.7071 gives 90 degrees. Its absolute value
    // is taken because q and -q are the same rotation, and the limit of 1 keeps rounding from
    // making `acos` return NaN.
    const float angle =
        2 * std::acos(std::min(1.0f, std::abs(QQuaternion::dotProduct(now, facing)))) * 180 / float(M_PI);
    const float turn = angularSpeed * Time::Delta();
    // At 360 degrees a second and 60 frames a second, `turn` is 6, so a 90 degree turn goes 6/90
    // of the way. The comparison also keeps a zero angle out of the division.
    Object().SetRotation(angle <= turn ? facing : QQuaternion::slerp(now, facing, turn / angle));
}
