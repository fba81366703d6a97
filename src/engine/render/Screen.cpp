#include "engine/render/Screen.h"

#include "engine/render/Viewport.h"

#include <QQuickWindow>

QVector2D Screen::Size()
{
    const QSizeF size = Viewport::Current().Window().size();
    return QVector2D(QPointF(size.width(), size.height()));
}

QVector2D Screen::FromWindow(QPointF point)
{
    return QVector2D(QPointF(point.x(), Size().y() - point.y()));
}

QPointF Screen::ToWindow(QVector2D point)
{
    return {point.x(), Size().y() - point.y()};
}

QImage Screen::Capture()
{
    return Viewport::Current().Window().grabWindow();
}
