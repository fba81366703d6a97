/*
 * Builds a stream of 47 changes numbered from 0 without gaps: shared values 0 to 17, position 18,
 * rotation 19, movement 20 to 30 and trigger counts 31 to 46. Each index is the list's size before
 * the append, so the order of the steps is the numbering.
 */
#include "support/PlayerStream.h"

#include <QQuaternion>

#include <gtest/gtest.h>

namespace {

constexpr size_t kSharedValues = 18;
constexpr size_t kPoseValues = 2;
constexpr size_t kTriggerCounts = 16;

} // namespace

Wire::StreamChanges PlayerStream(std::span<const Value> shared, QVector3D position, std::span<const Value> movement)
{
    Wire::StreamChanges changes;
    for (const Value& value : shared)
        changes.emplace_back(quint16(changes.size()), value);
    // A wrong count fails the test but does not stop here, and the indices after it shift.
    EXPECT_EQ(changes.size(), kSharedValues) << "a hub streams eighteen shared values";
    changes.emplace_back(quint16(changes.size()), Value(position));
    changes.emplace_back(quint16(changes.size()), Value(QQuaternion()));
    // The types matter as much as the zeros: two floats, four integers, four booleans and an
    // integer.
    const Value rest[] = {Value(0.0f),      Value(0.0f),      Value(qint32(0)), Value(qint32(0)),
                          Value(qint32(0)), Value(qint32(0)), Value(false),     Value(false),
                          Value(false),     Value(false),     Value(qint32(0))};
    if (movement.empty())
        movement = rest;
    EXPECT_EQ(movement.size(), std::size(rest)) << "an avatar streams eleven movement parameters";
    for (const Value& parameter : movement)
        changes.emplace_back(quint16(changes.size()), parameter);
    while (changes.size() < kSharedValues + kPoseValues + std::size(rest) + kTriggerCounts)
        changes.emplace_back(quint16(changes.size()), Value(qint32(0)));
    return changes;
}
