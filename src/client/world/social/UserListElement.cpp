/*
 * Drives one participant's row: each button turns into a request to that participant or to the
 * local player's own components. A card question goes to the backend first, and only a card that
 * is not yet available leads to a remote call asking its owner. File sharing hands the row to the
 * uploader, and the offer is sent once a file name comes back. SetWaiting is the one switch
 * between the card buttons and the waiting mark.
 */
#include "client/world/social/UserListElement.h"

#include "client/backend/APIManager.h"
#include "client/stage/fileshare/FileShareScript.h"
#include "client/world/navigation/NavMeshGuide.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/social/CustomPhotonChatApp.h"
#include "engine/routine/Future.h"
#include "net/rooms/NetworkView.h"

void UserListElement::OnStart()
{
    Object().SetName(playerId + "(UserList)");
    // An uploader that was already assigned is kept. The search includes inactive children, so a
    // closed file-share panel is found too.
    if (!fileShareScript && localPlayerManager)
        fileShareScript = localPlayerManager->Object().GetInChildren<FileShareScript>(Inactive::Include);
    Widget(requestFileShareButton).SetInteractable(bool(fileShareScript));
    SetWaiting(false);
}

void UserListElement::SetWaiting(bool waiting)
{
    requestProfileButton.SetActive(!waiting);
    requestProfileLeftButton.SetActive(!waiting);
    pendingObject.SetActive(waiting);
}

void UserListElement::ProfileRequestAnswered()
{
    SetWaiting(false);
}

void UserListElement::FileSharingRequestAnswered()
{
    SetWaiting(false);
}

void UserListElement::UplodFileForShare()
{
    if (!fileShareScript || !thisPlayerManager)
        return;
    SetWaiting(true);
    fileShareScript->selectAndUploadFile(this);
}

void UserListElement::RequestUploadedFileShare(const QString& fileName)
{
    // The upload took time, and either hub may have gone null meanwhile. With nobody to offer the
    // file to, the waiting state set before the upload must end here.
    if (!thisPlayerManager || !localPlayerManager || !thisPlayerManager->photonView) {
        SetWaiting(false);
        return;
    }
    // Only the actor who owns the participant's view gets the call. The local player's id tells
    // them whom to answer.
    thisPlayerManager->photonView->RpcTo(thisPlayerManager->photonView->OwnerActor(), "FileSharingRequestEvent",
                                         {localPlayerManager->playerId, fileName});
    Log::Info("uploaded filename: " + fileName);
}

void UserListElement::SetAsDestination()
{
    if (localPlayerManager && localPlayerManager->navMeshGuide && thisPlayerManager)
        localPlayerManager->navMeshGuide->SetPath(thisPlayerManager->Object().Position(), true);
}

void UserListElement::RequestProfile()
{
    StartRoutine(AskForCard(false));
}

void UserListElement::RequestProfileLeft()
{
    StartRoutine(AskForCard(true));
}

// Works in two stages: look the card up, then ask for it if the lookup brings none. `offer` picks
// the matching backend calls and remote event for giving one's own card instead of getting theirs.
Routine UserListElement::AskForCard(bool offer)
{
    const Ref<APIManager> api = localPlayerManager ? localPlayerManager->Object().Get<APIManager>() : nullptr;
    if (!api || !thisPlayerManager)
        co_return;
    SetWaiting(true);
    const QString account = thisPlayerManager->playerAccountID;

    // The callback holds a copy of the future and resolves it, which resumes this routine at the
    // co_await below. The copies must share one state for that to work.
    const Future<std::optional<Json>> retrieved;
    const auto got = [retrieved](std::optional<Json> card) { retrieved.Resolve(std::move(card)); };
    api->StartRoutine(offer ? api->RetrieveLeaveIDCard(account, got) : api->RetrieveIDCard(account, got));
    const std::optional<Json> card = co_await retrieved;
    // The participant may have left during the lookup, so the hubs are tested again before use.
    if (!thisPlayerManager || !localPlayerManager) {
        SetWaiting(false);
        co_return;
    }
    // A card found ends the matter without troubling the participant: an offer reports that they
    // already have it, a request hands the card over for the local user.
    if (card) {
        if (offer)
            localPlayerManager->PlayerAlreadyHaveProfile(playerId);
        else
            localPlayerManager->GetUserProfile(*card, playerId);
        SetWaiting(false);
        co_return;
    }

    const Future<QString> asked;
    const auto answered = [asked](QString reply) { asked.Resolve(std::move(reply)); };
    api->StartRoutine(offer ? api->RequestLeaveIDCard(account, answered) : api->RequestIDCard(account, answered));
    const QString reply = co_await asked;
    if (reply != "success" || !thisPlayerManager) {
        // A refused or failed question is over: the row offers its buttons again.
        Log::Warning(reply);
        SetWaiting(false);
        co_return;
    }
    // The waiting mark stays on after this call, as the participant has yet to decide.
    // ProfileRequestAnswered takes it off.
    thisPlayerManager->photonView->RpcTo(thisPlayerManager->photonView->OwnerActor(),
                                         offer ? "ProfileLeftRequestEvent" : "ProfileRequestEvent",
                                         {localPlayerManager->playerId});
}

void UserListElement::sendWhisper()
{
    if (!localPlayerManager || !thisPlayerManager)
        return;
    if (const Ref<CustomPhotonChatApp> chat =
            localPlayerManager->Object().GetInChildren<CustomPhotonChatApp>(Inactive::Include))
        chat->StartWhisper(thisPlayerManager->playerName);
}
