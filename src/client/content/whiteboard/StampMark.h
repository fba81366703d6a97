#pragma once

#include "client/content/whiteboard/BoardSurface.h"
#include "engine/scene/Component.h"

#include <QColor>
#include <QPointer>

/// A stamp on the board: one of the stamp pictures, placed, tilted and coloured. Stamps stay on the client that
/// made them.
class StampMark : public Component, public BoardMark {
    Q_OBJECT
    QML_ELEMENT
    /// Board units across.
    SCENE_VALUE(float, size, 0.9f)

public:
    QString sprite;
    QColor color = Qt::black;
    QPointF position;
    float degrees = 0;
    int sortingOrder = 0;

    /// Shows the stamp with these looks.
    void Place(QPointF at, float tilt, const QString& picture, const QColor& tint, int order);

    void PaintMark(QPainter& painter) const override;
    bool MarkShown() const override { return !sprite.isEmpty(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<BoardSurface> surface;
};
