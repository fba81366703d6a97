/*
 * Opens the presenter's popup when the local player's object touches the wall, by collision or
 * trigger, and ignores other objects and players who are not presenting.
 */
#include "client/stage/presenter/AnnouncerBlocker.h"

#include "client/stage/presenter/PresentationManager.h"
#include "client/world/Layer.h"
#include "client/world/player/PlayerManager.h"

void AnnouncerBlocker::OnCollisionEnter(GameObject other)
{
    if (other.Layer() != Layer::LocalPlayer)
        return;
    const Ref<PlayerManager> hub = other.Get<PlayerManager>();
    if (!hub || hub->isAnnouncer != 1)
        return;
    if (const Ref<PresentationManager> presenter = other.Get<PresentationManager>())
        presenter->AnnouncerBlockerPopup();
}
