#pragma once

#include <QtGlobal>

#include <vector>

/// The rules of interest groups that need no scene. Group 0 sees and is seen by everybody, 1 is the first ordinary
/// group, and banned users share group 250.
namespace InterestGroups {

constexpr quint8 kEveryone = 0;
constexpr quint8 kFirst = 1;
constexpr quint8 kBanned = 250;
constexpr int kDefaultLimit = 100;

/// The group for a newcomer: the first from 1 up, below the length of `counts`, whose member count is below
/// `limit`; group 1 when all are full; the ban group for a banned user.
quint8 DetermineInterestGroup(const std::vector<int>& counts, int limit, bool banned);

/// The groups to leave and join, both for receiving and for sending, when moving from `from` to `to`.
struct Subscription {
    std::vector<quint8> remove;
    std::vector<quint8> add;

    bool operator==(const Subscription&) const = default;
};
Subscription Move(quint8 from, quint8 to);

/// Whether a participant of group `theirs` is shown to a user in group `mine`.
bool Sees(quint8 mine, quint8 theirs);

} // namespace InterestGroups
