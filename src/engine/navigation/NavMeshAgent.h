#pragma once

#include "engine/scene/Component.h"

#include <memory>

class NavMesh;

/// Walks its object over the scene's walkable surface to a destination: along the corners of the shortest way, at
/// its speed, turning to face where it goes. Every agent of a scene shares one walkable surface, built from the
/// scene's solid colliders the first time any agent is given somewhere to go.
class NavMeshAgent : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, radius, 0.15f)
    /// Metres a second.
    SCENE_VALUE(float, speed, 1.0f)
    /// Degrees a second.
    SCENE_VALUE(float, angularSpeed, 360.0f)
    /// Closer than this, it has arrived.
    SCENE_VALUE(float, stoppingDistance, 0.1f)

public:
    ~NavMeshAgent() override;

    /// Finds a way there and starts walking; false, and standing still, when there is no way.
    bool SetDestination(QVector3D destination);
    void ResetPath();
    bool HasPath() const { return next < corners.size(); }
    /// Metres a second, in the world; zero while standing.
    QVector3D Velocity() const { return velocity; }
    /// Whether a way joins two points, without walking it.
    static bool Reachable(QVector3D from, QVector3D to);

private:
    void OnFrame() override;
    void OnDisable() override { ResetPath(); }
    static std::shared_ptr<NavMesh> SceneMesh();

    std::vector<QVector3D> corners;
    std::size_t next = 0;
    QVector3D velocity;
};
