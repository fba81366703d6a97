#include "client/stage/presenter/PresentationManager.h"
#include "client/stage/recording/CloudRecordController.h"
#include "client/stage/voice/AgoraManager.h"
#include "client/stage/zones/SilentZoneTrigger.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "engine/media/AudioSource.h"

// The local hub turns the area flags that the voice zones set into channel switches. Each side of an area's edge must
// hold for a dwell before the voice moves, so that walking along an edge does not make the channel flicker, and each
// crossing switches once.

void PlayerManager::UpdateVoiceAreas()
{
    if (!sceneSettings)
        return;
    const bool speakingAreas = sceneSettings->isSpeakingAreaSystemEnabled;
    const bool allSilent = sceneSettings->isAllSilentModeEnabled;
    if (!speakingAreas && !allSilent)
        return;
    const bool inside = (speakingAreas && onSpeakingArea) || (allSilent && onAllSilentMode);
    if (inside) {
        speakingAreaTimer += Time::Delta();
        generalAreaTimer = 0;
    } else {
        speakingAreaTimer = 0;
        generalAreaTimer += Time::Delta();
    }

    if (inside && speakingAreaTimer >= kAreaDwellSeconds && !connectedPrivateChannel) {
        connectedPrivateChannel = true;
        connectedGeneralChannel = false;
        if (speakingAreas && onSpeakingArea) {
            AgoraJoinSpeakingAreaPhase1();
        } else {
            // The listener goes to the audience side of the presenter's channel, without the music.
            if (agoraManager)
                agoraManager->SwitchChannel([hub = Ref<PlayerManager>(this)](AgoraManager& voice) {
                    voice.onJoinButtonClicked2(false, true);
                    if (hub && hub->audio3dMeter == 1)
                        hub->MuteEvent();
                });
            audio3dMeter = 1;
            onAudianceMode = true;
            SetAmbientMusicVolume(0);
        }
    } else if (!inside && generalAreaTimer >= kAreaDwellSeconds && !connectedGeneralChannel) {
        connectedPrivateChannel = false;
        connectedGeneralChannel = true;
        if (speakingAreas) {
            AgoraJoinGeneralAreaPhase1();
        } else {
            if (agoraManager)
                agoraManager->SwitchChannel([hub = Ref<PlayerManager>(this)](AgoraManager& voice) {
                    voice.onJoinButtonClicked2(false, false);
                    if (hub)
                        hub->AgoraCheckMicStatus();
                });
            onAudianceMode = false;
            audio3dMeter = 1;
            if (presentationManager)
                presentationManager->speakPermission = false;
            SetAmbientMusicVolume(1);
        }
    }
}

void PlayerManager::AgoraJoinSpeakingAreaPhase1()
{
    if (!agoraManager)
        return;
    agoraManager->SwitchChannel([hub = Ref<PlayerManager>(this)](AgoraManager& voice) {
        if (!hub)
            return;
        voice.onJoinSpeakingArea(hub->speakingAreaName);
        hub->AgoraCheckMicStatus();
    });
}

void PlayerManager::AgoraJoinGeneralAreaPhase1()
{
    if (!agoraManager)
        return;
    agoraManager->SwitchChannel([hub = Ref<PlayerManager>(this)](AgoraManager& voice) {
        voice.onJoinButtonClicked2(false, false);
        if (hub)
            hub->AgoraCheckMicStatus();
    });
}

void PlayerManager::SetAmbientMusicVolume(float volume)
{
    if (uiActions && uiActions->backgroundMusicSource)
        uiActions->backgroundMusicSource->volume = volume;
}

void PlayerManager::VoiceZoneEnter(GameObject other)
{
    if (!IsLocal() || other.Tag() != SilentZoneTrigger::kTag)
        return;
    if (const Ref<SilentZoneTrigger> zone = other.Get<SilentZoneTrigger>())
        onSilentArea = zone->silentZoneIndex;
}

void PlayerManager::VoiceZoneExit(GameObject other)
{
    if (other.Tag() == SilentZoneTrigger::kTag)
        onSilentArea = 0;
}

void PlayerManager::AddCloudRecorder()
{
    if (sceneSettings && sceneSettings->isCloudRecordSystemEnabled)
        Object().GetOrAdd<CloudRecordController>()->playerManager = this;
}
