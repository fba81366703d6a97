#include "client/world/showcase/NftHolderScript.h"

#include "client/world/Layer.h"
#include "client/world/player/PlayerManager.h"

void NftHolderScript::Mark(GameObject other, bool inside)
{
    // Only the local player's object is on this layer.
    if (other.Layer() != Layer::LocalPlayer)
        return;
    if (const Ref<PlayerManager> hub = other.GetInParent<PlayerManager>())
        hub->inNftArea = inside;
}
