#pragma once

#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>

// C++ works in metres with X right, Y up and +Z forward (left-handed). QML is in Qt's space, where -Z is forward.

inline constexpr QVector3D kRight{1, 0, 0};
inline constexpr QVector3D kUp{0, 1, 0};
inline constexpr QVector3D kForward{0, 0, 1};

/// Converts between the two spaces; it is its own inverse.
inline QVector3D Mirrored(QVector3D point)
{
    return {point.x(), point.y(), -point.z()};
}

inline QQuaternion Mirrored(QQuaternion rotation)
{
    return {rotation.scalar(), -rotation.x(), -rotation.y(), rotation.z()};
}

/// A turn about the up axis; positive degrees turn right.
inline QQuaternion Yaw(float degrees)
{
    return QQuaternion::fromAxisAndAngle(kUp, degrees);
}

/// The rotation whose forward axis is `direction`.
inline QQuaternion LookRotation(QVector3D direction, QVector3D up = kUp)
{
    return QQuaternion::fromDirection(direction, up);
}

struct Pose {
    QVector3D position;
    QQuaternion rotation;
};

struct Ray {
    QVector3D origin;
    QVector3D direction;
};

/// A set of the 32 layers, one bit each.
using LayerMask = quint32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer)
{
    return LayerMask{1} << layer;
}
