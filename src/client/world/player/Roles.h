#pragma once

#include "client/startup/session/PlayerPrivileges.h"

#include <QString>

/// The moderation controls that a role may hold over other players.
enum class RoleControl {
    /// Interest groups, kick and ban.
    Security,
    /// The stage, announcements and holograms.
    Stage,
    /// Mute and send to another room.
    Voice,
    /// 2D or 3D voice; the presenting participant holds it too.
    VoiceMode,
};

/// The role text that peers see for a privilege; null for a privilege that has none.
QString RoleText(PlayerPrivileges::PRIVILEGES privilege);

/// Whether a participant with the role text `role` holds `control`. A null or unknown role holds none.
bool RoleOffers(const QString& role, RoleControl control);
