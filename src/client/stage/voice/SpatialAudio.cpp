/*
 * The local player's copy walks the room's players, finds each one's copy through the shared table
 * and sets that voice's playback volume on the engine. OnStart enters a copy in the table and
 * OnDestroy takes it out, so it can be looked up only between the two. The table goes by actor
 * number, while the engine goes by the numeric voice id in the player's properties.
 */
#include "client/stage/voice/SpatialAudio.h"

#include "client/stage/voice/AgoraManager.h"
#include "client/stage/voice/VoiceRules.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

void SpatialAudio::OnStart()
{
    PV = Object().Get<NetworkView>();
    playerManager = Object().Get<PlayerManager>();
    if (!PV || !playerManager) {
        Log::Error(Object().Name() + " has spatial audio but no network view or hub");
        Remove();
        return;
    }
    const SceneSettings* settings = playerManager->sceneSettings;
    // Leaving before the insert below keeps a copy out of the table in scenes that use another
    // voice system.
    if (!settings || settings->voiceSystem != SceneSettings::VOICE_SYSTEM::AGORA) {
        Remove();
        return;
    }
    spatialAudioFromPlayers.insert(PV->OwnerActor(), this);
}

void SpatialAudio::OnDestroy()
{
    // Matches by copy, not by actor: insert replaces an entry with the same actor, and an older
    // copy must not take out its successor's.
    spatialAudioFromPlayers.removeIf([this](const auto& entry) { return entry.value() == this; });
}

void SpatialAudio::OnFrame()
{
    if (!playerManager || !playerManager->agoraManager || !playerManager->agoraManager->app)
        return;
    agoraManager = playerManager->agoraManager;
    SpatialAudioUpdate();
}

void SpatialAudio::SpatialAudioUpdate()
{
    VoiceClient* engine = agoraManager->app->mRtcEngine.get();
    // The first frame that sees an engine only sets the flag. The flag stays set if the engine
    // goes away later, so the engine is tested again below.
    if (!agoraAudioEffects) {
        agoraAudioEffects = engine != nullptr;
        return;
    }
    if (!engine || !PV || !PV->IsMine())
        return;

    const PlayerManager& me = *playerManager;
    const QVector3D here = Object().Position();
    for (const RoomPlayer& player : Network::Client().Players()) {
        if (player.isLocal)
            continue;
        const Value agoraID = player.Property("agoraID");
        if (agoraID.IsNull())
            continue;
        // A voice id that is not a number names nobody this client can hear.
        bool readable = false;
        const quint32 uid = agoraID.Text().value_or(QString()).toUInt(&readable);
        if (!readable)
            continue;

        // An actor without an entry gives null, and the voice is then muted rather than left at
        // the engine's earlier volume.
        const SpatialAudio* other = spatialAudioFromPlayers.value(player.actor);
        if (!other || !other->playerManager) {
            engine->AdjustUserPlaybackSignalVolume(uid, 0);
            continue;
        }
        const PlayerManager& them = *other->playerManager;
        if (them.voiceChannelString != me.voiceChannelString)
            continue;
        const double distance = here.distanceToPoint(other->Object().Position());
        // With the default bounds of 1 and 10, a distance of 0.5 gives 100, 12 gives 0, and 4
        // gives the curve's value at 4.
        const double byDistance = VoiceRules::DistanceVolume(distance, minDistVoice, maxDistVoice, *curve);
        engine->AdjustUserPlaybackSignalVolume(
            uid, VoiceRules::SpatialVolume(me.onSilentArea, them.onSilentArea, them.audio3dMeter, byDistance));
    }
}
