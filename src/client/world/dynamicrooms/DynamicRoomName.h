#pragma once

#include <QString>

/// The rule of a dynamic room's name: typed text is lower-cased by ASCII rules (so that a Turkish "I" does not
/// turn into a dotless letter that the rule refuses), every space becomes a dash, and the result must be at most
/// 20 lower-case letters, digits and dashes. An empty name passes; the portal refuses its length.
namespace DynamicRoomName {

inline constexpr int kMaxLength = 20;

QString Normalised(const QString& typed);
bool IsValid(const QString& normalised);

/// The room's own web address: its name under the rooms domain.
QString Link(const QString& name, const QString& roomsDomain);

} // namespace DynamicRoomName
