#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <vector>

/// The codes under which key bindings are kept. They are stored as they are, so their numbering is part of the
/// preference format: letters are their lower-case character codes, the mouse buttons start at 323.
namespace KeyCode {

enum Code : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Slash = 47,
    Alpha0 = 48,
    Alpha9 = 57,
    Semicolon = 59,
    Less = 60,
    Equals = 61,
    Greater = 62,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    Underscore = 95,
    A = 97,
    D = 100,
    E = 101,
    F = 102,
    Q = 113,
    R = 114,
    S = 115,
    T = 116,
    W = 119,
    Z = 122,
    Tilde = 126,
    Keypad0 = 256,
    Keypad9 = 265,
    F1 = 282,
    F12 = 293,
    CapsLock = 301,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Mouse0 = 323,
    Mouse6 = 329,
};

/// The keys that can be bound, in the order the settings offer them.
const std::vector<int>& Available();
bool IsAvailable(int code);

/// The key's shown name ("W", "Space", "Mouse0", "None"); a code without a name shows as its number.
QString Name(int code);

/// The code of a key that went down, or none for a key that has no code. The keyboard does not tell the left
/// modifier keys from the right ones, so Shift, Control and Alt read as the left ones; the keypad's digits arrive
/// as the keypad codes only when `keypad` is set.
std::optional<int> FromKey(Qt::Key key, bool keypad = false);
/// Mouse0 for the left button, Mouse1 the right, Mouse2 the middle, then the side buttons.
std::optional<int> FromMouseButton(Qt::MouseButton button);

/// Whether the key or button of a code is held in this frame, and whether it went down in it.
bool Held(int code);
bool Down(int code);

} // namespace KeyCode
