#pragma once

#include <QColor>
#include <QVector4D>

/// The colours of a button in its five states. Channels are kept unclamped and only cut when they are shown.
struct ColorBlock {
    /// The states that follow from one colour; hovering shifts it by `hoverShift`.
    static ColorBlock From(const QColor& base, float hoverShift);
    static QVector4D Channels(const QColor& color);
    static QColor Shown(QVector4D channels);

    QVector4D normal;
    QVector4D highlighted;
    QVector4D pressed;
    QVector4D selected;
    QVector4D disabled;
};
