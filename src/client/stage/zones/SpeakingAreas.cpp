/*
 * Writes the area's state into the local player's hub on entering and leaving. OnStart switches
 * the colliders off and arms them again after kArmSeconds. The announcer's hub is left untouched
 * both ways.
 */
#include "client/stage/zones/SpeakingAreas.h"

#include "client/stage/voice/AgoraManager.h"
#include "client/stage/zones/VoiceZone.h"
#include "client/world/player/PlayerManager.h"
#include "engine/physics/Collider.h"

void SpeakingAreas::OnStart()
{
    speakingAreaName = Object().Name();
    // A collider that is not set in the scene is null here and is skipped, as in
    // EnableVoiceTrigger.
    for (Collider* collider : {voiceTrigger.get(), voiceMeshTrigger.get(), voiceCapsuleTrigger.get()})
        if (collider)
            collider->SetEnabled(false);
    CallLater(kArmSeconds, &SpeakingAreas::EnableVoiceTrigger);
}

void SpeakingAreas::EnableVoiceTrigger()
{
    for (Collider* collider : {voiceTrigger.get(), voiceMeshTrigger.get(), voiceCapsuleTrigger.get()})
        if (collider)
            collider->SetEnabled(true);
}

void SpeakingAreas::OnTriggerEnter(GameObject other)
{
    PlayerManager* hub = LocalPlayerIn(other);
    if (!hub || hub->isAnnouncer == 1)
        return;
    // When the voice is already in a channel of this name, the hub's flags stay as they are.
    const AgoraManager* voice = AgoraManager::Find();
    if (voice && voice->channelName == speakingAreaName)
        return;
    hub->onSpeakingArea = true;
    hub->connectedPrivateChannel = false;
    hub->speakingAreaName = speakingAreaName;
}

void SpeakingAreas::OnTriggerExit(GameObject other)
{
    PlayerManager* hub = LocalPlayerIn(other);
    if (hub && hub->isAnnouncer != 1)
        hub->onSpeakingArea = false;
}
