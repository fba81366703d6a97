/*
 * Moves the object between its starting position and a point kTravel along z. OnFrame runs one leg
 * at a time and, on arrival, has MoveTo set up the opposite one.
 */
#include "client/stage/zones/SilenZoneIndicatorAnim.h"

#include "engine/animation/Curve.h"

namespace {

/// Closer than this counts as standing at the start.
constexpr float kAtStartSquared = 1e-10f;

} // namespace

void SilenZoneIndicatorAnim::OnStart()
{
    firstPosition = Object().LocalPosition();
    MoveTo(firstPosition + QVector3D(0, 0, kTravel));
}

void SilenZoneIndicatorAnim::MoveTo(QVector3D target)
{
    from = Object().LocalPosition();
    to = target;
    elapsed = 0;
}

void SilenZoneIndicatorAnim::OnFrame()
{
    elapsed += Time::Delta();
    if (elapsed < kMoveSeconds) {
        // The curve is read at the elapsed seconds, which equal the share of the leg only while
        // kMoveSeconds is 1. Clamping keeps the marker between both ends.
        const float eased = curve ? float(std::clamp(curve->Evaluate(elapsed), 0.0, 1.0)) : elapsed / kMoveSeconds;
        Object().SetLocalPosition(from + (to - from) * eased);
        return;
    }
    // Lands exactly on the target, so frame times add up to no drift.
    Object().SetLocalPosition(to);
    const bool atStart = (to - firstPosition).lengthSquared() < kAtStartSquared;
    MoveTo(atStart ? firstPosition + QVector3D(0, 0, kTravel) : firstPosition);
}
