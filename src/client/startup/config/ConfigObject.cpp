/*
 * Holds the one shared configuration, created on the first call of Shared, and picks an address
 * set by environment.
 */
#include "client/startup/config/ConfigObject.h"

ConfigObject& ConfigObject::Shared()
{
    static ConfigObject shared;
    return shared;
}

const BackendAdresses* ConfigObject::ExactAdresses() const
{
    // An environment of 2 gives null here, while NearestAdresses gives the live set. The pointer
    // leads into the vector, so it must not be kept across a new configuration assigned to
    // Shared().
    const bool known = backendAdressType == kTest || backendAdressType == kLive;
    return known ? &backendAdresses[backendAdressType].adresses : nullptr;
}

BackendAdresses& ConfigObject::NearestAdresses()
{
    return backendAdresses[backendAdressType == kTest ? kTest : kLive].adresses;
}

const BackendAdresses& ConfigObject::LiveAdresses() const
{
    return backendAdresses[kLive].adresses;
}

void ConfigObject::ForgetDynamicRoom()
{
    for (BackendAdressObject& set : backendAdresses)
        set.adresses.dynamicRoomName.clear();
}
