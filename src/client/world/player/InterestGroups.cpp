/*
 * Picks a user's group, works out the subscriptions a move changes, and tells who is shown to
 * whom, all from the arguments alone.
 */
#include "client/world/player/InterestGroups.h"

namespace InterestGroups {

quint8 DetermineInterestGroup(const std::vector<int>& counts, int limit, bool banned)
{
    if (banned)
        return kBanned;
    // With a limit of 100 and counts of 0, 100 and 40, group 1 is full and the result is 2; slot 0
    // is not looked at.
    for (size_t group = kFirst; group < counts.size(); ++group)
        if (counts[group] < limit)
            return quint8(group);
    return kFirst;
}

Subscription Move(quint8 from, quint8 to)
{
    if (to != kEveryone) {
        if (from != kEveryone)
            return {{from}, {to}};
        if (to == kFirst)
            return {{}, {kFirst}};
        // Moving from 0 to 3 leaves group 1, which a user in group 0 still hears.
        return {{kFirst}, {to}};
    }
    // In group 0 the user still hears the first group.
    if (from == kEveryone || from == kFirst)
        return {};
    return {{from}, {kFirst}};
}

bool Sees(quint8 mine, quint8 theirs)
{
    return theirs == kEveryone || (theirs == kFirst && mine == kEveryone) || theirs == mine;
}

} // namespace InterestGroups
