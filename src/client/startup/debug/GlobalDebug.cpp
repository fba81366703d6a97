/*
 * Collects log lines in one growing string and rewrites the whole label on each change, while a
 * frame counter and a clock produce the averaged speed figures.
 */
#include "client/startup/debug/GlobalDebug.h"

#include "engine/scene/Scenes.h"

#include <QQuickItem>

void GlobalDebug::Log(const QString& msg)
{
    if (!Instance)
        return;
    Instance->longString += "\n" + msg;
    Instance->ShowLines();
}

void GlobalDebug::OnCreate()
{
    // Later copies leave the first in place, so `Log` keeps writing to one overlay.
    if (!Instance)
        Instance = this;
    Object().KeepAcrossScenes();
    showButton.OnClick(this, [this] { ToggleShow(); });
    clearButton.OnClick(this, [this] { Clear(); });
    panel.SetActive(show);
    ShowLines();
    clock.start();
}

void GlobalDebug::ToggleShow()
{
    QQuickItem& view = scrollView.Item();
    // The position is read while the panel is still shown and put back only once it is active
    // again.
    if (show)
        scrollPosition = QVector2D(view.property("contentX").toFloat(), view.property("contentY").toFloat());
    show = !show;
    panel.SetActive(show);
    if (show) {
        view.setProperty("contentX", scrollPosition.x());
        view.setProperty("contentY", scrollPosition.y());
    }
}

void GlobalDebug::Clear()
{
    longString.clear();
    ShowLines();
}

void GlobalDebug::ShowLines()
{
    linesLabel.SetText(longString);
}

void GlobalDebug::OnFrame()
{
    ++framesCounted;
    const double seconds = clock.nsecsElapsed() / 1e9;
    // Averages over at least half a second: 30 frames in 0.5 s read as 60.0 fps and 16.7 ms.
    if (seconds < kFigureSeconds)
        return;
    figuresLabel.SetText(QString("%1 fps · %2 ms · %3")
                             .arg(framesCounted / seconds, 0, 'f', 1)
                             .arg(seconds * 1000 / framesCounted, 0, 'f', 1)
                             .arg(Scenes::ActiveName()));
    framesCounted = 0;
    clock.restart();
}
