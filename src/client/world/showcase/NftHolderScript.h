#pragma once

#include "engine/scene/Component.h"

/// Marks a showcase area: while the local player stands in its trigger, the hub shows the buy button.
class NftHolderScript : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnTriggerEnter(GameObject other) override { Mark(other, true); }
    void OnTriggerExit(GameObject other) override { Mark(other, false); }
    void Mark(GameObject other, bool inside);
};
