/*
 * Builds a toast from its template, fades it in at start and counts its time down each frame until
 * the fade-out, whose end destroys the object.
 */
#include "client/startup/notices/ToastMessageController.h"

#include "engine/scene/Scenes.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

} // namespace

void ToastMessageController::Show(const QString& message, float seconds)
{
    const auto toast = Instantiate("PFB_Panel_Toast").Get<ToastMessageController>();
    toast->destroyTime = seconds;
    toast->toastMessageText.SetText(message);
}

void ToastMessageController::OnStart()
{
    StartRoutine(openToast(canvasGroup, 0, 1, kFadeSeconds));
}

void ToastMessageController::OnFrame()
{
    destroyTime -= Time::Delta();
    // `OnFrame` keeps running during the fade-out, so the flag makes sure that it starts only
    // once.
    if (destroyTime <= 0 && !std::exchange(isDestroyStart, true))
        StartRoutine(destroyToast(canvasGroup, 1, 0, kFadeSeconds));
}

Routine ToastMessageController::openToast(Widget group, float startPos, float endPos, float time)
{
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() / time;
        // The last step may overshoot: frames of 0.2 s give 0.4, 0.8 and 1.2, and the last is
        // clamped to 1.
        group.SetAlpha(std::lerp(startPos, endPos, std::min(progress, 1.0f)));
        co_await NextFrame();
    }
}

Routine ToastMessageController::destroyToast(Widget group, float startPos, float endPos, float time)
{
    co_await openToast(group, startPos, endPos, time);
    Object().Destroy();
}
