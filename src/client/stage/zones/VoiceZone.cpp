/*
 * Tests the layer before looking up the hub, then asks the hub itself whether it is the local one.
 */
#include "client/stage/zones/VoiceZone.h"

#include "client/world/Layer.h"
#include "client/world/player/PlayerManager.h"

PlayerManager* LocalPlayerIn(GameObject other)
{
    if (!other || other.Layer() != Layer::LocalPlayer)
        return nullptr;
    const Ref<PlayerManager> hub = other.Get<PlayerManager>();
    return hub && hub->IsLocal() ? hub.get() : nullptr;
}
