#pragma once

#include "net/rooms/wire/Messages.h"

#include <QVector3D>

#include <span>

/// A whole first stream of a player object as a peer's client writes it: the hub's eighteen shared values as given,
/// the pose at `position`, the avatar's eleven movement parameters (movement and the drawing pose) (at rest when
/// `movement` is empty) and the counts of its sixteen triggers at zero. Tests write the values out themselves, so that
/// the order is checked, not copied.
Wire::StreamChanges PlayerStream(std::span<const Value> shared, QVector3D position,
                                 std::span<const Value> movement = {});
