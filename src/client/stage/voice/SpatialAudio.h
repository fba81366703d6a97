#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <QHash>

class AgoraManager;
class NetworkView;
class PlayerManager;
Q_MOC_INCLUDE("engine/animation/Curve.h")

/// How loud each other participant in the same voice channel is heard here, set on every frame by the local
/// player's copy: by distance through `curve` for participants heard in 3D, at full volume for those in 2D, and by
/// silent zone, which overrides both. Every copy on a player object registers itself under its participant so that
/// the local one can find the others; a participant whose player object is not here yet is not heard. Volumes stay
/// on the engine until changed, so one in another channel keeps the last volume set for it.
class SpatialAudio : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Nearer than this a voice in 3D is heard in full.
    SCENE_VALUE(float, minDistVoice, 1.0f)
    /// Farther than this a voice in 3D is not heard.
    SCENE_VALUE(float, maxDistVoice, 10.0f)
    /// From distance in metres to volume, 0 to 100, between the two bounds.
    SCENE_REF(Curve, curve)

public:
    /// Every started copy, by the actor of its participant.
    static inline QHash<int, SpatialAudio*> spatialAudioFromPlayers;

    Ref<NetworkView> PV;
    Ref<PlayerManager> playerManager;
    Ref<AgoraManager> agoraManager;
    /// The engine was seen ready; the work starts on the frame after.
    bool agoraAudioEffects = false;

    void SpatialAudioUpdate();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
};
