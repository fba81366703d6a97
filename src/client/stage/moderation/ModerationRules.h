#pragma once

#include "client/startup/session/PlayerPrivileges.h"

#include <QString>
#include <QStringList>

#include <optional>

/// What a staff member's role shows on each participant's row of the moderation panel.
struct RowControls {
    bool mute = false;
    bool voiceMode = false;
    bool presenter = false;
    bool group = false;
    bool kick = false;
    bool ban = false;

    bool operator==(const RowControls&) const = default;
};

/// The panel's own sections that a role sees.
struct PanelSections {
    bool ownGroup = false;
    bool announcements = false;
    /// The screenshot button, where the scene allows screenshots.
    bool capture = false;
    /// The world video and hologram controls, for the room's master client in scenes that have them.
    bool stageMedia = false;
};

namespace ModerationRules {

RowControls RowControlsFor(PlayerPrivileges::PRIVILEGES viewer);
PanelSections PanelSectionsFor(PlayerPrivileges::PRIVILEGES viewer);
/// Whether the role may open the panel at all.
bool SeesPanel(PlayerPrivileges::PRIVILEGES viewer);
/// An interest group typed into a field: a whole number from 0 to 255, blanks around it allowed.
std::optional<quint8> GroupNumber(const QString& typed);
/// The room of option `option` of a room choice whose option 0 is its title: the room ids follow in order.
std::optional<QString> RoomOfOption(const QStringList& roomIds, int option);
/// Whether the search text `typed` picks the name: anywhere in it, ignoring case; an empty text picks every name.
bool NameMatches(const QString& name, const QString& typed);

} // namespace ModerationRules
