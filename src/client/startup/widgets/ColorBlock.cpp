/*
 * Derives a button's state colours by adding to channel vectors, and clamps them to 0..1 only when
 * Shown turns them into a QColor.
 */
#include "client/startup/widgets/ColorBlock.h"

#include <algorithm>

ColorBlock ColorBlock::From(const QColor& base, float hoverShift)
{
    constexpr QVector4D kGrey(1, 1, 1, 0);
    constexpr QVector4D kAlpha(0, 0, 0, 1);
    const QVector4D color = Channels(base);
    // Follows the field order, from normal to disabled. A red of 0.1 becomes -0.1 when pressed and
    // is shown as 0; an alpha of 1 becomes 0.5 when disabled.
    return {color, color + hoverShift * kGrey, color - 0.2f * kGrey, color, color - 0.5f * kAlpha};
}

QVector4D ColorBlock::Channels(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

QColor ColorBlock::Shown(QVector4D channels)
{
    const auto cut = [&](int index) { return std::clamp(channels[index], 0.0f, 1.0f); };
    return QColor::fromRgbF(cut(0), cut(1), cut(2), cut(3));
}
