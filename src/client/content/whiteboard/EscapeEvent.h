#pragma once

#include "engine/scene/Component.h"

/// Raises `escapeEvent` when the Escape key goes down or `OnEscapeClick` is called, while its object is active.
class EscapeEvent : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnEscapeClick() { emit escapeEvent(); }

signals:
    void escapeEvent();

private:
    void OnFrame() override;
};
