#pragma once

#include "client/startup/settings/Constants.h"
#include "client/startup/settings/SettingPanelBase.h"
#include "engine/ui/Widgets.h"

class SettingPanel_KeyBinding;

/// One row of the key-binding tab: an action, the name of its key, and a button that waits for a new key.
class ButtonConfigUnit : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(InputValue::ButtonType, buttonType, InputValue::ButtonType::cameraVertical)
    SCENE_OBJECT(Label, buttonTypeText)
    SCENE_OBJECT(Label, keyText)

public:
    static constexpr auto kWaitText = "wait for key";

    /// The panel that owns the row; it sets itself when it gathers its rows.
    Ref<SettingPanel_KeyBinding> buttonRemapController;

    Q_INVOKABLE void OnClick();
};

/// The key-binding tab. A row's button starts a capture: the next key or mouse button that can be bound becomes
/// the row's key, and any other action that had it is left with none. Escape ends a capture without binding.
/// A capture runs only while the tab is shown.
class SettingPanel_KeyBinding : public SettingPanelBase {
    Q_OBJECT
    QML_ELEMENT

public:
    std::vector<Ref<ButtonConfigUnit>> buttonConfigs;
    bool waitForKeyInput = false;
    Ref<ButtonConfigUnit> currentChangingUnit;
    RoutineHandle capture;
    int newKey = 0;

    /// The pending key map, shared by every copy of the tab.
    static inline Constants::ButtonMap tempButtonMap;
    static inline const Constants::ButtonMap defaultButtonMap = Constants::DefaultButtonMap();

    void LoadSettings() override;
    void ApplyChanges() override;
    void SetDefault() override;
    void UpdateUI() override;

    void AssignNewKey(ButtonConfigUnit& unit);
    Routine WaitForKey(InputValue::ButtonType buttonType);
    void LoadButtonConfigUnit();

private:
    void OnFrame() override;
    void OnDisable() override;
    void GatherRows();
    void ShowKey(ButtonConfigUnit& unit) const;
    void CancelCapture();
};
