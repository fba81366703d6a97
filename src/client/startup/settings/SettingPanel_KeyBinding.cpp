/*
 * Edits the key bindings in a pending map, tempButtonMap, which this class copies into
 * Constants::BUTTON_MAP only in ApplyChanges. A row's click goes through AssignNewKey to the
 * WaitForKey routine, which sleeps until OnFrame has stored a key in newKey and cleared
 * waitForKeyInput. The routine then updates the map and redraws the rows. Escape or disabling the
 * tab stops the routine instead, so the map stays as it was.
 */
#include "client/startup/settings/SettingPanel_KeyBinding.h"

#include "client/startup/settings/KeyCode.h"
#include "engine/input/Input.h"

void ButtonConfigUnit::OnClick()
{
    keyText.SetText(kWaitText);
    if (buttonRemapController)
        buttonRemapController->AssignNewKey(*this);
}

void SettingPanel_KeyBinding::LoadSettings()
{
    Constants::LoadButtonConfig();
    // Replaces the whole pending map, so edits that were not applied are dropped.
    tempButtonMap = Constants::BUTTON_MAP;
    LoadButtonConfigUnit();
}

void SettingPanel_KeyBinding::LoadButtonConfigUnit()
{
    GatherRows();
    // A row without this link starts no capture when it is clicked.
    for (const Ref<ButtonConfigUnit>& unit : buttonConfigs)
        unit->buttonRemapController = this;
    UpdateUI();
}

void SettingPanel_KeyBinding::GatherRows()
{
    // Rows are gathered while the tab is hidden too (the menu loads and resets every tab at once), so a row counts
    // as long as nothing between it and the tab is hidden.
    const GameObject panel = Object();
    const auto shown = [&panel](GameObject object) {
        // Climbs from the row towards the panel and stops there, so the panel's own active state
        // is not tested.
        for (; object && object != panel; object = object.Parent())
            if (!object.ActiveSelf())
                return false;
        return true;
    };
    buttonConfigs.clear();
    for (const Ref<ButtonConfigUnit>& unit : panel.GetAllInChildren<ButtonConfigUnit>(Inactive::Include))
        if (shown(unit->Object()))
            buttonConfigs.push_back(unit);
}

void SettingPanel_KeyBinding::UpdateUI()
{
    GatherRows();
    for (const Ref<ButtonConfigUnit>& unit : buttonConfigs)
        ShowKey(*unit);
}

void SettingPanel_KeyBinding::ShowKey(ButtonConfigUnit& unit) const
{
    const auto found = tempButtonMap.find(unit.buttonType);
    // A row whose action is not in the map keeps its present texts.
    if (found == tempButtonMap.end())
        return;
    unit.buttonTypeText.SetText(InputValue::Name(unit.buttonType));
    unit.keyText.SetText(KeyCode::Name(found->second));
}

void SettingPanel_KeyBinding::ApplyChanges()
{
    // Merges entry by entry: an action that the pending map lacks keeps its binding.
    for (const auto& [action, code] : tempButtonMap)
        Constants::BUTTON_MAP[action] = code;
    Constants::WriteButtonConfig();
}

void SettingPanel_KeyBinding::SetDefault()
{
    // Changes the pending map only; ApplyChanges has to follow for the defaults to be stored.
    for (const auto& [action, code] : defaultButtonMap)
        tempButtonMap[action] = code;
    UpdateUI();
}

void SettingPanel_KeyBinding::AssignNewKey(ButtonConfigUnit& unit)
{
    if (waitForKeyInput)
        return;
    // A capture still in its first-frame wait has not set waitForKeyInput yet; stopping it here
    // keeps two routines from running at once.
    capture.Stop();
    currentChangingUnit = &unit;
    capture = StartRoutine(WaitForKey(unit.buttonType));
}

Routine SettingPanel_KeyBinding::WaitForKey(InputValue::ButtonType buttonType)
{
    // The press that started the capture is still in this frame's input: it must not become the key.
    co_await NextFrame();
    waitForKeyInput = true;
    co_await Until([this] { return !waitForKeyInput; });

    // The key is taken from every action before it is assigned, or the new binding would be
    // cleared too. If A holds code 5 and B is given 5, A ends with None and B with 5.
    for (auto& [action, code] : tempButtonMap)
        if (code == newKey)
            code = KeyCode::None;
    tempButtonMap[buttonType] = newKey;
    // Redraws all rows, because the one that lost its key has changed as well.
    for (const Ref<ButtonConfigUnit>& unit : buttonConfigs)
        if (unit)
            ShowKey(*unit);
    currentChangingUnit = nullptr;
}

namespace {

bool Bindable(int code)
{
    return std::ranges::find(Constants::AVAILABLE_KEYS, code) != Constants::AVAILABLE_KEYS.end();
}

} // namespace

void SettingPanel_KeyBinding::OnFrame()
{
    if (!waitForKeyInput)
        return;
    for (const Qt::Key key : Input::KeysDown()) {
        // Tested before Bindable, so Escape cancels even if the available keys include it.
        if (key == Qt::Key_Escape) {
            CancelCapture();
            return;
        }
        const std::optional<int> code = KeyCode::FromKey(key);
        if (code && Bindable(*code)) {
            newKey = *code;
            waitForKeyInput = false;
            return;
        }
    }
    // Both ends are included. Keyboard keys were looked at first, so they win over a mouse button
    // pressed in the same frame.
    for (int i = 0; i <= KeyCode::Mouse6 - KeyCode::Mouse0; ++i) {
        const int code = KeyCode::Mouse0 + i;
        if (KeyCode::Down(code) && Bindable(code)) {
            newKey = code;
            waitForKeyInput = false;
            return;
        }
    }
}

void SettingPanel_KeyBinding::CancelCapture()
{
    // Must come before waitForKeyInput is cleared: the routine waits for that flag to fall and
    // would otherwise bind whatever newKey last held.
    capture.Stop();
    if (currentChangingUnit)
        ShowKey(*currentChangingUnit);
    waitForKeyInput = false;
    currentChangingUnit = nullptr;
}

void SettingPanel_KeyBinding::OnDisable()
{
    // Stopped before the flag falls, for the same reason as in CancelCapture.
    StopAllRoutines();
    waitForKeyInput = false;
    // A row left saying "wait for key" would show a key that is not bound.
    if (currentChangingUnit)
        ShowKey(*currentChangingUnit);
    currentChangingUnit = nullptr;
}
