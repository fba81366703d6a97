/*
 * Looks up the local player's network view, giving null when no player is set.
 */
#include "client/world/social/NotificationManager.h"

#include "client/world/player/PlayerManager.h"
#include "net/rooms/NetworkView.h"

NetworkView* NotificationManager::photonView() const
{
    return playerManager ? playerManager->photonView.get() : nullptr;
}
