/*
 * Raises and lowers one flag on the local player's hub at the zone's edge, and writes it only when
 * it differs and the hub is not the announcer's.
 */
#include "client/stage/zones/AllSilentModeCollider.h"

#include "client/stage/zones/VoiceZone.h"
#include "client/world/player/PlayerManager.h"

void AllSilentModeCollider::OnTriggerEnter(GameObject other)
{
    PlayerManager* hub = LocalPlayerIn(other);
    if (hub && hub->isAnnouncer != 1 && !hub->onAllSilentMode)
        hub->onAllSilentMode = true;
}

void AllSilentModeCollider::OnTriggerExit(GameObject other)
{
    PlayerManager* hub = LocalPlayerIn(other);
    if (hub && hub->isAnnouncer != 1 && hub->onAllSilentMode)
        hub->onAllSilentMode = false;
}
