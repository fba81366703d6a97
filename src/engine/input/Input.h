#pragma once

#include <QVector2D>

#include <vector>

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    QVector2D position;
    QVector2D delta;
    QVector2D start;
};

/// Keyboard, mouse and touch as they stood when the frame began. "Down" and "up" hold for one frame, however short
/// the press was. Positions are pixels from the bottom left. Input is reported even when the interface used it too.
namespace Input {

bool Key(Qt::Key key);
bool KeyDown(Qt::Key key);
bool KeyUp(Qt::Key key);
/// The keys that went down in this frame.
std::vector<Qt::Key> KeysDown();

bool MouseButton(Qt::MouseButton button);
bool MouseButtonDown(Qt::MouseButton button);
bool MouseButtonUp(Qt::MouseButton button);
QVector2D MousePosition();
QVector2D MouseDelta();
/// Wheel notches in this frame; positive away from the user.
float Scroll();

/// The fingers on the screen, oldest first. The mouse, while its left button is held, is one of them.
const std::vector<Touch>& Touches();

/// Whether a text field has the keyboard.
bool Typing();

/// Whether a panel or control lies under this point.
bool OverInterface(QVector2D point);

} // namespace Input
