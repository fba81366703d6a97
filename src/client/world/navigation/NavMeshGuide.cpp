/*
 * Keeps a guiding line between this object and a destination. SetPath stores the destination and
 * works out the first way; OnFrame then redraws the line, takes a followed target's position again
 * and recalculates the way, the last two on separate timers. CalculatePath also tests for arrival
 * and calls Stop, which resets the state and empties the line.
 */
#include "client/world/navigation/NavMeshGuide.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraLens.h"

#include <QVariantList>

NavMeshGuide::~NavMeshGuide() = default;

void NavMeshGuide::OnStart()
{
    DrawPath();
}

void NavMeshGuide::SetPath(QVector3D point, bool continuous)
{
    targetPosition = point;
    isContinuous = continuous;
    // The flags are set before the calculation because it may call Stop at once, when the
    // destination is already within `kArrival`. Set afterwards, they would leave the guide running
    // with no way.
    isGuiding = true;
    CalculatePath(targetPosition);
}

void NavMeshGuide::SetPath(GameObject target, bool continuous)
{
    if (!target)
        return;
    trackedTarget = target;
    SetPath(target.Position(), continuous);
}

void NavMeshGuide::OnFrame()
{
    if (ISDEBUG)
        ClickToDesignate();
    if (!isGuiding)
        return;
    // Redrawing every frame keeps the line's start on the moving player between recalculations.
    if (path.size() > 1)
        DrawPath();
    if (isContinuous) {
        continuousElapsed += Time::Delta();
        if (continuousElapsed > continuousTargetRefreshRate) {
            continuousElapsed -= continuousTargetRefreshRate;
            // If the target is gone, the guide keeps heading for its last known position.
            if (trackedTarget)
                targetPosition = trackedTarget.Position();
        }
    }
    elapsed += Time::Delta();
    if (elapsed > visualRefreshRate) {
        // Subtracting the interval instead of zeroing carries the excess over: 0.26 s leaves 0.01
        // s towards the next turn.
        elapsed -= visualRefreshRate;
        CalculatePath(targetPosition);
    }
}

void NavMeshGuide::CalculatePath(QVector3D target)
{
    // The mesh is kept even when the build fails, so the build and its warning happen once.
    // Colliders that move later do not change it.
    if (!mesh) {
        mesh = std::make_shared<NavMesh>();
        if (!mesh->Build(SolidBoxesOfScene(), {}))
            Log::Warning("The scene has no walkable surface to guide over");
    }
    path = mesh->FindPath(Object().Position(), target);
    // Arrival is measured in a straight line, not along the way. The test follows the search
    // because Stop clears the path.
    if (Object().Position().distanceToPoint(target) < kArrival)
        Stop();
}

void NavMeshGuide::Stop()
{
    isGuiding = false;
    isContinuous = false;
    elapsed = 0;
    continuousElapsed = 0;
    path.clear();
    DrawPath();
}

std::vector<QVector3D> NavMeshGuide::LinePoints() const
{
    std::vector<QVector3D> points;
    // The first point uses the object's present position, since the stored corner dates from the
    // last calculation.
    for (size_t i = 0; i < path.size(); ++i)
        points.push_back(i == 0 ? Object().Position() + QVector3D(0, kFirstPointLift, 0)
                                : path[i] + QVector3D(0, kCornerLift, 0));
    return points;
}

void NavMeshGuide::DrawPath()
{
    // The line may hang under a moving object: its points are in its own space.
    QVariantList points;
    for (const QVector3D& point : LinePoints())
        points.append(QVariant::fromValue(Mirrored(line.InverseTransformPoint(point))));
    // An empty list is passed on too, which is how Stop and OnStart clear the line.
    if (QObject* drawn = line)
        drawn->setProperty("points", points);
}

void NavMeshGuide::ClickToDesignate()
{
    const Ref<CameraLens> camera = CameraLens::Main();
    if (!camera || !Input::MouseButtonDown(Qt::LeftButton))
        return;
    // A click that hits nothing leaves the current destination in place.
    if (const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition())))
        SetPath(hit->point, false);
}
