#pragma once

#include "net/rooms/RoomClient.h"

/// Where and as whom this client joins rooms: the deployment's room service and application, and the signed-in
/// user's display name. The service gives each connection its user id. Clients meet only those of the same
/// application version and game version.
inline const QString kGameVersion = "1";
RoomSettings MultiplayerSettings(const QString& gameVersion = kGameVersion);
