#include "client/world/social/AdminPanelListElement.h"

#include "client/world/player/PlayerManager.h"
#include "client/world/player/Roles.h"
#include "net/rooms/NetworkView.h"

#include <QQuickItem>

void AdminPanelListElement::Fill(PlayerManager* hub, PlayerManager* local)
{
    thisPlayerManager = hub;
    localPlayerManager = local;
    photonView = hub->photonView;
    playerId = hub->playerId;
    playerNameText.SetText(hub->playerName);
    muteToggle.SetOn(hub->mutedByAdmin);
    soundBlendToggle.SetOn(hub->audio3dMeter == 0);
    handRiseIcon.SetActive(hub->handRised == 1);
}

void AdminPanelListElement::OnStart()
{
    Object().SetName(playerId + "(AdminList)");
    const QString role = localPlayerManager ? localPlayerManager->userPrivilege : QString();
    const bool voice = RoleOffers(role, RoleControl::Voice);
    muteToggle.SetInteractable(voice);
    soundBlendToggle.SetInteractable(voice);
    muteToggle.OnChange(this, [this](bool on) { Send("MuteByAdmin", on); });
    soundBlendToggle.OnChange(this, [this](bool on) { Send("micVolume2dOr3d", on ? 0 : 1); });
}

void AdminPanelListElement::Send(const char* call, Value argument) const
{
    if (thisPlayerManager && photonView)
        photonView->RpcTo(photonView->OwnerActor(), call, {std::move(argument)});
}

void AdminPanelListElement::OnFrame()
{
    if (!thisPlayerManager)
        return;
    const bool raised = thisPlayerManager->handRised == 1;
    if (raised && !handRiseIcon.ActiveSelf()) {
        handRiseIcon.SetActive(true);
        QQuickItem& row = Widget(Object()).Item();
        if (QQuickItem* list = row.parentItem(); list && list->childItems().front() != &row)
            row.stackBefore(list->childItems().front());
    } else if (!raised && handRiseIcon.ActiveSelf()) {
        handRiseIcon.SetActive(false);
    }
    if (image_Presenter && image_Presenter.ActiveSelf() != (thisPlayerManager->isAnnouncer == 1))
        image_Presenter.SetActive(thisPlayerManager->isAnnouncer == 1);
}
