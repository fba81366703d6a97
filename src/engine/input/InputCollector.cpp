/*
 * Collects window events into one state while the program reads another. Each frame start copies
 * the collected state to the readable one, then clears what holds for a single frame and keeps
 * what is still held. Mouse and touch share one path for fingers, and losing focus or a cancelled
 * touch releases everything, since the real releases may not arrive.
 */
#include "engine/input/InputCollector.h"

#include "engine/render/Screen.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Stands for the mouse among the touch ids.
constexpr int kMouseFinger = -1;
constexpr float kWheelNotch = 120;

} // namespace

void InputCollector::Switches::Set(int code, bool on)
{
    // A repeated press or an unmatched release changes nothing, so each entry in down or up marks
    // a real change.
    if (held.contains(code) == on)
        return;
    (on ? down : up).insert(code);
    if (on)
        held.insert(code);
    else
        held.remove(code);
}

InputCollector::InputCollector(QQuickWindow& window) : window(window)
{
    window.installEventFilter(this);
}

void InputCollector::BeginFrame()
{
    // Must come before the copy, which overwrites the previous frame's position.
    gathering.mouseDelta = gathering.mousePosition - frame.mousePosition;
    frame = gathering;

    // Keeps the held set and empties down and up.
    for (Switches* switches : {&gathering.keys, &gathering.buttons})
        *switches = {switches->held};
    gathering.scroll = 0;
    std::erase_if(gathering.touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : gathering.touches) {
        // A tap that starts and ends before frame 5 is shown as Began in frame 5, marked Ended
        // here, shown as Ended in frame 6 and then erased.
        touch.phase = tapped.remove(touch.id) ? Touch::Phase::Ended : Touch::Phase::Stationary;
        touch.delta = {};
    }
}

bool InputCollector::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: OnKey(*static_cast<QKeyEvent*>(event)); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: OnMouse(*static_cast<QMouseEvent*>(event)); break;
    case QEvent::Wheel:
        gathering.scroll += static_cast<float>(static_cast<QWheelEvent*>(event)->angleDelta().y()) / kWheelNotch;
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points())
            OnFinger(point.id(), Screen::FromWindow(point.position()), point.state() == QEventPoint::Pressed,
                     point.state() == QEventPoint::Released);
        break;
    case QEvent::TouchCancel:
    case QEvent::FocusOut: ReleaseEverything(); break;
    default: break;
    }
    // Events are only observed; the window still handles each of them.
    return false;
}

void InputCollector::OnKey(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return;
    const bool pressed = event.type() == QEvent::KeyPress;
    int key = event.key() == Qt::Key_Backtab ? Qt::Key_Tab : event.key();
    // If 1 is pressed with Shift it may be called "!"; when Shift is let go first, the release is
    // called "1". The remembered name makes it release "!", which would otherwise stay held.
    if (const quint32 scanCode = event.nativeScanCode(); scanCode && pressed)
        keyOfScanCode[scanCode] = key;
    else if (scanCode)
        key = keyOfScanCode.value(scanCode, key);
    gathering.keys.Set(key, pressed);
}

void InputCollector::OnMouse(const QMouseEvent& event)
{
    const bool pressed = event.type() == QEvent::MouseButtonPress;
    const bool released = event.type() == QEvent::MouseButtonRelease;
    gathering.mousePosition = Screen::FromWindow(event.position());
    if (pressed || released)
        gathering.buttons.Set(event.button(), pressed);

    // Mouse events made from a touch screen are skipped here because the finger is already
    // followed through its touch events.
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen) {
        const bool left = event.button() == Qt::LeftButton;
        OnFinger(kMouseFinger, gathering.mousePosition, pressed && left, released && left);
    }
    // A press beside the controls takes the keyboard back from a text field.
    if (pressed && window.activeFocusItem() && !Input::OverInterface(gathering.mousePosition))
        window.activeFocusItem()->setFocus(false);
}

void InputCollector::OnFinger(int id, QVector2D position, bool pressed, bool released)
{
    // An ended touch waits for the next frame start, so a new press with the same id gets its own
    // entry.
    const auto touch = std::ranges::find_if(
        gathering.touches, [&](const Touch& other) { return other.id == id && other.phase != Touch::Phase::Ended; });
    if (touch == gathering.touches.end()) {
        // Movement without a press, such as the mouse hovering, starts no touch.
        if (pressed)
            gathering.touches.push_back({id, Touch::Phase::Began, position, {}, position});
        return;
    }
    touch->delta += position - touch->position;
    touch->position = position;
    // A finger that lifts and returns within one frame carries on as the same touch.
    if (pressed)
        tapped.remove(id);
    else if (released && touch->phase == Touch::Phase::Began)
        tapped.insert(id);
    else if (released)
        touch->phase = Touch::Phase::Ended;
    else if (touch->phase == Touch::Phase::Stationary && !touch->delta.isNull())
        touch->phase = Touch::Phase::Moved;
}

void InputCollector::ReleaseEverything()
{
    // Added to the up set rather than assigned, so releases already gathered for this frame are
    // kept.
    for (Switches* switches : {&gathering.keys, &gathering.buttons})
        switches->up += std::exchange(switches->held, {});
    for (const Touch& touch : gathering.touches)
        OnFinger(touch.id, touch.position, false, true);
}
