/*
 * Answers questions about input from the picture the collector froze at the start of the frame, so
 * callers within one frame agree. Keyboard focus and the hit test against the interface are
 * different: they look at the live window items when called.
 */
#include "engine/input/Input.h"

#include "engine/input/InputCollector.h"
#include "engine/render/Screen.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

const InputCollector::State& Frame()
{
    return InputCollector::Current().frame;
}

bool TakesPresses(const QQuickItem& item, QPointF point)
{
    const bool inside = item.contains(item.mapFromScene(point));
    // A clipping item hides whatever its children draw outside it, so its subtree can be skipped.
    // Without clipping a child may reach beyond its parent, and the search goes on even when the
    // point is outside.
    if (!item.isVisible() || (item.clip() && !inside))
        return false;
    // A text accepts presses only to look for links.
    if (inside && item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText"))
        return true;
    return std::ranges::any_of(item.childItems(), [&](const QQuickItem* child) { return TakesPresses(*child, point); });
}

} // namespace

bool Input::Key(Qt::Key key)
{
    // A key pressed and released between two frames is no longer held, but it still counts as
    // pressed for the frame that reports it.
    return Frame().keys.held.contains(key) || KeyDown(key);
}

bool Input::KeyDown(Qt::Key key)
{
    return Frame().keys.down.contains(key);
}

bool Input::KeyUp(Qt::Key key)
{
    return Frame().keys.up.contains(key);
}

std::vector<Qt::Key> Input::KeysDown()
{
    std::vector<Qt::Key> keys;
    for (const int key : Frame().keys.down)
        keys.push_back(static_cast<Qt::Key>(key));
    return keys;
}

bool Input::MouseButton(Qt::MouseButton button)
{
    return Frame().buttons.held.contains(button) || MouseButtonDown(button);
}

bool Input::MouseButtonDown(Qt::MouseButton button)
{
    return Frame().buttons.down.contains(button);
}

bool Input::MouseButtonUp(Qt::MouseButton button)
{
    return Frame().buttons.up.contains(button);
}

QVector2D Input::MousePosition()
{
    return Frame().mousePosition;
}

QVector2D Input::MouseDelta()
{
    return Frame().mouseDelta;
}

float Input::Scroll()
{
    return Frame().scroll;
}

const std::vector<Touch>& Input::Touches()
{
    // The list behind this reference is overwritten when the next frame begins, so copy what must
    // last longer.
    return Frame().touches;
}

bool Input::Typing()
{
    const QQuickItem* focus = InputCollector::Current().window.activeFocusItem();
    return focus && focus->isVisible() && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool Input::OverInterface(QVector2D point)
{
    // The search starts below each layer, so a layer covering the whole window does not count as
    // interface by itself.
    for (const QQuickItem* layer : InputCollector::Current().window.contentItem()->childItems()) {
        const auto takes = [&](const QQuickItem* item) { return TakesPresses(*item, Screen::ToWindow(point)); };
        if (std::ranges::any_of(layer->childItems(), takes))
            return true;
    }
    return false;
}
