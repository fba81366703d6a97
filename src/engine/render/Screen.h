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

/// How the window fills the display, numbered as stored.
enum FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

FullScreenMode CurrentMode();
/// Resizes the window at once and shows it in `mode`; a full-screen mode fills the display whatever the size. The
/// choice is kept and comes back with `RestoreResolution` at the next start.
void SetResolution(int width, int height, FullScreenMode mode);
/// Puts the window on the stored display, at the stored size and mode; without stored ones it stays as it is.
void RestoreResolution();

/// The preference under which the chosen display is kept; read only when the program starts.
constexpr auto kDisplayKey = "Screen/Display";
int DisplayCount();

} // namespace Screen
