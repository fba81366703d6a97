#pragma once

#include "engine/scene/Component.h"

class Collider;
Q_MOC_INCLUDE("engine/physics/Collider.h")

/// A speaking area: a place with a voice channel of its own. While the local player stands in it the hub's flags say
/// so, and the hub moves the voice into the area's channel after a short dwell, and back out the same way. The area
/// takes its object's name as its channel's, and does nothing during the first seconds of the scene, while arrivals
/// are still being placed. Its colliders are switched on by the area itself and may each be left out.
class SpeakingAreas : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(Collider, voiceTrigger)
    SCENE_OPTIONAL_REF(Collider, voiceMeshTrigger)
    SCENE_OPTIONAL_REF(Collider, voiceCapsuleTrigger)

public:
    static constexpr float kArmSeconds = 3;
    QString speakingAreaName;

    Q_INVOKABLE void EnableVoiceTrigger();

protected:
    void OnStart() override;
    void OnTriggerEnter(GameObject other) override;
    void OnTriggerExit(GameObject other) override;
};
