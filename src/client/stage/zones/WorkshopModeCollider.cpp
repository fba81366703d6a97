/*
 * Switches a listener's voice, hearing mode and music together on entering, and back on leaving.
 * The announcer's hub skips all that and only has its area flag changed.
 */
#include "client/stage/zones/WorkshopModeCollider.h"

#include "client/stage/presenter/PresentationManager.h"
#include "client/stage/zones/VoiceZone.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/player/PlayerManager.h"
#include "engine/media/AudioSource.h"

namespace {

void SetMusicVolume(PlayerManager& hub, float volume)
{
    if (hub.uiActions && hub.uiActions->backgroundMusicSource)
        hub.uiActions->backgroundMusicSource->volume = volume;
}

} // namespace

void WorkshopModeCollider::OnTriggerEnter(GameObject other)
{
    PlayerManager* hub = LocalPlayerIn(other);
    if (!hub)
        return;
    if (hub->isAnnouncer != 1) {
        // The presentation manager may be absent; the hearing mode and the music are still
        // switched then.
        if (hub->presentationManager)
            hub->presentationManager->AgoraDisconnectForChangeAudiance();
        // In VoiceRules::SpatialVolume a mode of 0 gives 100 at any distance outside silent zones;
        // the 1 set on leaving brings distance back.
        hub->audio3dMeter = 0;
        SetMusicVolume(*hub, 0);
    }
    hub->onWorkshopArea = true;
}

void WorkshopModeCollider::OnTriggerExit(GameObject other)
{
    PlayerManager* hub = LocalPlayerIn(other);
    if (!hub)
        return;
    if (hub->isAnnouncer != 1) {
        if (PresentationManager* stage = hub->presentationManager.get()) {
            stage->AgoraDisconnectForChangeStandBroadcaster();
            // Permission to speak does not outlast the stay in the area.
            stage->speakPermission = false;
            stage->AnnouncerDeny();
        }
        hub->audio3dMeter = 1;
        SetMusicVolume(*hub, 1);
    }
    hub->onWorkshopArea = false;
}
