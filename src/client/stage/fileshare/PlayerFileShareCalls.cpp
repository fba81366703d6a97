/*
 * Receives a file offer and its answer on the local player's hub. An offer becomes a notification
 * that carries the file name, and an acceptance or refusal becomes a notice to the participant who
 * made the offer. Either answer then tells the answering participant's row in the user list that
 * the request has been dealt with.
 */
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/social/NotificationCreator.h"
#include "client/world/social/UserListElement.h"
#include "net/ftp/FtpUpload.h"

// The hub's part of file sharing. Each call names the participant it comes from, and is dropped when the room
// service says someone else sent it.

namespace {

void ReturnRowToIdle(const QString& playerId)
{
    // The row is found by its object name, so id 7 gives "7(UserList)". Inactive objects count
    // too, because the list may be hidden when the answer arrives. Without a row nothing happens.
    if (const GameObject row = GameObject::Find(playerId + "(UserList)", Inactive::Include))
        if (const Ref<UserListElement> element = row.Get<UserListElement>())
            element->FileSharingRequestAnswered();
}

} // namespace

void PlayerManager::FileSharingRequestEvent(QString playerId, QString fileName)
{
    // On any copy but the local player's the sender stays null, so the call ends here.
    PlayerManager* sender = IsLocal() ? SenderHub(playerId) : nullptr;
    if (!sender)
        return;
    if (!IsShareableName(fileName)) {
        Log::Warning("Dropped a file offer whose name cannot be shared");
        return;
    }
    NotificationCreator::CreateNotification(
        "UI/PFB_UI_Notification", sender, this, notificationContent, "notification(" + playerId + ")",
        UINotificationElement::FILESHARE, fileName,
        sender->playerName
            + Localized(" sizinle bir dosya paylaşmak istiyor: ", " would like to share a file with you: ") + fileName);
}

void PlayerManager::FileSharingRequestAcceptedEvent(QString playerId)
{
    PlayerManager* recipient = IsLocal() ? SenderHub(playerId) : nullptr;
    if (!recipient)
        return;
    InfoNotice(recipient->playerName + Localized(" dosyanızı açtı.", " has opened your file."));
    ReturnRowToIdle(playerId);
}

void PlayerManager::FileSharingRequestDeclineEvent(QString playerId)
{
    PlayerManager* recipient = IsLocal() ? SenderHub(playerId) : nullptr;
    if (!recipient)
        return;
    InfoNotice(recipient->playerName + Localized(" dosyanızı reddetti.", " has declined your file."));
    ReturnRowToIdle(playerId);
}
