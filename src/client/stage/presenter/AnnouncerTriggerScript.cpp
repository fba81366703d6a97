#include "client/stage/presenter/AnnouncerTriggerScript.h"

#include "client/stage/slides/SlideSyncScript.h"

void AnnouncerTriggerScript::OnStart()
{
    boxCollider = Object().Get<BoxCollider>();
}

void AnnouncerTriggerScript::OnFrame()
{
    if (!boxCollider)
        return;
    const bool free = slideSyncScript->isSunucuOnScene == 0;
    if (boxCollider->Enabled() != free)
        boxCollider->SetEnabled(free);
}
