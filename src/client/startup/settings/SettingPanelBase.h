#pragma once

#include "engine/scene/Component.h"

/// One tab of the settings menu. It holds pending values that its controls edit; only `ApplyChanges` makes them
/// current and stores them.
class SettingPanelBase : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a panel of the settings menu")

public:
    /// Reads the current values into the pending ones, then shows them.
    virtual void LoadSettings() { }
    /// Makes the pending values current and stores them.
    virtual void ApplyChanges() { }
    /// Sets the pending values to the defaults and shows them; nothing is stored.
    virtual void SetDefault() { }
    /// Shows the pending values in the controls.
    virtual void UpdateUI() { }
};

/// The audio tab: what it offers is in its template, and it keeps no pending values of its own.
class SettingPanel_Audio : public SettingPanelBase {
    Q_OBJECT
    QML_ELEMENT
};
