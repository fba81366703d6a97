#pragma once

#include "engine/scene/Component.h"

struct PointerEvent {
    /// Pixels from the bottom left of the screen.
    QVector2D position;
    Qt::MouseButton button = Qt::NoButton;
};

/// A component on an interface item that hears about the pointer. The item keeps working as before.
class PointerComponent : public Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    /// Whether a plain item, which would let presses through, should catch them for this component.
    virtual bool CatchesPresses() const { return false; }

    virtual void OnPointerEnter(const PointerEvent&) { }
    virtual void OnPointerExit(const PointerEvent&) { }
    virtual void OnPointerDown(const PointerEvent&) { }
    virtual void OnPointerDrag(const PointerEvent&) { }
    virtual void OnPointerUp(const PointerEvent&) { }
    /// Pressed and released on the item.
    virtual void OnPointerClick(const PointerEvent&) { }

private:
    void OnAttached() final;
    bool eventFilter(QObject* watched, QEvent* event) final;

    bool consumesPresses = false;
};
