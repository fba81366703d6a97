#pragma once

#include "client/content/whiteboard/BoardSurface.h"
#include "engine/scene/Component.h"

#include <QColor>
#include <QPointer>
#include <QRectF>

/// One part of the board's shape that a fill colours: a rounded area in board units. Its colour eases toward the last
/// fill's colour.
class ShapePart : public Component, public BoardMark {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QRectF, area)
    SCENE_VALUE(float, cornerRadius, 0.3f)
    SCENE_VALUE(QColor, color, Qt::white)
    SCENE_VALUE(int, initialSortingOrder, 0)
    SCENE_VALUE(float, colorLerpSpeed, 8)

public:
    /// Colours closer than this (squared, per component from 0 to 1) count as the same.
    static constexpr double kSameColor = 1e-10;

    QColor targetColor = Qt::white;
    int sortingOrder = 0;

    static double Difference(const QColor& a, const QColor& b);
    bool Holds(QPointF point) const;

    void PaintMark(QPainter& painter) const override;
    bool MarkShown() const override { return true; }
    bool IsShapePart() const override { return true; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    QPointer<BoardSurface> surface;
};
