/*
 * Paints one area and eases its colour toward targetColor. Setting targetColor is enough to start
 * a change, since OnFrame compares the two colours and tells the surface after each step.
 */
#include "client/content/whiteboard/ShapePart.h"

#include "client/content/whiteboard/GameManager.h"

#include <QPainter>

double ShapePart::Difference(const QColor& a, const QColor& b)
{
    const double r = a.redF() - b.redF(), g = a.greenF() - b.greenF(), bl = a.blueF() - b.blueF(),
                 al = a.alphaF() - b.alphaF();
    // The distance stays squared, so kSameColor of 1e-10 means 0.00001 apart.
    return r * r + g * g + bl * bl + al * al;
}

void ShapePart::OnCreate()
{
    // Without this the part would start easing toward the default white.
    targetColor = color;
    sortingOrder = initialSortingOrder;
}

void ShapePart::OnEnable()
{
    const Ref<GameManager> board = GameManager::Current();
    surface = board ? board->surface.data() : nullptr;
    if (surface)
        surface->Add(this);
}

void ShapePart::OnDisable()
{
    if (surface)
        surface->Remove(this);
}

bool ShapePart::Holds(QPointF point) const
{
    return area.contains(point);
}

void ShapePart::OnFrame()
{
    if (Difference(color, targetColor) < kSameColor)
        return;
    // At speed 8 a frame of 0.016 s covers 0.128 of the rest; the cap keeps a long frame from
    // overshooting.
    const float share = qMin(1.0f, colorLerpSpeed * Time::Delta());
    const auto ease = [share](float from, float to) { return from + (to - from) * share; };
    color = QColor::fromRgbF(ease(color.redF(), targetColor.redF()), ease(color.greenF(), targetColor.greenF()),
                             ease(color.blueF(), targetColor.blueF()), ease(color.alphaF(), targetColor.alphaF()));
    // Each step covers only a share of the rest, so this snap ends the easing.
    if (Difference(color, targetColor) < 1e-6)
        color = targetColor;
    if (surface)
        surface->Changed(this);
}

void ShapePart::PaintMark(QPainter& painter) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(area, cornerRadius, cornerRadius);
}
