/*
 * Puts a background on the picture this component sits on, once the links for it are known.
 * OnStart looks for the companion bridge by tag: without one HandleImages runs at once, otherwise
 * a routine waits for the bridge's load first. HandleImages picks the link by language, and
 * SetImage fetches and shows it.
 */
#include "client/content/companion/QORCompanionInitialScreensHelper.h"

#include "client/content/companion/CompanionFetch.h"
#include "client/content/companion/QORCompanionBridgeClient.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "engine/ui/Widgets.h"

void QORCompanionInitialScreensHelper::OnStart()
{
    bridgeObject = GameObject::FindWithTag("QORCompanionBridge");
    if (!bridgeObject) {
        HandleImages();
        return;
    }
    bridge = bridgeObject.Get<QORCompanionBridgeClient>();
    StartRoutine(HandleImagesAfterCompanionDone());
}

Routine QORCompanionInitialScreensHelper::HandleImagesAfterCompanionDone()
{
    // A bridge that never finishes a load (the companion is off) leaves the background as the scene has it.
    co_await Until([this] { return bridge && bridge->isCompanionLoadDone; });
    HandleImages();
}

void QORCompanionInitialScreensHelper::HandleImages()
{
    const bool turkish = LanguageSelectorObject::Shared().AppLanguageType() == AppLanguageTypes::TR;
    using Bridge = QORCompanionBridgeClient;
    // Each flag starts a fetch of its own for the same picture, so with both set the one that
    // finishes later stays visible.
    if (isBackgroundImage)
        StartRoutine(SetImage(Object(), turkish ? Bridge::LauncherBGLinkTR : Bridge::LauncherBGLinkENG));
    if (isBackgroundImage2)
        StartRoutine(SetImage(Object(), turkish ? Bridge::LauncherBGLink2TR : Bridge::LauncherBGLink2ENG));
}

Routine QORCompanionInitialScreensHelper::SetImage(GameObject object, QString link)
{
    if (link.trimmed().isEmpty())
        co_return;
    const CompanionFetch::Picture fetched = co_await CompanionFetch::GetPicture(link);
    if (fetched.image.isNull()) {
        Log::Warning("Kritik hata" + fetched.error);
        co_return;
    }
    // The object can be destroyed while the fetch is awaited, so it is tested again before its
    // picture is touched.
    if (object)
        Picture(object).SetImage(fetched.image);
}
