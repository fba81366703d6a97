/*
 * Keeps the live control settings in static members and moves them to and from the preferences.
 * The button map starts as the defaults, and loading only overlays what was stored, so an action
 * without a stored key keeps its default. A query goes from the action through the map to a key
 * code, which KeyCode then checks against the input.
 */
#include "client/startup/settings/Constants.h"

#include "client/startup/settings/KeyCode.h"
#include "engine/device/Preferences.h"

#include <QMetaEnum>

QString InputValue::Name(ButtonType type)
{
    // The enumerator's spelling becomes the preference key, so renaming an action loses its stored
    // binding.
    return QMetaEnum::fromType<ButtonType>().valueToKey(int(type));
}

const std::vector<int>& Constants::AVAILABLE_KEYS = KeyCode::Available();

Constants::ButtonMap Constants::BUTTON_MAP = Constants::DefaultButtonMap();

Constants::ButtonMap Constants::DefaultButtonMap()
{
    using enum InputValue::ButtonType;
    return {
        {cameraVertical, KeyCode::None},
        {cameraHorizontal, KeyCode::None},
        {cameraZoomInput, KeyCode::None},
        {playerForward, KeyCode::W},
        {playerBackward, KeyCode::S},
        {playerLeftward, KeyCode::A},
        {playerRightward, KeyCode::D},
        {playerJump, KeyCode::Space},
        {playerFeather, KeyCode::LeftControl},
        {playerSprint, KeyCode::LeftShift},
        {fireSpell1, KeyCode::Mouse0},
        {fireSpell2, KeyCode::Mouse0 + 1},
        {fireSpell3, KeyCode::Q},
        {fireSpell4, KeyCode::E},
        {fireSpell5, KeyCode::R},
        {fireSpell6, KeyCode::F},
        {interact, KeyCode::T},
    };
}

void Constants::LoadSettings()
{
    const float sensitivity = Preferences::GetFloat(kCameraSensitivityKey, kUnset);
    if (sensitivity != kUnset)
        CAMERA_SENSITIVITY = sensitivity;
    const int invert = Preferences::GetInt(kInvertYKey, kUnset);
    if (invert != kUnset)
        INVERT_Y_DIRECTION = invert == 1;
    LoadButtonConfig();
}

void Constants::LoadButtonConfig()
{
    for (int i = 0; i < InputValue::kButtonTypeCount; ++i) {
        const auto action = InputValue::ButtonType(i);
        // A stored 0 is None and differs from the sentinel -1, so an action stored as unbound
        // stays unbound instead of falling back to its default.
        const int code = Preferences::GetInt(InputValue::Name(action), kUnset);
        if (code != kUnset)
            BUTTON_MAP[action] = code;
    }
}

void Constants::WriteButtonConfig()
{
    for (const auto& [action, code] : BUTTON_MAP)
        Preferences::SetInt(InputValue::Name(action), code);
}

int Constants::KeyOf(InputValue::ButtonType action)
{
    // Looking up with operator[] would insert a missing action, and the next WriteButtonConfig
    // would store it.
    const auto found = BUTTON_MAP.find(action);
    return found == BUTTON_MAP.end() ? int(KeyCode::None) : found->second;
}

bool Constants::Held(InputValue::ButtonType action)
{
    return KeyCode::Held(KeyOf(action));
}
