/*
 * Puts a stamp on the current board's surface while it is enabled, tells that surface when its
 * looks change, and draws it from a unit-sized path.
 */
#include "client/content/whiteboard/StampMark.h"

#include "client/content/whiteboard/GameManager.h"
#include "client/content/whiteboard/StampShapes.h"

#include <QPainter>

void StampMark::OnEnable()
{
    // With no current board the surface stays null, and Place still stores the looks but notifies
    // nothing.
    const Ref<GameManager> board = GameManager::Current();
    surface = board ? board->surface.data() : nullptr;
    if (surface)
        surface->Add(this);
}

void StampMark::OnDisable()
{
    if (surface)
        surface->Remove(this);
}

void StampMark::Place(QPointF at, float tilt, const QString& picture, const QColor& tint, int order)
{
    position = at;
    degrees = tilt;
    sprite = picture;
    color = tint;
    sortingOrder = order;
    if (surface)
        surface->Changed(this);
}

void StampMark::PaintMark(QPainter& painter) const
{
    painter.save();
    // The last transform acts first on the path: it is scaled, then tilted about its own centre,
    // then moved to its position.
    painter.translate(position);
    painter.rotate(degrees);
    painter.scale(size, size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(StampShapes::Path(sprite));
    painter.restore();
}
