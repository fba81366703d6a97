/*
 * Compares the stage's shared presenter flag with the collider and the sign on each frame, and
 * writes to either only when it has to change.
 */
#include "client/stage/presenter/AnnouncerTriggerScript.h"

#include "client/stage/slides/SlideSyncScript.h"

void AnnouncerTriggerScript::OnStart()
{
    boxCollider = Object().Get<BoxCollider>();
}

void AnnouncerTriggerScript::OnFrame()
{
    const bool free = slideSyncScript->isSunucuOnScene == 0;
    if (boxCollider && boxCollider->Enabled() != free)
        boxCollider->SetEnabled(free);
    if (marker && marker.ActiveSelf() != free)
        marker.SetActive(free);
}
