#pragma once

#include <QImage>
#include <QPointF>
#include <QVector2D>

/// The window's content. C++ measures it in pixels from the bottom left; Qt measures from the top left.
namespace Screen {

QVector2D Size();

QVector2D FromWindow(QPointF point);
QPointF ToWindow(QVector2D point);

/// What the window shows now, interface included.
QImage Capture();

} // namespace Screen
