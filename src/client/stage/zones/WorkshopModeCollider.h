#pragma once

#include "engine/scene/Component.h"

/// The workshop area: listeners in it hear the presenter's channel in 2D and the ambient music stops. The switch is
/// immediate, without a dwell. The area's flag follows the presenter too, who otherwise keeps the own channel. The
/// scene controller switches the object on only in scenes with the workshop presentation mode.
class WorkshopModeCollider : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnTriggerEnter(GameObject other) override;
    void OnTriggerExit(GameObject other) override;
};
