#pragma once

#include "net/rooms/wire/Messages.h"

#include <QVector3D>

#include <span>

/// A whole first stream of a player object as a peer's client writes it: the hub's eighteen shared values as given,
/// then the pose at `position`, the avatar's eight movement parameters at rest and the counts of its sixteen triggers
/// at zero. Tests write the shared values out themselves, so that the hub's order is checked, not copied.
Wire::StreamChanges PlayerStream(std::span<const Value> shared, QVector3D position);
