#include "client/stage/voice/AgoraManager.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerInterestGroupController.h"
#include "client/world/player/PlayerManager.h"
#include "driver/Command.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

namespace {

/// The voice of this client's visit: the polled state, the channel, the own voice id and interest group, whether
/// the microphone is closed and carries voice, and for every other participant by user id its published voice id,
/// the volume this client plays it at, and whether it shows as speaking here.
Json VoiceState(const Json&)
{
    const AgoraManager* manager = AgoraManager::Find();
    const CustomAgoraEngine* app = manager ? manager->app.get() : nullptr;
    const VoiceClient* engine = app ? app->mRtcEngine.get() : nullptr;
    Json voice = {
        {"manager", manager != nullptr},
        {"state", manager ? int(manager->agoraState) : -1},
        {"connected", manager && manager->isConnectedToChannel},
        {"uid", PlayerInfoClass::agoraID},
        {"group", int(PlayerInfoClass::interestGroup)},
        {"talking", app && app->isTalking},
        {"engineMuted", engine && engine->LocalAudioMuted()},
    };
    Json players = Json::object();
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>(Inactive::Include)) {
        const NetworkView* view = hub->View();
        if (view && view->IsMine()) {
            voice["channel"] = hub->voiceChannelString;
            voice["muted"] = hub->micIsMuted;
            voice["speaking"] = hub->isSpeaking;
            continue;
        }
        const RoomPlayer owner = view ? view->Owner() : RoomPlayer();
        const std::optional<QString> uid = owner.Property("agoraID").Text();
        Json player = {
            {"channel", hub->voiceChannelString},
            {"speaking", hub->isSpeaking},
            {"shown", hub->Object().ActiveSelf()},
            {"agoraID", uid.value_or(QString())},
        };
        if (engine && uid)
            player["volume"] = engine->UserPlaybackSignalVolume(uid->toUInt());
        players[hub->Object().Name().toStdString()] = player;
    }
    voice["players"] = players;
    return voice;
}

/// Moves this client's visitor into the interest group {"group"}, as a moderator's own group setting does.
Json MoveToGroup(const Json& arguments)
{
    for (const Ref<PlayerInterestGroupController>& groups : FindComponents<PlayerInterestGroupController>()) {
        if (groups->View() && groups->View()->IsMine()) {
            groups->ChangePhotonInterestGroup(quint8(arguments.at("group").get<int>()));
            return int(PlayerInfoClass::interestGroup);
        }
    }
    throw std::runtime_error("no local player to move");
}

const Command commands[] = {{"voice", VoiceState}, {"interestGroup", MoveToGroup}};

} // namespace
