/*
 * Makes the share link on the presenter's client, publishes the watchers' form of it through the
 * stage state and opens the fitting one in the browser. Enabling the panel schedules
 * LaunchScreenShareURL, and OpenInBrowser makes the link itself when pressed before that has run.
 * Folding and unfolding only move the content area and swap the two icons.
 */
#include "client/stage/presenter/WebViewCanvasActions.h"

#include "client/stage/slides/SlideSyncScript.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/notices/ToastMessageController.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneController.h"
#include "engine/device/Device.h"

#include <QRandomGenerator>

// For id "u7" and number 42 the link ends in "u742presenter".
QString WebViewCanvasActions::ShareLink(const QString& base, const QString& id, int number)
{
    return base + kSharePage + id + QString::number(number) + kPresenterMark;
}

void WebViewCanvasActions::OnStart()
{
    playerManager = Object().GetInParent<PlayerManager>();
    sceneController = SceneController::Find();
    if (!playerManager || !playerManager->IsLocal()) {
        Object().Destroy();
        return;
    }
    if (!sceneController || !sceneController->sceneSettings
        || !sceneController->sceneSettings->isPresentationSystemEnabled)
        Object().SetActive(false);
}

void WebViewCanvasActions::OnEnable()
{
    CallLater(kLaunchSeconds, &WebViewCanvasActions::LaunchScreenShareURL);
}

void WebViewCanvasActions::LaunchScreenShareURL()
{
    // Tested when the delay ends, as the panel may have been switched off or the role may have
    // changed since OnEnable.
    if (!Object().ActiveInHierarchy() || !playerManager || playerManager->isAnnouncer != 1
        || !playerManager->slideSyncScript)
        return;
    // Gives 0 to 999. Each call draws again and replaces both the presenter's link and the
    // watchers'.
    const int number = int(QRandomGenerator::global()->bounded(1000));
    presenterLink = ShareLink(ExampleGlobals::webApplicationURL, PlayerInfoClass::id, number);
    // Cuts the mark off a copy: "u742presenter" becomes "u742", while presenterLink keeps its
    // ending.
    playerManager->slideSyncScript->screenShareUrl = presenterLink->chopped(kPresenterMark.size());
    playerManager->slideSyncScript->screenShareStarted = true;
}

void WebViewCanvasActions::OpenInBrowser()
{
    // The presenter opens the page that shares; a watcher the one that shows, whose link the stage state carries.
    QString link;
    if (playerManager && playerManager->isAnnouncer == 1) {
        if (presenterLink->isEmpty())
            LaunchScreenShareURL();
        link = presenterLink;
    } else if (playerManager && playerManager->slideSyncScript) {
        link = playerManager->slideSyncScript->screenShareUrl;
    }
    // The base address is tested separately because a link built on an empty base is not empty
    // itself: it still holds the page path.
    if (ExampleGlobals::webApplicationURL.isEmpty() || link.isEmpty() || !Device::Current().OpenLink(link))
        ToastMessageController::Show(
            Localized("Ekran paylaşım sayfası açılamadı.", "The screen-share page could not be opened."), 5);
}

void WebViewCanvasActions::TakePlace(GameObject place)
{
    for (const char* property : {"x", "y", "width", "height", "scale"})
        webViewParent.SetProperty(property, place.Property(property));
}

void WebViewCanvasActions::HideWebView()
{
    Log::Info("HideWebViewClicked");
    TakePlace(positionSmall);
    if (openIcon)
        openIcon.SetActive(true);
    if (closeIcon)
        closeIcon.SetActive(false);
}

void WebViewCanvasActions::ShowWebView()
{
    Log::Info("OpenWebViewClicked");
    TakePlace(positionBig);
    if (openIcon)
        openIcon.SetActive(false);
    if (closeIcon)
        closeIcon.SetActive(true);
}
