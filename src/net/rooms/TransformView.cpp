#include "net/rooms/TransformView.h"

#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

namespace {

/// The pace of one update is the time since the one before, within these bounds.
constexpr double kShortestGap = 0.02;
constexpr double kLongestGap = 1.0;

/// Each pose is reached a little later than the next is due, so that an update that comes late finds the object still
/// moving. The object then trails by this many updates and moves at the writer's own speed.
constexpr float kSlack = 1.25f;

float AngleBetween(const QQuaternion& a, const QQuaternion& b)
{
    const float dot = std::clamp(std::abs(QQuaternion::dotProduct(a.normalized(), b.normalized())), 0.0f, 1.0f);
    return 2.0f * std::acos(dot);
}

} // namespace

void TransformView::OnStart()
{
    view = View();
}

void TransformView::OnWriteStream(StreamWriter& stream)
{
    if (syncPosition)
        stream.Send(Object().Position());
    if (syncRotation)
        stream.Send(Object().Rotation());
}

void TransformView::OnReadStream(StreamReader& stream)
{
    const QVector3D position = syncPosition ? stream.ReceiveVector() : Object().Position();
    const QQuaternion rotation = syncRotation ? stream.ReceiveRotation() : Object().Rotation();
    if (stream.SentAt() == lastSentAt && hasTarget)
        return;

    // A writer sends nothing while its object stands still, so the first update after a pause is paced like the
    // ones before it rather than crawled over the whole pause.
    if (usualGap == 0)
        usualGap = 1.0 / std::max(Network::Client().serializationRate, 1);
    const double since = stream.SentAt() - lastSentAt;
    const double gap =
        lastSentAt < 0 ? 0 : std::clamp(since > 1.5 * usualGap ? usualGap : since, kShortestGap, kLongestGap);
    if (lastSentAt >= 0 && since <= kLongestGap)
        usualGap = std::clamp(since, kShortestGap, kLongestGap);
    lastSentAt = stream.SentAt();
    target = position;
    targetRotation = rotation;
    const float distance = Object().Position().distanceToPoint(position);
    if (!hasTarget || gap == 0 || distance > teleportDistance) {
        hasTarget = true;
        Object().SetPosition(position);
        Object().SetRotation(rotation);
        speed = turnSpeed = 0;
        return;
    }
    speed = float(distance / (kSlack * gap));
    turnSpeed = float(AngleBetween(Object().Rotation(), rotation) / (kSlack * gap));
}

void TransformView::OnFrame()
{
    if (!hasTarget || (view && view->IsMine()))
        return;
    const float step = Time::Delta();
    const QVector3D position = Object().Position();
    const QVector3D toTarget = target - position;
    const float distance = toTarget.length();
    const float reach = speed * step;
    Object().SetPosition(distance <= reach || distance < 1e-6f ? target : position + toTarget / distance * reach);

    const QQuaternion rotation = Object().Rotation();
    const float angle = AngleBetween(rotation, targetRotation);
    const float turn = turnSpeed * step;
    Object().SetRotation(angle <= turn || angle < 1e-6f ? targetRotation
                                                        : QQuaternion::slerp(rotation, targetRotation, turn / angle));
}
