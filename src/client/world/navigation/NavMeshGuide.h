#pragma once

#include "engine/scene/Component.h"

#include <memory>

class NavMesh;

/// Draws the way over the scene's walkable surface from the local player to a destination: a place, or someone to
/// follow, whose position is taken again every second. The way is worked out again four times a second, and the
/// guide stops by itself on arrival. The walkable surface is built from the scene's solid colliders the first time a
/// way is asked for.
class NavMeshGuide : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// A left click sets the destination where it hits.
    SCENE_VALUE(bool, ISDEBUG, false)
    SCENE_VALUE(float, visualRefreshRate, 0.25f)
    SCENE_VALUE(float, continuousTargetRefreshRate, 1.0f)
    /// The line: an object with a `points` list of positions, in QML's space, that draws a band through them.
    SCENE_OBJECT(GameObject, line)

public:
    /// Closer than this, the player has arrived.
    static constexpr float kArrival = 1.0f;
    static constexpr float kFirstPointLift = 1.0f;
    static constexpr float kCornerLift = 0.5f;

    GameObject trackedTarget;
    QVector3D targetPosition;
    /// The corners of the current way.
    std::vector<QVector3D> path;
    float elapsed = 0;
    float continuousElapsed = 0;
    bool isGuiding = false;
    bool isContinuous = false;

    Q_INVOKABLE void SetPath(QVector3D point, bool continuous = false);
    /// Follows `target`, whose position is taken again every `continuousTargetRefreshRate` seconds in continuous mode.
    void SetPath(GameObject target, bool continuous);
    /// The points that the line draws, in C++'s space.
    std::vector<QVector3D> LinePoints() const;

    ~NavMeshGuide() override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void CalculatePath(QVector3D target);
    void DrawPath();
    void ClickToDesignate();
    void Stop();

    std::shared_ptr<NavMesh> mesh;
};
