#pragma once

#include "net/rooms/RoomClient.h"

/// Where and as whom this client joins rooms: the deployment's room service and application, and the signed-in
/// user's display name and account id, which is the user's id in every room (the service makes one up only for a
/// session without an account). Clients meet only those of the same
/// application version and game version.
inline const QString kGameVersion = "1";
RoomSettings MultiplayerSettings(const QString& gameVersion = kGameVersion);
