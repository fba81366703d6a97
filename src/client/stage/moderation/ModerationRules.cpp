/*
 * Holds the decisions behind the moderation panel as functions without state: what each role sees,
 * and how typed text and chosen options are read. Unknown roles get nothing, and unusable input
 * gives an empty result instead of a corrected one.
 */
#include "client/stage/moderation/ModerationRules.h"

namespace ModerationRules {

using enum PlayerPrivileges::PRIVILEGES;

RowControls RowControlsFor(PlayerPrivileges::PRIVILEGES viewer)
{
    switch (viewer) {
    // The values fill the fields in declaration order: mute, voiceMode, presenter, group, kick,
    // ban. A field inserted in the struct's middle would shift every role's rights.
    case Admin: return {true, true, true, true, true, true};
    case Moderator: return {true, true, true, false, false, false};
    case Speaker: return {true, true, false, false, false, false};
    case Security: return {false, false, false, true, true, true};
    default: return {};
    }
}

PanelSections PanelSectionsFor(PlayerPrivileges::PRIVILEGES viewer)
{
    switch (viewer) {
    case Admin: return {true, true, true, true};
    case Moderator: return {false, true, false, true};
    case Security: return {true, false, false, false};
    // A Speaker ends up here although SeesPanel admits the role, so that panel has rows but none
    // of these sections.
    default: return {};
    }
}

bool SeesPanel(PlayerPrivileges::PRIVILEGES viewer)
{
    return viewer == Admin || viewer == Moderator || viewer == Speaker || viewer == Security;
}

std::optional<quint8> GroupNumber(const QString& typed)
{
    bool number = false;
    const int group = typed.trimmed().toInt(&number);
    // The range is checked before narrowing, since 256 would otherwise wrap to group 0. " 12 "
    // gives 12, while "-1" and empty text give nothing.
    if (!number || group < 0 || group > 255)
        return std::nullopt;
    return quint8(group);
}

std::optional<QString> RoomOfOption(const QStringList& roomIds, int option)
{
    if (option < 1 || option > roomIds.size())
        return std::nullopt;
    // With three rooms, option 1 is roomIds[0] and option 3 is roomIds[2]; options 0 and 4 were
    // refused above.
    return roomIds[option - 1];
}

bool NameMatches(const QString& name, const QString& typed)
{
    return name.contains(typed, Qt::CaseInsensitive);
}

} // namespace ModerationRules
