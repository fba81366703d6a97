/*
 * Carries a notice from display to answer. Accepting or declining first hides the buttons, then,
 * for profile requests, waits for the portal before telling the sender; a file offer is answered
 * directly. Each handled request ends by destroying the row, whether or not the portal agreed.
 * Because the replies arrive later, the callbacks check again that the row, and where they use
 * them the sender and local player, still exist.
 */
#include "client/world/social/UINotificationElement.h"

#include "client/backend/APIManager.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/world/player/PlayerManager.h"
#include "engine/device/Device.h"
#include "net/ftp/FtpUpload.h"
#include "net/rooms/NetworkView.h"

void UINotificationElement::OnCreate()
{
    // Applies the value set in the scene to the buttons, which otherwise would follow it only from
    // the next SetInteractable call.
    SetInteractable(isInteractable);
}

void UINotificationElement::SetInteractable(bool value)
{
    isInteractable = value;
    for (const GameObject& button : buttonList)
        if (button)
            button.SetActive(value);
}

void UINotificationElement::SetNotificationParams(const QString& message)
{
    text.SetText(message);
}

void UINotificationElement::SetNotificationParams(const QString& sprite, const QString& message)
{
    if (image)
        image.SetSprite(sprite);
    text.SetText(message);
}

void UINotificationElement::DestroyNotification()
{
    Object().Destroy();
}

void UINotificationElement::Answer(const char* call)
{
    if (requestSenderManager && localPlayerManager && requestSenderManager->photonView)
        requestSenderManager->photonView->RpcTo(requestSenderManager->photonView->OwnerActor(), call,
                                                {localPlayerManager->playerId});
}

void UINotificationElement::Finish()
{
    DestroyNotification();
}

QString UINotificationElement::SharedFileLink(const QString& host, const QString& fileName)
{
    // A host given as "h" or "h/" leads to the same folder, "h/sharedfiles". The empty result
    // stands for "no link", and OpenSharedFile tests for it.
    if (host.isEmpty() || !IsShareableName(fileName))
        return {};
    // The name is one path segment, encoded, so that it can reach no other place on the host.
    return FtpAddress(host.endsWith('/') ? host + "sharedfiles" : host + "/sharedfiles", fileName);
}

void UINotificationElement::OpenSharedFile()
{
    const QString link = SharedFileLink(ExampleGlobals::fileShareHost, fileShareName);
    // The empty test comes first, so a refused name never reaches the device.
    if (link.isEmpty() || !Device::Current().OpenLink(link))
        Log::Warning("The shared file cannot be opened: " + fileShareName);
}

void UINotificationElement::AcceptRequest()
{
    // The API manager is looked up on the local player's own object, so without a local player
    // there is none.
    const Ref<APIManager> api = localPlayerManager ? localPlayerManager->Object().Get<APIManager>() : nullptr;
    // A file offer needs no portal, so a missing API manager stops only the two profile goals.
    // Without a goal or a sender there is nobody to answer, and the press just closes the row.
    if (goal == NONE || !requestSenderManager || (goal != FILESHARE && !api)) {
        Finish();
        return;
    }
    // The buttons stay away while the portal answers, so that one press gives one answer.
    SetInteractable(false);
    // Copied now because the leave request needs it again after its first reply, when the sender's
    // hub may be gone.
    const QString account = requestSenderManager->playerAccountID;
    // The callbacks hold this reference instead of a bare `this`: it turns null when the row is
    // destroyed while the portal is still working.
    Ref<UINotificationElement> self(this);
    switch (goal) {
    case PROFILEREQUEST:
        api->StartRoutine(api->ApproveIDCard(account, [self](QString reply) {
            if (!self)
                return;
            // Built by hand because Answer sends only the player id, while this event carries the
            // account id as well.
            if (reply == "success" && self->requestSenderManager && self->localPlayerManager)
                self->requestSenderManager->photonView->RpcTo(
                    self->requestSenderManager->photonView->OwnerActor(), "ProfileRequestAcceptedEvent",
                    {self->localPlayerManager->playerAccountID, self->localPlayerManager->playerId});
            else
                Log::Info(reply);
            self->Finish();
        }));
        break;
    case PROFILELEFTREQUEST:
        // Takes two portal calls in a row: the approval, then the sender's card. The sender hears
        // of it only when both succeed; a failure at either step is logged and closes the row.
        api->StartRoutine(api->ApproveLeaveIDCard(account, [self, api, account](QString reply) {
            if (!self)
                return;
            // The API manager is tested again, since it may have gone while the approval was under
            // way and the second call needs it.
            if (reply != "success" || !api) {
                Log::Info(reply);
                self->Finish();
                return;
            }
            api->StartRoutine(api->RetrieveIDCard(account, [self](std::optional<Json> card) {
                if (!self)
                    return;
                // An empty card means the retrieval gave nothing to show.
                if (card && self->requestSenderManager && self->localPlayerManager) {
                    Log::Info(Serialise(*card));
                    self->localPlayerManager->GetUserProfile(*card, self->requestSenderManager->playerId);
                    self->Answer("ProfileLeftRequestAcceptedEvent");
                } else
                    Log::Info("");
                self->Finish();
            }));
        }));
        break;
    case FILESHARE:
        // The sender is told of the acceptance before the link is tried, so the answer does not
        // depend on whether it opens.
        Answer("FileSharingRequestAcceptedEvent");
        OpenSharedFile();
        Finish();
        break;
    // Already handled by the early return above; the case completes the enum.
    case NONE: break;
    }
}

void UINotificationElement::DeclineRequest()
{
    const Ref<APIManager> api = localPlayerManager ? localPlayerManager->Object().Get<APIManager>() : nullptr;
    if (goal == NONE || !requestSenderManager || (goal != FILESHARE && !api)) {
        Finish();
        return;
    }
    SetInteractable(false);
    const QString account = requestSenderManager->playerAccountID;
    Ref<UINotificationElement> self(this);
    // Shared by both profile goals, which send the sender the same decline event. Any reply other
    // than "success" is logged and not passed on, and the row closes either way.
    const auto answered = [self](QString reply) {
        if (!self)
            return;
        if (reply == "success")
            self->Answer("ProfileRequestDeclineEvent");
        else
            Log::Info(reply);
        self->Finish();
    };
    // The goal decides only which portal call is made; a file offer skips the portal and closes at
    // once.
    switch (goal) {
    case PROFILEREQUEST: api->StartRoutine(api->RejectIDCard(account, answered)); break;
    case PROFILELEFTREQUEST: api->StartRoutine(api->RejectLeaveIDCard(account, answered)); break;
    case FILESHARE:
        Answer("FileSharingRequestDeclineEvent");
        Finish();
        break;
    case NONE: break;
    }
}
