/*
 * Measures, captures and resizes the current viewport's window, and converts between its two
 * vertical directions. A chosen size and mode are written to the preferences before they are
 * applied, and the restore step reads them back through the same display function.
 */
#include "engine/render/Screen.h"

#include "engine/device/Preferences.h"
#include "engine/render/Viewport.h"

#include <QGuiApplication>
#include <QScreen>

#include <QQuickWindow>

QVector2D Screen::Size()
{
    const QSizeF size = Viewport::Current().Window().size();
    return QVector2D(QPointF(size.width(), size.height()));
}

QVector2D Screen::FromWindow(QPointF point)
{
    // In a window 720 high, a point at y 20 from the top comes out at 700; `ToWindow` is the same
    // flip.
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

namespace {

constexpr auto kWidthKey = "Screen/Width";
constexpr auto kHeightKey = "Screen/Height";
constexpr auto kModeKey = "Screen/Mode";

void Show(QQuickWindow& window, int width, int height, Screen::FullScreenMode mode)
{
    switch (mode) {
    case Screen::ExclusiveFullScreen:
    case Screen::FullScreenWindow: window.showFullScreen(); break;
    case Screen::MaximizedWindow: window.showMaximized(); break;
    case Screen::Windowed:
        // The normal state comes first, so that the size goes to an ordinary window and not to one
        // that fills the display.
        window.showNormal();
        window.resize(width, height);
        break;
    }
}

} // namespace

Screen::FullScreenMode Screen::CurrentMode()
{
    switch (Viewport::Current().Window().visibility()) {
    // Both full-screen modes are shown alike, so the exclusive one is never reported back.
    case QWindow::FullScreen: return FullScreenWindow;
    case QWindow::Maximized: return MaximizedWindow;
    default: return Windowed;
    }
}

void Screen::SetResolution(int width, int height, FullScreenMode mode)
{
    Preferences::SetInt(kWidthKey, width);
    Preferences::SetInt(kHeightKey, height);
    Preferences::SetInt(kModeKey, mode);
    Show(Viewport::Current().Window(), width, height, mode);
}

void Screen::RestoreResolution()
{
    QQuickWindow& window = Viewport::Current().Window();
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int display = Preferences::GetInt(kDisplayKey, -1);
    // The stored number may name a display that is no longer connected; -1 stands for no choice.
    if (display >= 0 && display < screens.size())
        window.setScreen(screens[display]);
    if (!Preferences::Has(kModeKey))
        return;
    // Keeps the cast below within the enumeration: a stored 7 becomes 3, windowed.
    const int mode = std::clamp(Preferences::GetInt(kModeKey, Windowed), int(ExclusiveFullScreen), int(Windowed));
    Show(window, Preferences::GetInt(kWidthKey, window.width()), Preferences::GetInt(kHeightKey, window.height()),
         FullScreenMode(mode));
}

int Screen::DisplayCount()
{
    return int(QGuiApplication::screens().size());
}
