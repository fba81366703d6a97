/*
 * Turns a delay in seconds into one deferred deactivation of the component's object.
 */
#include "client/startup/widgets/DisableObjectTimer.h"

void DisableObjectTimer::DisableObjectTime(int timer)
{
    CallLater(static_cast<float>(timer), &DisableObjectTimer::DisableObject);
}

void DisableObjectTimer::DisableObject()
{
    Object().SetActive(false);
}
