/*
 * Translates between stored key codes, their names and Qt's keys and mouse buttons through one
 * table, built on first use. The order of that table carries meaning: its first 86 entries are the
 * bindable keys, and a search by Qt key takes the first match. Lookups by code go through a hash
 * that points into the table, so the table must not change once it is built.
 */
#include "client/startup/settings/KeyCode.h"

#include "engine/input/Input.h"

#include <QHash>

namespace {

struct Key {
    int code;
    QString name;
    Qt::Key key = Qt::Key_unknown;
    Qt::MouseButton button = Qt::NoButton;
};

// The index is the button's offset from Mouse0: the middle button, at index 2, has code 325.
constexpr Qt::MouseButton kMouseButtons[] = {Qt::LeftButton,    Qt::RightButton,  Qt::MiddleButton, Qt::BackButton,
                                             Qt::ForwardButton, Qt::ExtraButton3, Qt::ExtraButton4};

/// Every code with a name, in the order of the keys that can be bound; Escape and None come last.
const std::vector<Key>& Keys()
{
    static const std::vector<Key> keys = [] {
        std::vector<Key> all;
        for (int i = 0; i < 7; ++i)
            all.push_back({KeyCode::Mouse0 + i, QString("Mouse%1").arg(i), Qt::Key_unknown, kMouseButtons[i]});
        for (int i = 0; i < 26; ++i)
            all.push_back({KeyCode::A + i, QString(QChar('A' + i)), Qt::Key(Qt::Key_A + i)});
        const Key named[] = {
            {KeyCode::Tilde, "Tilde", Qt::Key_QuoteLeft},
            {KeyCode::Tab, "Tab", Qt::Key_Tab},
            {KeyCode::CapsLock, "CapsLock", Qt::Key_CapsLock},
            {KeyCode::LeftShift, "LeftShift", Qt::Key_Shift},
            {KeyCode::RightShift, "RightShift", Qt::Key_Shift},
            {KeyCode::LeftControl, "LeftControl", Qt::Key_Control},
            {KeyCode::RightControl, "RightControl", Qt::Key_Control},
            {KeyCode::LeftAlt, "LeftAlt", Qt::Key_Alt},
            {KeyCode::RightAlt, "RightAlt", Qt::Key_Alt},
            {KeyCode::Space, "Space", Qt::Key_Space},
            {KeyCode::Backspace, "Backspace", Qt::Key_Backspace},
            {KeyCode::Backslash, "Backslash", Qt::Key_Backslash},
        };
        all.insert(all.end(), std::begin(named), std::end(named));
        // Runs from 1 to 9 and then 0, because 10 % 10 is 0, so the settings offer the digits in
        // the order of the keyboard's top row.
        for (int i = 1; i <= 10; ++i) {
            const int digit = i % 10;
            all.push_back({KeyCode::Alpha0 + digit, QString("Alpha%1").arg(digit), Qt::Key(Qt::Key_0 + digit)});
        }
        // These entries share their Qt keys with the top-row digits and differ only in code and
        // name.
        for (int i = 1; i <= 10; ++i) {
            const int digit = i % 10;
            all.push_back({KeyCode::Keypad0 + digit, QString("Keypad%1").arg(digit), Qt::Key(Qt::Key_0 + digit)});
        }
        for (int i = 0; i < 12; ++i)
            all.push_back({KeyCode::F1 + i, QString("F%1").arg(i + 1), Qt::Key(Qt::Key_F1 + i)});
        const Key signs[] = {
            {KeyCode::Underscore, "Underscore", Qt::Key_Underscore},
            {KeyCode::Equals, "Equals", Qt::Key_Equal},
            {KeyCode::LeftBracket, "LeftBracket", Qt::Key_BracketLeft},
            {KeyCode::RightBracket, "RightBracket", Qt::Key_BracketRight},
            {KeyCode::Semicolon, "Semicolon", Qt::Key_Semicolon},
            {KeyCode::Quote, "Quote", Qt::Key_Apostrophe},
            {KeyCode::Less, "Less", Qt::Key_Less},
            {KeyCode::Greater, "Greater", Qt::Key_Greater},
            {KeyCode::Slash, "Slash", Qt::Key_Slash},
            {KeyCode::Escape, "Escape", Qt::Key_Escape},
            {KeyCode::None, "None"},
        };
        all.insert(all.end(), std::begin(signs), std::end(signs));
        return all;
    }();
    return keys;
}

// 7 mouse buttons, 26 letters, 12 named keys, 10 digits, 10 keypad digits, 12 function keys and 9
// signs make 86, which leaves out Escape and None. A new bindable key has to go before those two
// and raise this count.
constexpr size_t kAvailableCount = 86;

const Key* Find(int code)
{
    static const QHash<int, const Key*> byCode = [] {
        QHash<int, const Key*> map;
        for (const Key& key : Keys())
            map.insert(key.code, &key);
        return map;
    }();
    return byCode.value(code, nullptr);
}

} // namespace

const std::vector<int>& KeyCode::Available()
{
    static const std::vector<int> codes = [] {
        std::vector<int> list;
        for (size_t i = 0; i < kAvailableCount; ++i)
            list.push_back(Keys()[i].code);
        return list;
    }();
    return codes;
}

bool KeyCode::IsAvailable(int code)
{
    const auto& codes = Available();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

QString KeyCode::Name(int code)
{
    const Key* key = Find(code);
    return key ? key->name : QString::number(code);
}

std::optional<int> KeyCode::FromKey(Qt::Key key, bool keypad)
{
    // Digits are settled before the table search, which would stop at the Alpha entry and never
    // reach the keypad one. Key_7 gives 55, or 263 when `keypad` is set.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? Keypad0 : Alpha0) + (key - Qt::Key_0);
    // Shifted signs come in as their own keys; the tilde shares its key with the back quote.
    if (key == Qt::Key_AsciiTilde)
        return Tilde;
    // The first match wins: Key_Shift belongs to two entries and yields LeftShift, 304, because
    // that one is listed first.
    for (const Key& entry : Keys())
        if (entry.key == key)
            return entry.code;
    return std::nullopt;
}

std::optional<int> KeyCode::FromMouseButton(Qt::MouseButton button)
{
    for (int i = 0; i < 7; ++i)
        if (kMouseButtons[i] == button)
            return Mouse0 + i;
    return std::nullopt;
}

bool KeyCode::Held(int code)
{
    const Key* key = Find(code);
    // None has a table entry so that it can be shown by name, so finding an entry is not enough to
    // go on.
    if (!key || code == None)
        return false;
    if (key->button != Qt::NoButton)
        return Input::MouseButton(key->button);
    // LeftShift and RightShift both ask for Key_Shift, and Alpha5 and Keypad5 both ask for Key_5,
    // so the codes of such a pair get the same answer.
    return Input::Key(key->key);
}

bool KeyCode::Down(int code)
{
    const Key* key = Find(code);
    if (!key || code == None)
        return false;
    if (key->button != Qt::NoButton)
        return Input::MouseButtonDown(key->button);
    return Input::KeyDown(key->key);
}
