#include "client/backend/APIManager.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/social/CustomPhotonChatApp.h"
#include "client/world/social/NotificationCreator.h"
#include "client/world/social/UserIDCard.h"
#include "client/world/social/UserListElement.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

// A line or a card call names who it comes from. The room service stamps the real sender, so a call that claims
// someone else is dropped: nobody can speak or answer in another participant's name.

namespace {

const QString kLineSeparator = "][";

CustomPhotonChatApp* LocalChat()
{
    PlayerManager* local = PlayerManager::Local();
    return local ? local->Object().GetInChildren<CustomPhotonChatApp>(Inactive::Include).get() : nullptr;
}

} // namespace

PlayerManager* PlayerManager::Local()
{
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>(Inactive::Include))
        if (hub && hub->IsLocal())
            return hub.get();
    return nullptr;
}

bool PlayerManager::SentByOwnerNamed(const QString& name) const
{
    const RoomPlayer sender = NetworkView::Sender();
    return sender && photonView && photonView->OwnerActor() == sender.actor && sender.nickname == name;
}

PlayerManager* PlayerManager::SenderHub(const QString& playerId) const
{
    const RoomPlayer sender = NetworkView::Sender();
    PlayerManager* hub = Find(playerId);
    if (!sender || !hub || !hub->photonView || hub->photonView->OwnerActor() != sender.actor) {
        Log::Warning("Dropped a card call that claims to come from " + playerId);
        return nullptr;
    }
    return hub;
}

// Chat

void PlayerManager::SendChatMessageEvent(const QString& senderName, const QString& message)
{
    if (IsLocal())
        photonView->Rpc("SendChatMessage", Wire::Receivers::All, {senderName, message});
}

void PlayerManager::SendChatMessagePrivate(const QString& senderName, const QString& message,
                                           const QString& receiverPlayerName)
{
    if (!IsLocal())
        return;
    for (const RoomPlayer& player : Network::Client().Players()) {
        if (QString(player.nickname).remove(' ').compare(receiverPlayerName, Qt::CaseInsensitive) != 0)
            continue;
        photonView->RpcTo(player.actor, "SendMessagePrivate", {senderName, message, receiverPlayerName});
        if (CustomPhotonChatApp* chat = LocalChat())
            chat->Append(senderName + kLineSeparator + message, true, receiverPlayerName);
    }
}

void PlayerManager::SendChatMessage(QString sender, QString message)
{
    if (!SentByOwnerNamed(sender)) {
        Log::Warning("Dropped a chat line that claims to come from " + sender);
        return;
    }
    if (CustomPhotonChatApp* chat = LocalChat())
        chat->Append(sender + kLineSeparator + message, false);
}

void PlayerManager::SendMessagePrivate(QString sender, QString message, QString receiver)
{
    if (!SentByOwnerNamed(sender)) {
        Log::Warning("Dropped a whisper that claims to come from " + sender);
        return;
    }
    // The sender already showed its own copy when it sent the whisper.
    if (IsLocal())
        return;
    if (CustomPhotonChatApp* chat = LocalChat())
        chat->Append(sender + kLineSeparator + message, true, receiver);
}

// Business cards

void PlayerManager::ShowNotice(const QString& templateName, PlayerManager* sender, const QString& name, int goal,
                               const QString& message)
{
    NotificationCreator::CreateNotification(templateName, sender, this, notificationContent, name,
                                            static_cast<UINotificationElement::Goal>(goal), message);
}

void PlayerManager::InfoNotice(const QString& message)
{
    ShowNotice("UI/PFB_UI_Notification_Info", nullptr, "notificationInfo(" + playerId + ")",
               UINotificationElement::NONE, message);
}

void PlayerManager::RowAnswered(const QString& playerId)
{
    if (const GameObject row = GameObject::Find(playerId + "(UserList)", Inactive::Include))
        if (const Ref<UserListElement> element = row.Get<UserListElement>())
            element->ProfileRequestAnswered();
}

void PlayerManager::ProfileRequestEvent(QString requesterId)
{
    PlayerManager* requester = IsLocal() ? SenderHub(requesterId) : nullptr;
    if (!requester)
        return;
    ShowNotice(
        "UI/PFB_UI_Notification", requester, "notification(" + requesterId + ")", UINotificationElement::PROFILEREQUEST,
        requester->playerName + Localized(" kartvizitinizi görmek istedi.", " would like to see your business card."));
}

void PlayerManager::ProfileLeftRequestEvent(QString requesterId)
{
    PlayerManager* requester = IsLocal() ? SenderHub(requesterId) : nullptr;
    if (!requester)
        return;
    ShowNotice(
        "UI/PFB_UI_Notification", requester, "notification(" + requesterId + ")",
        UINotificationElement::PROFILELEFTREQUEST,
        requester->playerName
            + Localized(" kartvizitini sizinle paylaşmak istedi.", " would like to send you their business card."));
}

void PlayerManager::ProfileRequestAcceptedEvent(QString /*accountId*/, QString playerId)
{
    PlayerManager* accepter = IsLocal() ? SenderHub(playerId) : nullptr;
    const Ref<APIManager> api = Object().Get<APIManager>();
    if (!accepter || !api)
        return;
    // The card is asked for by the account that the accepter's own hub replicates, not by an id in the call.
    const QString name = accepter->playerName;
    Ref<PlayerManager> self(this);
    api->StartRoutine(api->RetrieveIDCard(accepter->playerAccountID, [self, playerId, name](std::optional<Json> card) {
        if (!self)
            return;
        Log::Info(card ? Serialise(*card) : QString());
        if (card)
            self->GetUserProfile(*card, playerId);
        else
            RowAnswered(playerId);
        self->InfoNotice(name + Localized(" kartvizit isteğini kabul etti.", " has accepted the business card query."));
    }));
}

void PlayerManager::ProfileLeftRequestAcceptedEvent(QString playerId)
{
    PlayerManager* accepter = IsLocal() ? SenderHub(playerId) : nullptr;
    if (!accepter)
        return;
    InfoNotice(accepter->playerName
               + Localized(" kartvizit isteğini kabul etti.", " has accepted the business card query."));
    RowAnswered(playerId);
}

void PlayerManager::ProfileRequestDeclineEvent(QString playerId)
{
    PlayerManager* decliner = IsLocal() ? SenderHub(playerId) : nullptr;
    if (!decliner)
        return;
    InfoNotice(decliner->playerName
               + Localized(" kartvizit isteğini reddetti.", " has declined the business card query."));
    RowAnswered(playerId);
}

void PlayerManager::PlayerAlreadyHaveProfile(const QString& playerid)
{
    const PlayerManager* other = Find(playerid);
    InfoNotice((other ? other->playerName : playerid)
               + Localized(" kişisinde zaten kartvizitin var.", " already has your business card."));
}

void PlayerManager::GetUserProfile(const Json& card, const QString& playerid)
{
    RowAnswered(playerid);
    if (!playerUI)
        return;
    // One view per owner: a newer card replaces the one shown.
    if (const GameObject shown = playerUI.FindChild(playerid + "(User_IDCard)"))
        shown.Destroy();
    const GameObject view = Instantiate("PFB_User_IDCard", playerUI);
    if (!view)
        return;
    view.SetName(playerid + "(User_IDCard)");
    if (const Ref<UserIDCard> idCard = view.Get<UserIDCard>())
        idCard->idCardObject = card;
}
