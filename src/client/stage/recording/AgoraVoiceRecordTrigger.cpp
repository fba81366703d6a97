/*
 * Turns the answers of the recording popups into calls on the presentation controller and swaps
 * the action bar's start and stop buttons to match. Stopping and leaving finish within one call,
 * while a start spans frames: StartRecordingYes sends the request and sets waitingForStart, and
 * OnFrame reads the outcome once voiceRecordingBusy has dropped. The stage's voiceRecordingOn flag
 * decides whether the start succeeded.
 */
#include "client/stage/recording/AgoraVoiceRecordTrigger.h"

#include "client/stage/presenter/PresentationManager.h"
#include "client/stage/slides/SlideSyncScript.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"

namespace {

UIActionsScript* Bar(const Ref<PresentationManager>& stage)
{
    return stage && stage->playerManager ? stage->playerManager->uiActions.get() : nullptr;
}

void Show(const Button& button, bool shown)
{
    if (button)
        button.SetActive(shown);
}

} // namespace

void AgoraVoiceRecordTrigger::StartRecordingYes()
{
    if (!presentationManager) {
        Close();
        return;
    }
    if (presentationManager->voiceRecordingBusy || waitingForStart)
        return;
    // A missing dropdown gives -1, and an index outside the options is caught below, so both send
    // a null language instead of reading past the list.
    const int option = summaryLanguage ? summaryLanguage.Value() : -1;
    const QStringList options = summaryLanguage ? summaryLanguage.Options() : QStringList();
    presentationManager->startAgoraRecording(option >= 0 && option < options.size() ? options[option] : QString());
    waitingForStart = true;
    if (problemText)
        problemText.SetActive(false);
}

void AgoraVoiceRecordTrigger::OnFrame()
{
    if (!waitingForStart || !presentationManager || presentationManager->voiceRecordingBusy)
        return;
    // Cleared before the outcome is judged, so that a failure writes its text once and the next
    // press can try again.
    waitingForStart = false;
    const bool recording =
        presentationManager->slideSyncScript && presentationManager->slideSyncScript->voiceRecordingOn;
    if (!recording) {
        if (problemText) {
            problemText.SetText(presentationManager->voiceRecordingProblem);
            problemText.SetActive(true);
        }
        return;
    }
    if (UIActionsScript* bar = Bar(presentationManager)) {
        Show(bar->goAgoraRecordEnd, true);
        Show(bar->goAgoraRecordStart, false);
    }
    Close();
}

// When the scene has the recording system switched off, no stop is sent, but the callers still set
// their buttons and close.
void AgoraVoiceRecordTrigger::StopIfAllowed()
{
    if (presentationManager && presentationManager->sceneSettings
        && presentationManager->sceneSettings->isAgoraRecordingSystemEnabled)
        presentationManager->stopAgoraRecording();
}

void AgoraVoiceRecordTrigger::StopRecordingYes()
{
    StopIfAllowed();
    if (UIActionsScript* bar = Bar(presentationManager)) {
        Show(bar->goAgoraRecordEnd, false);
        Show(bar->goAgoraRecordStart, true);
    }
    Close();
}

void AgoraVoiceRecordTrigger::LeftPresentYes()
{
    StopIfAllowed();
    if (UIActionsScript* bar = Bar(presentationManager)) {
        // Both buttons go, whereas a plain stop brings the start button back.
        Show(bar->goAgoraRecordEnd, false);
        Show(bar->goAgoraRecordStart, false);
    }
    if (presentationManager)
        presentationManager->LeftTobePresenter();
    Close();
}

void AgoraVoiceRecordTrigger::Close()
{
    Object().Destroy();
}
