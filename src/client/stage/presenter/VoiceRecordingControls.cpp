/*
 * Runs the voice recording as coroutines against the backend and mirrors its state in
 * voiceRecordingOn on the stage. The public start and stop calls give way while voiceRecordingBusy
 * is up; a successful start then launches a participant routine that lives as long as the flag is
 * on. VoiceRecordingFrame drives the sign and the automatic stops, for an empty stage and for the
 * time limit, and needs playerManager, sceneSettings and slideSyncScript to be set. The remaining
 * methods manage the popup, the buttons and the clean-up on leaving.
 */
#include "client/backend/APIManager.h"
#include "client/stage/presenter/PresentationManager.h"
#include "client/stage/recording/AgoraVoiceRecordTrigger.h"
#include "client/stage/recording/CloudRecordController.h"
#include "client/stage/slides/SlideSyncScript.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "client/world/social/PlayerListScript.h"
#include "engine/scene/Scenes.h"

// The backend alone knows whether a recording runs, so every start and stop asks it first, and the stage state's
// flag changes only on what the backend answered. One question or order is under way at a time; a press meanwhile is
// ignored.

APIManager* PresentationManager::RecordingBackend() const
{
    return playerManager ? playerManager->Object().Get<APIManager>().get() : nullptr;
}

void PresentationManager::startAgoraRecording(QString choosenLanguage)
{
    if (voiceRecordingBusy)
        return;
    StartRoutine(StartVoiceRecording(choosenLanguage));
}

void PresentationManager::stopAgoraRecording()
{
    if (voiceRecordingBusy)
        return;
    StartRoutine(StopVoiceRecording());
}

Routine PresentationManager::StartVoiceRecording(QString choosenLanguage)
{
    APIManager* backend = RecordingBackend();
    if (!backend || !slideSyncScript)
        co_return;
    // From here on, each way out has to lower this flag again, or all later starts and stops would
    // be ignored.
    voiceRecordingBusy = true;
    voiceRecordingTimer = 0;
    voiceRecordingProblem.clear();
    // Stays empty when the callback never runs, which sets an unreachable backend apart from the
    // answer "not running". The lambda writes into this coroutine's frame, which lives on across
    // the await.
    std::optional<bool> running;
    co_await (backend->IsAgoraVoiceRecording([&running](bool answer) { running = answer; }));
    if (!running) {
        voiceRecordingProblem = Localized("Platforma ulaşılamadı; kayıt başlamadı. Biraz sonra yeniden deneyin.",
                                          "The platform could not be reached, so the recording did not start. Try "
                                          "again in a moment.");
        voiceRecordingBusy = false;
        co_return;
    }
    if (*running) {
        Log::Info("There is a record already running.");
        voiceRecordingProblem = Localized("Bu kanal zaten kaydediliyor.", "This channel is being recorded already.");
        voiceRecordingBusy = false;
        co_return;
    }
    // Taken before the await, so that a change of voice channel during the order cannot alter the
    // name kept for the later stop.
    const QString channel = playerManager->voiceChannelString;
    bool started = false;
    co_await (backend->AgoraStartVoiceRecording(choosenLanguage, [&started](bool answer) { started = answer; }));
    voiceRecordingBusy = false;
    if (!started)
        voiceRecordingProblem = Localized("Platform kaydı başlatmadı. Biraz sonra yeniden deneyin.",
                                          "The platform did not start the recording. Try again in a moment.");
    // The stage state is tested again because it may have gone while the backend was answering.
    if (!started || !slideSyncScript)
        co_return;
    voiceRecordingChannel = channel;
    // Must be on before the participant routine starts, since that routine's loop ends as soon as
    // it finds the flag off.
    slideSyncScript->voiceRecordingOn = true;
    voiceRecordParticipantsList = {};
    StartRoutine(agoraRecordingParticipantOrganiser());
}

// Asks first, then orders the stop. Without an answer, or when the stop is refused, this routine
// leaves the flag and the channel name as they are, so another attempt can still name the same
// recording.
Routine PresentationManager::StopVoiceRecording()
{
    APIManager* backend = RecordingBackend();
    if (!backend || !slideSyncScript)
        co_return;
    voiceRecordingBusy = true;
    voiceRecordingTimer = 0;
    // A client that did not start the recording names the channel it hears the stage in.
    const QString channel = voiceRecordingChannel;
    std::optional<bool> running;
    co_await (backend->IsAgoraVoiceRecording([&running](bool answer) { running = answer; }, channel));
    if (!running) {
        voiceRecordingBusy = false;
        co_return;
    }
    if (!*running) {
        // Nothing to stop: the flag goes, so that the sign tells no more than the backend does.
        Log::Info("There is no record to stop.");
        slideSyncScript->voiceRecordingOn = false;
        voiceRecordingChannel.clear();
        voiceRecordingBusy = false;
        co_return;
    }
    bool stopped = false;
    co_await (backend->AgoraStopVoiceRecording(voiceRecordParticipantsList, channel,
                                               [&stopped](bool answer) { stopped = answer; }));
    voiceRecordingBusy = false;
    if (!stopped || !slideSyncScript)
        co_return;
    slideSyncScript->voiceRecordingOn = false;
    voiceRecordingChannel.clear();
}

