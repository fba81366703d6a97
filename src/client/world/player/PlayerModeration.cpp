#include "client/startup/language/LanguageSelectorObject.h"
#include "client/world/player/PlayerManager.h"

// The hub's part of the moderation panel, on the moderator's own client.

void PlayerManager::PlayerBannedNotification(const QString& bannedPlayerName)
{
    Log::Info(bannedPlayerName + " is banned.");
    InfoNotice(bannedPlayerName + Localized(" kullancısı banlandı.", " is banned."));
}
