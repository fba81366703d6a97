/*
 * Samples keyframe tracks at a given time. Rotations and offsets share one search for the
 * surrounding keys, and the value between them is blended, with easing if the clip asks for it.
 */
#include "engine/animation/AnimationClip.h"

namespace {

// Smoothing flattens the motion at both keys: 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
float Ease(float t, bool smooth)
{
    return smooth ? t * t * (3 - 2 * t) : t;
}

/// Index of the key at or before `time`, and the share of the way to the next.
template <class Key>
std::pair<std::size_t, float> Segment(const std::vector<Key>& keys, float time)
{
    // Needs at least one key, which both callers check. Times before the first key hold its value.
    if (time <= keys.front().time)
        return {0, 0.0f};
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (time < keys[i + 1].time) {
            const float span = keys[i + 1].time - keys[i].time;
            return {i, span > 0 ? (time - keys[i].time) / span : 0.0f};
        }
    }
    return {keys.size() - 1, 0.0f};
}

} // namespace

QQuaternion JointTrack::RotationAt(float time, bool smooth) const
{
    if (rotations.empty())
        return {};
    const auto [i, t] = Segment(rotations, time);
    // A share of zero also marks the last key, where reading `i + 1` would run past the end.
    if (t == 0)
        return rotations[i].rotation;
    return QQuaternion::slerp(rotations[i].rotation, rotations[i + 1].rotation, Ease(t, smooth));
}

QVector3D JointTrack::OffsetAt(float time, bool smooth) const
{
    if (offsets.empty())
        return {};
    const auto [i, t] = Segment(offsets, time);
    if (t == 0)
        return offsets[i].offset;
    return offsets[i].offset + (offsets[i + 1].offset - offsets[i].offset) * Ease(t, smooth);
}

const JointTrack* AnimationClip::Track(const QString& joint) const
{
    for (const JointTrack& track : tracks) {
        if (track.joint == joint)
            return &track;
    }
    return nullptr;
}

QQuaternion Euler(float x, float y, float z)
{
    return QQuaternion::fromEulerAngles(x, y, z);
}
