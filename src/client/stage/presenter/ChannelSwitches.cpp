#include "client/stage/presenter/PresentationManager.h"

#include "client/stage/voice/AgoraManager.h"
#include "client/world/player/PlayerManager.h"

// Every switch leaves the channel, waits for the voice to read disconnected and joins once. The voice manager runs
// the wait, so a later switch replaces one still waiting and only its join happens.

namespace {

/// Makes the hub apply the user's microphone state again once the voice is back.
void RecheckMic(PlayerManager& hub)
{
    hub.agoraConnected = false;
}

/// A listener heard in 3D stays muted in the audience.
void AudienceMute(PlayerManager& hub)
{
    if (hub.audio3dMeter == 1)
        hub.MuteEvent();
}

} // namespace

void PresentationManager::Switch(std::function<void(AgoraManager&, PlayerManager&)> join)
{
    AgoraManager* voice = AgoraManager::Find();
    if (!voice) {
        Log::Warning("The scene has no voice manager; the voice channel stays as it is");
        return;
    }
    voice->SwitchChannel([hub = playerManager, join = std::move(join)](AgoraManager& manager) {
        if (hub)
            join(manager, *hub);
    });
}

void PresentationManager::AgoraDisconnectForBeinAnnouncer()
{
    Switch([](AgoraManager& voice, PlayerManager& hub) {
        voice.onJoinButtonClicked2(true, false);
        hub.onAudianceMode = false;
        RecheckMic(hub);
    });
}

void PresentationManager::AgoraDisconnectForChangeAudiance()
{
    Switch([](AgoraManager& voice, PlayerManager& hub) {
        voice.onJoinButtonClicked2(false, true);
        AudienceMute(hub);
    });
}

void PresentationManager::AgoraDisconnectForAudiancePromise()
{
    Switch([](AgoraManager& voice, PlayerManager& hub) {
        voice.onJoinButtonClicked2(true, true);
        AudienceMute(hub);
    });
}

void PresentationManager::AgoraDisconnectForChangeStandBroadcaster()
{
    Switch([](AgoraManager& voice, PlayerManager& hub) {
        voice.onJoinButtonClicked2(false, false);
        RecheckMic(hub);
    });
}

void PresentationManager::AgoraDisconnectForChangeSpeakingArea()
{
    Switch([](AgoraManager& voice, PlayerManager& hub) {
        voice.onJoinSpeakingAreaForAudiance();
        RecheckMic(hub);
    });
}