// Collects account ids at once, then reports them after each wait. Ids are only added, so a
// participant who leaves early stays on the list, and one who arrives during a wait is gathered on
// the next pass and reported a wait later. Players without an account id are skipped.
Routine PresentationManager::agoraRecordingParticipantOrganiser()
{
    while (slideSyncScript && slideSyncScript->voiceRecordingOn) {
        if (const Ref<PlayerListScript> list =
                playerManager->Object().GetInChildren<PlayerListScript>(Inactive::Include)) {
            for (const GameObject& player : list->playersInGame) {
                const Ref<PlayerManager> hub = player ? player.Get<PlayerManager>() : nullptr;
                if (hub && !hub->playerAccountID.isEmpty()
                    && !voiceRecordParticipantsList.contains(hub->playerAccountID))
                    voiceRecordParticipantsList << hub->playerAccountID;
            }
        }
        co_await Seconds(kParticipantsSeconds);
        // Looked up afresh after each wait rather than held across it.
        APIManager* backend = RecordingBackend();
        if (backend && !voiceRecordParticipantsList.isEmpty())
            backend->StartRoutine(
                backend->UpdateAgoraRecordingParticipants(voiceRecordParticipantsList, voiceRecordingChannel));
    }
}

void PresentationManager::VoiceRecordingFrame()
{
    // SetActive is called only when the sign and the flag differ, not on every frame.
    if (sceneSettings->isAgoraRecordingSystemEnabled && recordingStatusObj
        && recordingStatusObj.ActiveSelf() != slideSyncScript->voiceRecordingOn)
        recordingStatusObj.SetActive(slideSyncScript->voiceRecordingOn);

    // A recording left running on an empty stage is stopped by whoever sees it first.
    emptyStageWait = std::max(0.0f, emptyStageWait - Time::Delta());
    // emptyStageWait spaces the attempts: it is refilled on each one and counted down above, so
    // this branch cannot run again until kEmptyStageRetrySeconds have passed. A busy backend order
    // also holds it back.
    if (slideSyncScript->isSunucuOnScene == 0 && slideSyncScript->voiceRecordingOn && emptyStageWait <= 0
        && !voiceRecordingBusy) {
        emptyStageWait = kEmptyStageRetrySeconds;
        // Filled in before the stop is ordered, because StopVoiceRecording takes the channel from
        // this member and a client that did not start the recording has none.
        if (voiceRecordingChannel.isEmpty())
            voiceRecordingChannel = playerManager->voiceChannelString;
        stopAgoraRecording();
        slideSyncScript->voiceRecordingOn = false;
    }

    // Only the presenter's client counts the time. Since the timer goes back to 0 here, a stop
    // that fails and leaves the flag on is tried again after another full limit.
    if (playerManager->isAnnouncer == 1 && slideSyncScript->voiceRecordingOn) {
        voiceRecordingTimer += Time::Delta();
        if (voiceRecordingTimer > kVoiceRecordingLimitSeconds) {
            voiceRecordingTimer = 0;
            stopAgoraRecording();
        }
    }
}

// Returns an empty object when the player has no UI to hold the popup. The trigger, if the
// template has one, needs the pointer back to this controller.
GameObject PresentationManager::OpenRecordingPopup(const QString& templateName)
{
    if (!playerManager->playerUI)
        return {};
    const GameObject popup = Instantiate(templateName, playerManager->playerUI);
    if (const Ref<AgoraVoiceRecordTrigger> trigger = popup ? popup.Get<AgoraVoiceRecordTrigger>() : nullptr)
        trigger->presentationManager = this;
    return popup;
}

void PresentationManager::ShowRecordingButtons()
{
    UIActionsScript* bar = playerManager->uiActions.get();
    if (!bar)
        return;
    // The voice button needs the user's support flag as well as the scene's setting; the cloud
    // button depends on the scene alone.
    if (PlayerInfoClass::agoraAISupport && sceneSettings->isAgoraRecordingSystemEnabled && bar->goAgoraRecordStart)
        bar->goAgoraRecordStart.SetActive(true);
    if (sceneSettings->isCloudRecordSystemEnabled && bar->goVudOzazuRecordStart)
        bar->goVudOzazuRecordStart.SetActive(true);
}

void PresentationManager::EndRecordingsOnLeave()
{
    if (slideSyncScript && slideSyncScript->voiceRecordingOn)
        stopAgoraRecording();
    UIActionsScript* bar = playerManager->uiActions.get();
    if (const Ref<CloudRecordController> cloud = playerManager->Object().Get<CloudRecordController>()) {
        if (cloud->IsRecording)
            cloud->HandleStartStopEduRecord();
    }
    // Tested only after both recordings have been dealt with, so a missing button bar does not
    // keep them running.
    if (!bar)
        return;
    for (const Button& button :
         {bar->goAgoraRecordStart, bar->goAgoraRecordEnd, bar->goVudOzazuRecordStart, bar->goVudOzazuRecordStop})
        if (button)
            button.SetActive(false);
}
