#include "client/backend/APIManager.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/social/PlayerListScript.h"
#include "net/http/Http.h"

// The backend records the presenter's channel; the client only tells it which channel, and who took part. Its
// words come as JSON strings, so a reply is compared with the quoted word.

namespace {

QString Quoted(const char* word)
{
    return QString("\"%1\"").arg(word);
}

void Tell(const APIManager::FlagAction& action, bool value)
{
    if (action)
        action(value);
}

} // namespace

QString APIManager::ParticipantsText(const QStringList& participants)
{
    Json list = Json::array();
    for (const QString& id : participants)
        list.push_back(id.toStdString());
    return QString::fromStdString(list.dump());
}

QStringList APIManager::RecordingParticipants() const
{
    QStringList participants;
    const PlayerListScript* list =
        playerManager ? playerManager->Object().GetInChildren<PlayerListScript>(Inactive::Include).get() : nullptr;
    if (list) {
        for (const GameObject& player : list->playersInGame) {
            const Ref<PlayerManager> hub = player ? player.Get<PlayerManager>() : nullptr;
            if (hub && !hub->playerAccountID.isEmpty() && !participants.contains(hub->playerAccountID))
                participants << hub->playerAccountID;
        }
    }
    if (!PlayerInfoClass::id.isEmpty() && !participants.contains(PlayerInfoClass::id))
        participants << PlayerInfoClass::id;
    return participants;
}

QString APIManager::RecordingChannel(const QString& named) const
{
    if (!named.isEmpty())
        return named;
    return playerManager ? playerManager->voiceChannelString : QString();
}

Routine APIManager::IsAgoraVoiceRecording(FlagAction action, QString channel)
{
    channel = RecordingChannel(channel);
    const Reply reply = co_await Http::PostForm(portalURL + "agoracloudrecord/isRecording",
                                                {{"worldName", PlayerInfoClass::worldName},
                                                 {"sceneID", PlayerInfoClass::sceneUniqueID},
                                                 {"channelName", channel}},
                                                Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        co_return;
    }
    action(reply.Text() == Quoted("yes"));
}

Routine APIManager::AgoraStartVoiceRecording(QString choosenLanguage, FlagAction started)
{
    const Http::Fields form = {
        {"env", Environment()},
        {"worldName", PlayerInfoClass::worldName},
        {"sceneID", PlayerInfoClass::sceneUniqueID},
        {"channelName", RecordingChannel({})},
        {"choosenLang", choosenLanguage},
        {"participants", ParticipantsText(RecordingParticipants())},
    };
    co_await NextFrame();
    const Reply reply =
        co_await Http::PostForm(portalURL + "agoracloudrecord/startRecording", form, Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        Tell(started, false);
        co_return;
    }
    if (reply.Text() == Quoted("already-recording")) {
        Log::Info("Agora already recording.");
        Tell(started, false);
    } else if (reply.Text() == Quoted("invalid-parameters")) {
        Log::Info("Error happened");
        Tell(started, false);
    } else {
        Log::Info("Agora recording started.");
        Tell(started, true);
    }
}

Routine APIManager::UpdateAgoraRecordingParticipants(QStringList participantsList, QString channel)
{
    const Reply reply = co_await Http::PostForm(portalURL + "agoracloudrecord/updateParticipants",
                                                {{"env", Environment()},
                                                 {"worldName", PlayerInfoClass::worldName},
                                                 {"sceneID", PlayerInfoClass::sceneUniqueID},
                                                 {"channelName", RecordingChannel(channel)},
                                                 {"participants", ParticipantsText(participantsList)}},
                                                Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        co_return;
    }
    if (reply.Text() == "ok" || reply.Text() == Quoted("ok"))
        Log::Info("Agora recording participants list synced with the database!");
    else
        Log::Info("Agora recording participants list sync progress resulted with the error : " + reply.Text());
}

Routine APIManager::AgoraStopVoiceRecording(QStringList voiceRecordParticipantsList, QString channel,
                                            FlagAction stopped)
{
    QStringList participants = RecordingParticipants();
    for (const QString& id : voiceRecordParticipantsList)
        if (!participants.contains(id))
            participants << id;
    const Reply reply = co_await Http::PostForm(portalURL + "agoracloudrecord/stopRecording",
                                                {{"env", Environment()},
                                                 {"worldName", PlayerInfoClass::worldName},
                                                 {"sceneID", PlayerInfoClass::sceneUniqueID},
                                                 {"channelName", RecordingChannel(channel)},
                                                 {"participants", ParticipantsText(participants)}},
                                                Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        Tell(stopped, false);
        co_return;
    }
    if (reply.Text() == Quoted("no-record-found")) {
        Log::Info("No record found to stop.");
        Tell(stopped, false);
    } else if (reply.Text() == Quoted("invalid-parameters")) {
        Log::Info("Error happened");
        Tell(stopped, false);
    } else {
        Log::Info("Agora recording stopped.");
        Tell(stopped, true);
    }
    co_await NextFrame();
}
