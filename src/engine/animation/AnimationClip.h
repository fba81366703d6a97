#pragma once

#include <QQuaternion>
#include <QString>
#include <QVector3D>

#include <vector>

/// A joint's motion: rotations relative to its rest pose, and optionally an offset from its rest position, each
/// at times in seconds, in ascending order.
struct JointTrack {
    struct RotationKey {
        float time = 0;
        QQuaternion rotation;
    };
    struct OffsetKey {
        float time = 0;
        QVector3D offset;
    };

    QString joint;
    std::vector<RotationKey> rotations;
    std::vector<OffsetKey> offsets;

    QQuaternion RotationAt(float time, bool smooth) const;
    QVector3D OffsetAt(float time, bool smooth) const;
};

/// A named callback at a time of a clip. The animator fires it once each time playback passes that time.
struct ClipEvent {
    float time = 0;
    QString name;
};

/// Keyframes for some of a skeleton's joints. Joints that a clip has no track for are left to other clips and layers.
struct AnimationClip {
    QString name;
    float length = 1;
    bool loop = true;
    /// Eases in and out of every key; off for cycles sampled densely from a smooth motion.
    bool smooth = true;
    std::vector<JointTrack> tracks;
    std::vector<ClipEvent> events;

    /// The track of a joint; null when the clip leaves it alone.
    const JointTrack* Track(const QString& joint) const;
};

/// Rotation from angles in degrees about X (positive swings a hanging limb backward), Y (positive turns right) and
/// Z (positive swings a hanging limb to the right), applied Z, then X, then Y.
QQuaternion Euler(float x, float y, float z);
