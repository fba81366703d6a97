#include "client/stage/recording/CloudRecordController.h"
#include "client/stage/slides/SlideSyncScript.h"
#include "client/stage/voice/AgoraManager.h"
#include "client/world/player/PlayerManager.h"
#include "driver/Command.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widgets.h"
#include "support/User.h"

namespace {

/// The local player's voice areas and the recordings as this client sees them.
Json Staff(const Json&)
{
    const PlayerManager* hub = PlayerManager::Local();
    const AgoraManager* voice = AgoraManager::Find();
    Json state = {
        {"channelName", voice ? voice->channelName.toStdString() : std::string()},
        {"switching", voice && voice->SwitchPending()},
    };
    if (hub) {
        state["onSpeakingArea"] = hub->onSpeakingArea;
        state["speakingAreaName"] = hub->speakingAreaName.toStdString();
        state["onSilentArea"] = hub->onSilentArea;
        state["onAllSilentMode"] = hub->onAllSilentMode;
        state["onAudianceMode"] = hub->onAudianceMode;
        state["channel"] = hub->voiceChannelString.toStdString();
        state["mutedByAdmin"] = hub->mutedByAdmin;
        state["audio3dMeter"] = hub->audio3dMeter;
        const Ref<CloudRecordController> cloud = hub->Object().Get<CloudRecordController>();
        state["cloudRecording"] = cloud && cloud->IsRecording;
    }
    const GameObject canvas = GameObject::Find(SlideSyncScript::kObjectName, Inactive::Include);
    const Ref<SlideSyncScript> stage = canvas ? canvas.Get<SlideSyncScript>() : nullptr;
    state["voiceRecordingOn"] = stage && stage->voiceRecordingOn;
    return state;
}

/// Picks option {"index"} of the drop-down at {"path"}, as choosing it in its open list does.
Json Choose(const Json& a)
{
    const GameObject found = User::Find(TextOf(a, "path"));
    if (!found)
        throw std::runtime_error("there is no drop-down " + a.value("path", std::string()));
    Dropdown(found).SetValue(a.at("index").get<int>());
    return Dropdown(found).Value();
}

const Command commands[] = {{"staff", Staff}, {"choose", Choose}};

} // namespace
