/*
 * Connects the voice manager with the local presenter's stage: it announces a captured screen,
 * ends a share and reports a camera or screen that could not be used. Calls go from the local hub
 * to its presentation manager and are skipped when either is missing. The notices in
 * `TellMissingVideo` do not depend on them and are shown in any case.
 */
#include "client/stage/presenter/PresentationManager.h"
#include "client/stage/voice/AgoraManager.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/notices/ToastMessageController.h"
#include "client/world/player/PlayerManager.h"

namespace {

constexpr float kVideoNoticeSeconds = 5;

} // namespace

void AgoraManager::ScreenShareTrigger()
{
    // The presenter says whether the captured screen goes on air.
    if (localPlayerManager && localPlayerManager->presentationManager)
        localPlayerManager->presentationManager->AgoraScreenSharePresentationDelay();
}

void AgoraManager::StopScreenShareTrigger()
{
    if (localPlayerManager && localPlayerManager->presentationManager)
        localPlayerManager->presentationManager->StopScreenShare();
}

// `TellUser` passes on only `NoCamera` and `NoScreen`, so the plain `else` for the notice means
// the screen.
void AgoraManager::TellMissingVideo(int code)
{
    // The presenter goes on with voice and slides; only the picture is missing, and the stage says so.
    if (code == Voice::NoCamera)
        ToastMessageController::Show(Localized("Kamera bulunamadı; sunumunuz kamerasız devam ediyor.",
                                               "No camera was found, so your presentation goes on without it."),
                                     kVideoNoticeSeconds);
    else
        ToastMessageController::Show(Localized("Ekranınız paylaşılamadı; sunumunuz ekran paylaşımı olmadan devam "
                                               "ediyor.",
                                               "Your screen could not be shared, so your presentation goes on "
                                               "without it."),
                                     kVideoNoticeSeconds);
    // A failed screen share is ended on the stage, while a missing camera is only flagged there
    // and the presentation goes on.
    if (code == Voice::NoScreen)
        StopScreenShareTrigger();
    else if (localPlayerManager && localPlayerManager->presentationManager)
        localPlayerManager->presentationManager->VideoSourceMissing(true);
}
