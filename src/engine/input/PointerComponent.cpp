/*
 * Listens to an interface item through an event filter and turns its pointer events into virtual
 * calls with screen positions. Attaching decides once whether presses are consumed; the filter
 * then stays silent while the component is inactive.
 */
#include "engine/input/PointerComponent.h"

#include "engine/render/Screen.h"

#include <QQuickItem>

void PointerComponent::OnAttached()
{
    auto* item = qobject_cast<QQuickItem*>(Object());
    if (!item)
        return;
    item->setAcceptHoverEvents(true);
    item->installEventFilter(this);
    // Qt Quick controls handle presses themselves, so consuming them here would stop the control
    // from working.
    consumesPresses = CatchesPresses() && !item->inherits("QQuickControl");
    if (consumesPresses)
        item->setAcceptedMouseButtons(Qt::AllButtons);
}

bool PointerComponent::eventFilter(QObject* watched, QEvent* event)
{
    if (!event->isSinglePointEvent() || !ActiveAndEnabled())
        return false;
    const auto& source = *static_cast<QSinglePointEvent*>(event);
    const auto& item = *static_cast<QQuickItem*>(watched);
    const PointerEvent pointer{Screen::FromWindow(item.mapToScene(source.position())), source.button()};

    // Press, move and release return from the lambda early and leave this true, even when their
    // handler throws; other events reach the line that clears it.
    bool press = true;
    Guarded(this, [&] {
        switch (event->type()) {
        case QEvent::MouseButtonPress: return OnPointerDown(pointer);
        case QEvent::MouseMove: return OnPointerDrag(pointer);
        case QEvent::MouseButtonRelease:
            OnPointerUp(pointer);
            if (item.contains(source.position()))
                OnPointerClick(pointer);
            return;
        case QEvent::HoverEnter: OnPointerEnter(pointer); break;
        case QEvent::HoverLeave: OnPointerExit(pointer); break;
        default: break;
        }
        press = false;
    });
    // Accepting the press makes the item the one that receives the moves and the release that
    // follow.
    if (press && consumesPresses)
        event->accept();
    return press && consumesPresses;
}
