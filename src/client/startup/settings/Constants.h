#pragma once

#include "client/startup/settings/InputValue.h"

#include <map>
#include <vector>

/// The player's control settings for the whole process: the camera sensitivity, the vertical inversion of the
/// mouse look and the key of each input action. The settings menu edits and stores them; the movement and the look
/// read them every frame. `LoadSettings` brings the stored ones back, and runs when the program starts.
struct Constants {
    using ButtonMap = std::map<InputValue::ButtonType, int>;

    static constexpr auto kCameraSensitivityKey = "CameraSensitivity";
    static constexpr auto kInvertYKey = "InvertYDirection";
    /// What a missing preference reads as.
    static constexpr int kUnset = -1;

    static inline float CAMERA_SENSITIVITY = 1;
    static inline bool INVERT_Y_DIRECTION = false;
    static ButtonMap BUTTON_MAP;
    /// The key codes that can be bound, in the order the settings offer them.
    static const std::vector<int>& AVAILABLE_KEYS;

    static ButtonMap DefaultButtonMap();

    /// The stored sensitivity and inversion, where stored, then the stored key bindings.
    static void LoadSettings();
    /// Each action's stored key code, where one is stored, replaces its key; the others keep theirs.
    static void LoadButtonConfig();
    static void WriteButtonConfig();

    /// The key bound to an action, None when it has none.
    static int KeyOf(InputValue::ButtonType action);
    /// Whether the action's key is held in this frame; an unbound action never is.
    static bool Held(InputValue::ButtonType action);
};
