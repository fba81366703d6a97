#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

class SlideSyncScript;
Q_MOC_INCLUDE("client/stage/slides/SlideSyncScript.h")

/// Keeps the stage trigger's collider off while a presenter is on the stage, so that nobody else is asked, and hides
/// the sign that invites visitors meanwhile. The trigger object itself is hidden and shown by the presenter
/// controller.
class AnnouncerTriggerScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SlideSyncScript, slideSyncScript)
    /// What shows visitors where to step; may be null.
    SCENE_OPTIONAL_OBJECT(GameObject, marker)

public:
    /// The box collider on the same object, taken at start.
    Ref<BoxCollider> boxCollider;

private:
    void OnStart() override;
    void OnFrame() override;
};
