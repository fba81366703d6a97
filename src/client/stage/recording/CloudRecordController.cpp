/*
 * Runs a voice recording on a relay through HTTP form posts, written as coroutines. A press
 * chooses start or stop by IsRecording: a start chains acquire and start, handing the first
 * reply's resource id to the second request, and a stop sends the stored ids and channel back.
 * IsRecording, the buttons and the stage flag change only after the relay has answered. Requests
 * go through Post, which leaves the HTTP status in lastStatus.
 */
#include "client/stage/recording/CloudRecordController.h"

#include "client/stage/slides/SlideSyncScript.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/player/PlayerManager.h"
#include "engine/device/Preferences.h"
#include "net/http/Http.h"

void CloudRecordController::OnStart()
{
    if (!playerManager)
        playerManager = Object().Get<PlayerManager>();
    if (ServerURL.isEmpty())
        ServerURL = ExampleGlobals::cloudRecordServerURL;
}

Task<std::optional<CloudRecordResponseModel>> CloudRecordController::Post(QString path,
                                                                          std::vector<std::pair<QString, QString>> form)
{
    const Reply reply = co_await Http::PostForm(ServerURL + path, form);
    // Stored ahead of the failure return, because StopRecording gets only an empty result and
    // needs the status to recognise a 404.
    lastStatus = reply.status;
    if (reply.Failed())
        Log::Warning("request error:" + reply.error);
    Log::Info("request responseCode:" + QString::number(reply.status));
    Log::Info("request responseText:" + reply.Text());
    if (reply.Failed())
        co_return std::nullopt;
    co_return CloudRecordResponseModel::From(reply.body);
}

void CloudRecordController::HandleStartStopEduRecord()
{
    if (busy)
        return;
    if (ServerURL.isEmpty()) {
        Log::Warning("No cloud-recording relay is set up; the recording stays as it is");
        return;
    }
    if (IsRecording) {
        Log::Warning("Stopping cloud recording....");
        StartRoutine(StopRecording());
    } else {
        Log::Warning("Starting cloud recording....");
        StartRoutine(StartRecording());
    }
}

Routine CloudRecordController::StartRecording()
{
    busy = true;
    // Copied before the first wait, so that acquire, start and the later stop name one channel
    // even if the player changes voice channel in between.
    const QString channel = playerManager->voiceChannelString;
    const std::optional<CloudRecordResponseModel> acquired = co_await Post("/acquire.php", {{"channel", channel}});
    if (acquired)
        Log::Info("AcquireResponse: " + acquired->Text());
    if (!acquired || acquired->resourceId.isEmpty()) {
        // Every way out has to release busy, or HandleStartStopEduRecord would ignore all later
        // presses.
        busy = false;
        co_return;
    }
    const std::optional<CloudRecordResponseModel> started =
        co_await Post("/start.php", {{"channel", channel}, {"resourceId", acquired->resourceId}});
    busy = false;
    if (started)
        Log::Info("StartResponse: " + started->Text());
    if (!started || started->resourceId.isEmpty() || started->sid.isEmpty())
        co_return;
    // The ids kept for the stop come from the start reply, not from the acquire reply.
    ResourceId = started->resourceId;
    SID = started->sid;
    recordingChannel = channel;
    Preferences::SetString(kResourceIdKey, ResourceId);
    Preferences::SetString(kSidKey, SID);
    ShowButtons(true);
    SetStageFlag(true);
    IsRecording = true;
}

Routine CloudRecordController::StopRecording()
{
    busy = true;
    const std::optional<CloudRecordResponseModel> stopped =
        co_await Post("/stop.php", {{"channel", recordingChannel}, {"resourceId", ResourceId}, {"sid", SID}});
    // An empty result with any status but 404 leaves IsRecording, the ids and the buttons alone,
    // so the next press tries the stop again. A 404 goes on to the cleanup.
    busy = false;
    // A relay that knows of no such recording is not recording it either.
    if (!stopped && lastStatus != kNotFound)
        co_return;
    if (stopped) {
        Log::Info("StopResponse: " + stopped->Text());
        Log::Info("serverResponse:" + stopped->serverResponse.Text());
    }
    Preferences::Remove(kResourceIdKey);
    Preferences::Remove(kSidKey);
    ShowButtons(false);
    SetStageFlag(false);
    IsRecording = false;
    recordingChannel.clear();
}

void CloudRecordController::HandleQueryButton()
{
    StartRoutine(Query());
}

// The answer goes to the log only; no ids, flags or buttons change.
Routine CloudRecordController::Query()
{
    const std::optional<CloudRecordResponseModel> answer =
        co_await Post("/query.php", {{"resourceId", ResourceId}, {"sid", SID}});
    if (answer)
        Log::Info("serverResponse:" + answer->serverResponse.Text());
}

// Only the two ids come back, which is what Query sends; IsRecording and recordingChannel are not
// stored.
void CloudRecordController::RestoreRecordState()
{
    ResourceId = Preferences::GetString(kResourceIdKey);
    SID = Preferences::GetString(kSidKey);
}

void CloudRecordController::ShowButtons(bool recording)
{
    UIActionsScript* bar = playerManager ? playerManager->uiActions.get() : nullptr;
    if (!bar)
        return;
    if (bar->goVudOzazuRecordStop)
        bar->goVudOzazuRecordStop.SetActive(recording);
    // After a stop the start button returns only for a player whose isAnnouncer is 1. The player
    // manager cannot be null here, since the bar was reached through it.
    if (bar->goVudOzazuRecordStart)
        bar->goVudOzazuRecordStart.SetActive(recording ? false : playerManager->isAnnouncer == 1);
}

void CloudRecordController::SetStageFlag(bool recording)
{
    // SlideSyncScript streams this flag while a presenter is on stage, which is how other clients
    // learn of the recording.
    if (playerManager && playerManager->slideSyncScript)
        playerManager->slideSyncScript->voiceRecordingOn = recording;
}
