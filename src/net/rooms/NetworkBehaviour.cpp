/*
 * Finds a behaviour's network view afresh on each call, caching nothing.
 */
#include "net/rooms/NetworkBehaviour.h"

#include "net/rooms/NetworkView.h"

NetworkView* NetworkBehaviour::View() const
{
    return Object().Get<NetworkView>();
}
