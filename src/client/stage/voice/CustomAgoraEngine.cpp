/*
 * Wraps one `VoiceClient` and turns its signals into log lines, stored state and the two signals
 * the voice manager listens to. `loadEngine` creates the client, `join` connects the handlers and
 * enters a channel, and `unloadEngine` takes everything down again. The wrapper can outlive its
 * client, so the methods check `mRtcEngine` before they use it.
 */
#include "client/stage/voice/CustomAgoraEngine.h"

#include "client/stage/voice/VoiceRules.h"
#include "engine/core/Log.h"

CustomAgoraEngine::~CustomAgoraEngine()
{
    // Does nothing when the owner has already unloaded the engine.
    unloadEngine();
}

void CustomAgoraEngine::loadEngine(const QString& appId, const QUrl& address)
{
    Log::Info("initializeEngine");
    if (mRtcEngine) {
        Log::Info("Engine exists. Please unload it first!");
        return;
    }
    // No handler is connected yet: the client's events reach this object only from the first
    // `join` on.
    mRtcEngine = std::make_unique<VoiceClient>();
    mRtcEngine->LoadEngine({.address = address, .appId = appId});
}

void CustomAgoraEngine::join(const QString& channel, bool enableVideoOrNot)
{
    Log::Info("calling join (channel = " + channel + ")");
    if (!mRtcEngine)
        return;
    VoiceClient* engine = mRtcEngine.get();
    // Each join installs the handlers afresh; the voice manager adds its own join handler after these.
    disconnect(engine, nullptr, this, nullptr);
    // Without the disconnect above, a second join would connect each signal twice, and one warning
    // would be logged and passed on two times.
    connect(engine, &VoiceClient::joinChannelSuccess, this, &CustomAgoraEngine::onJoinChannelSuccess);
    connect(engine, &VoiceClient::userJoined, this, &CustomAgoraEngine::onUserJoined);
    connect(engine, &VoiceClient::userOffline, this, &CustomAgoraEngine::onUserOffline);
    connect(engine, &VoiceClient::leftChannel, this, &CustomAgoraEngine::OnLeaveChannelHandler);
    connect(engine, &VoiceClient::clientRoleChanged, this, &CustomAgoraEngine::onClientRoleChanged);
    connect(engine, &VoiceClient::audioVolumeIndication, this, &CustomAgoraEngine::OnVolumeChangedHandler);
    connect(engine, &VoiceClient::warning, this, &CustomAgoraEngine::HandleWarning);
    connect(engine, &VoiceClient::error, this, &CustomAgoraEngine::HandleError);
    // Volume reports feed `isTalking`, so they are turned on with each join, before the channel is
    // entered.
    engine->EnableAudioVolumeIndication(kVolumeIntervalMs, kVolumeSmoothing, true);
    engine->Join(channel, enableVideoOrNot);
}

void CustomAgoraEngine::leave()
{
    Log::Info("calling leave");
    // The handlers stay connected, so the event that confirms the leave is still logged.
    if (mRtcEngine)
        mRtcEngine->Leave();
}

void CustomAgoraEngine::unloadEngine()
{
    if (!mRtcEngine)
        return;
    Log::Info("calling unloadEngine");
    // Connections to this object are cut first, so events raised while the client shuts down do
    // not reach the handlers.
    mRtcEngine->disconnect(this);
    mRtcEngine->UnloadEngine();
    mRtcEngine.reset();
}

void CustomAgoraEngine::onJoinChannelSuccess(const QString& /*channelName*/, quint32 uid, int /*elapsed*/)
{
    Log::Info("JoinChannelSuccessHandler: uid = " + QString::number(uid));
    agoraConnectedToChannel = true;
    agorauid = QString::number(uid);
}

void CustomAgoraEngine::onUserJoined(quint32 uid, int elapsed)
{
    Log::Info(QString("onUserJoined: uid = %1 elapsed = %2").arg(uid).arg(elapsed));
}

void CustomAgoraEngine::onUserOffline(quint32 uid, Voice::OfflineReason reason)
{
    Log::Info(QString("onUserOffline: uid = %1 reason = %2").arg(uid).arg(Voice::Name(reason)));
}

void CustomAgoraEngine::OnLeaveChannelHandler()
{
    Log::Info("OnLeaveChannelDone!");
}

void CustomAgoraEngine::onClientRoleChanged(Voice::ClientRole oldrole, Voice::ClientRole newrole)
{
    Log::Info(QString("OLDROLE: ") + Voice::Name(oldrole));
    Log::Info(QString("NEWROLE: ") + Voice::Name(newrole));
}

void CustomAgoraEngine::OnVolumeChangedHandler(const std::vector<Voice::SpeakerLevel>& speakers, int /*totalVolume*/)
{
    std::vector<VoiceRules::Speaker> levels;
    levels.reserve(speakers.size());
    for (const Voice::SpeakerLevel& speaker : speakers)
        levels.push_back({speaker.uid, speaker.volume});
    // The previous flag goes into the rule together with the new levels. Reports come every 250
    // ms, so the value the manager reads each frame can be that old.
    isTalking = VoiceRules::TalkingAfter(isTalking, true, levels);
}

void CustomAgoraEngine::HandleWarning(int warning, const QString& msg)
{
    Log::Warning(QString("Warning code:%1 msg:%2").arg(warning).arg(msg));
    emit warningReported(warning);
}

void CustomAgoraEngine::HandleError(int error, const QString& msg)
{
    // Compares with the last code only: the sequence 5, 5, 7, 5 is reported as 5, 7, 5. As
    // `LastError` starts at 0, a first code of 0 is not reported.
    if (error == LastError)
        return;
    QString line = QString("Error code:%1 msg:%2").arg(error).arg(msg);
    if (error == Voice::InvalidAppId)
        line += kAppIdHint;
    Log::Error(line);
    if (MessageText) {
        const QString shown = MessageText.Text();
        MessageText.SetText(shown.isEmpty() ? line : shown + "\n" + line);
    }
    // Stored before the signal goes out, so a listener that sets off the same error again does not
    // cause a second report.
    LastError = error;
    emit errorReported(error);
}
