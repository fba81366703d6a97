/*
 * Two things drive one fade: OnFrame watches `content` for active entries, and the pointer
 * handlers act only while `notificationEnable` is false. Every fade goes through Fade, which keeps
 * a single routine running on the panel's opacity.
 */
#include "client/startup/widgets/UIHoverTransitions.h"

#include "engine/animation/Curve.h"

void UIHoverTransitions::OnStart()
{
    canvasGroup = Widget(Object());
}

bool UIHoverTransitions::HasEntries() const
{
    // An entry that has hidden itself no longer holds the panel.
    for (const GameObject& child : content.Children()) {
        if (child.ActiveSelf())
            return true;
    }
    return false;
}

void UIHoverTransitions::OnFrame()
{
    const bool entries = HasEntries();
    if (entries && !notificationEnable) {
        Fade(FADE_IN);
        notificationEnable = true;
    } else if (!entries && notificationEnable) {
        // Only the flag is cleared here; the panel stays as it is until PointerExit fades it out.
        notificationEnable = false;
    }
}

void UIHoverTransitions::PointerEnter()
{
    if (!notificationEnable)
        Fade(FADE_IN);
}

void UIHoverTransitions::PointerExit()
{
    if (!notificationEnable)
        Fade(FADE_OUT);
}

void UIHoverTransitions::Fade(DIRECTION direction)
{
    running.Stop();
    running = StartRoutine(Transition(direction));
}

float UIHoverTransitions::Alpha(float progress) const
{
    return animationCurve ? float(animationCurve->Evaluate(progress)) : progress;
}

Routine UIHoverTransitions::Transition(DIRECTION direction)
{
    const double start = Time::Now();
    while (Time::Now() <= start + kFadeSeconds) {
        const float progress = float((Time::Now() - start) / kFadeSeconds);
        // A quarter of a second in, the curve is read at 0.25 for a fade in and at 0.75 for a fade
        // out.
        canvasGroup.SetAlpha(Alpha(direction == FADE_IN ? progress : 1 - progress));
        co_await EndOfFrame();
    }
    // The last frame in the loop may fall short of the full second, so the end value is set here.
    canvasGroup.SetAlpha(Alpha(direction == FADE_IN ? 1 : 0));
}
