#pragma once

#include "engine/scene/Component.h"

/// A wall of a workshop that the presenter may not walk through while presenting: touching it asks the presenter to
/// stop presenting first. The presenter controller shows it only while its local participant presents.
class AnnouncerBlocker : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnCollisionEnter(GameObject other) override;
    void OnTriggerEnter(GameObject other) override { OnCollisionEnter(other); }
};
