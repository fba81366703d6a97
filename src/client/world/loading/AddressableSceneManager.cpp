/*
 * Downloads a venue by its content label and then swaps its scene in, as a routine that waits
 * across frames. PreLoadScene polls the fetch once a frame and passes its fraction to
 * ShowProgress; a failed fetch ends the routine before any scene is touched.
 */
#include "client/world/loading/AddressableSceneManager.h"

#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/start/Loadingbar.h"
#include "engine/scene/Scenes.h"
#include "net/content/VenueBundles.h"

#include <cmath>

namespace {

void ShowProgress(const GameObject& loadingBar, float fraction)
{
    if (!loadingBar)
        return;
    // A hidden bar appears with the first progress above zero and is not hidden again here.
    if (!loadingBar.ActiveSelf() && fraction > 0)
        loadingBar.SetActive(true);
    const Ref<Loadingbar> bar = loadingBar.Get<Loadingbar>();
    if (bar && loadingBar.ActiveSelf()) {
        bar->progressImage.SetFill(fraction);
        bar->percentageText.SetText(AddressableSceneManager::PercentText(fraction));
    }
}

} // namespace

// Cutting means 0.999 reads "99 %", so the label does not claim completion early.
QString AddressableSceneManager::PercentText(float fraction)
{
    // A float of 0.29 times 100 lies just below 29; the nudge keeps such fractions at the percent they name.
    return QString::number(int(std::floor(fraction * 100 + 1e-4f))) + " %";
}

Routine AddressableSceneManager::PreLoadScene(QString sceneLabel, GameObject loadingBar)
{
    const std::shared_ptr<VenueFetch> fetch = VenueFetch::Start(ExampleGlobals::contentCatalogueURL, sceneLabel);
    while (!fetch->Finished()) {
        ShowProgress(loadingBar, fetch->Fraction());
        co_await NextFrame();
    }
    // The loop ends without drawing the final fraction, so it is drawn once more here.
    ShowProgress(loadingBar, fetch->Fraction());
    if (fetch->Outcome() == VenueFetch::State::Failed) {
        Log::Error(TAG + " -> " + sceneLabel + " cannot be loaded: " + fetch->Error());
        co_return;
    }

    // The flag is shared because the callback may outlive this routine's frame. It is set on
    // failure too, or the wait below would never end.
    const auto done = std::make_shared<bool>(false);
    Scenes::LoadFile(fetch->SceneFile(), fetch->SceneName(), [done, sceneLabel](bool loaded) {
        Log::Info(TAG + " -> " + sceneLabel + (loaded ? " scene loaded" : " scene failed to load"));
        *done = true;
    });
    co_await Until([done] { return *done; });
    co_await NextFrame();
}
