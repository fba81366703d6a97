/*
 * Writes the authored values to the animator beside it once at start, then pulses one trigger for
 * as long as the routine runs.
 */
#include "engine/animation/AnimatorCue.h"

#include "engine/animation/Animator.h"

void AnimatorCue::OnStart()
{
    const Ref<Animator> animator = Object().Get<Animator>();
    if (!animator)
        throw MissingReference();
    for (const auto& [name, value] : values.asKeyValueRange()) {
        if (value.typeId() == QMetaType::Bool)
            animator->SetBool(name, value.toBool());
        else
            animator->SetFloat(name, value.toFloat());
    }
    if (!repeatTrigger.isEmpty())
        StartRoutine(Repeat());
}

Routine AnimatorCue::Repeat()
{
    for (;;) {
        // Waiting half before and half after puts the first pulse at 2.5 seconds when `every` is
        // 5.
        co_await Seconds(every / 2);
        if (const Ref<Animator> animator = Object().Get<Animator>())
            animator->SetTrigger(repeatTrigger);
        co_await Seconds(every / 2);
    }
}
