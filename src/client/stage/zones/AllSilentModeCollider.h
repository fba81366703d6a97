#pragma once

#include "engine/scene/Component.h"

/// The all-silent zone: whoever stands in it listens to the presenter only. It sets the hub's flag as the local
/// player comes and goes; the hub moves the voice after a short dwell. A presenter passing through changes nothing.
/// The scene controller switches its object on only in scenes with the all-silent mode.
class AllSilentModeCollider : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnTriggerEnter(GameObject other) override;
    void OnTriggerExit(GameObject other) override;
};
