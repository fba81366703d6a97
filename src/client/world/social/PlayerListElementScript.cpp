/*
 * Mirrors one listener's hub into a row and sends the presenter's voice choice back. Fill copies
 * the hub's state once, then each frame follows the raised hand. The row never writes the hub's
 * voice value itself: it asks the listener's client by remote call.
 */
#include "client/world/social/PlayerListElementScript.h"

#include "client/startup/widgets/UILerpColor.h"
#include "client/world/player/PlayerManager.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

#include <QQuickItem>

void playerListElementScript::Fill(PlayerManager* hub)
{
    thisPlayerManager = hub;
    photonView = hub->photonView;
    playerId = hub->playerId;
    playerNameText.SetText(hub->playerName);
    toogleVoiceAtShow.SetOn(hub->audio3dMeter == 0);
    handRiseIcon.SetActive(hub->handRised == 1);
}

void playerListElementScript::OnStart()
{
    Object().SetName(playerId + "(List)");
    // A toggle that Fill sets sends nothing: voice value 0 turns it on, and the on branch of the
    // handler needs value 1.
    toogleVoiceAtShow.OnChange(this, [this](bool) { ToogleVoiceTo2d(); });
}

void playerListElementScript::OnFrame()
{
    if (!thisPlayerManager || !Network::Client().IsMasterClient())
        return;
    const bool raised = thisPlayerManager->handRised == 1;
    // The icon doubles as the memory of the last hand seen, so the flash and the move to the top
    // happen once per raise, not on every frame.
    if (raised && !handRiseIcon.ActiveSelf()) {
        handRiseIcon.SetActive(true);
        if (const Ref<UILerpColor> flash = handRiseFlash ? handRiseFlash.Get<UILerpColor>() : nullptr)
            flash->LerpImageColor(kFlashSeconds);
        QQuickItem& row = Widget(Object()).Item();
        // Lowering the hand later hides the icon but leaves the row where it is.
        if (QQuickItem* list = row.parentItem();
            list && !list->childItems().isEmpty() && list->childItems().front() != &row)
            row.stackBefore(list->childItems().front());
    } else if (!raised && handRiseIcon.ActiveSelf()) {
        handRiseIcon.SetActive(false);
    }
}

void playerListElementScript::ToogleVoiceTo2d()
{
    if (!thisPlayerManager || !photonView)
        return;
    const bool on = toogleVoiceAtShow.IsOn();
    const int owner = photonView->OwnerActor();
    // A message goes out only when the toggle and the hub disagree. Off with value 0 asks for 1,
    // which is 3D; on with value 1 asks for 0, which is 2D.
    if (!on && thisPlayerManager->audio3dMeter == 0) {
        photonView->RpcTo(owner, "micVolume2dOr3d", {1});
    } else if (on && thisPlayerManager->audio3dMeter == 1) {
        photonView->RpcTo(owner, "micVolume2dOr3d", {0});
        // Everyone's own hub tells its user who has the floor.
        for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>()) {
            if (hub && hub->photonView)
                hub->photonView->RpcTo(hub->photonView->OwnerActor(), "AnnouncerLetSpeak",
                                       {thisPlayerManager->playerName});
        }
    }
}
