#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QVector2D>

/// The developer's overlay: a small "?" button over every screen that opens a panel of the lines collected through
/// `Log`, with the frame rate above them and a button that clears them. Its object is kept across scenes, so the
/// lines of the whole process stay together. Only the first overlay collects; a later copy shows its own panel.
///
/// The scene that made the overlay goes, and its QML bindings with it, so the overlay is worked from here alone.
class GlobalDebug : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Button, showButton)
    SCENE_OBJECT(Button, clearButton)
    SCENE_OBJECT(Widget, panel)
    /// The scroll view of the lines; its scroll position is kept in `scrollPosition`.
    SCENE_OBJECT(Widget, scrollView)
    SCENE_OBJECT(Label, linesLabel)
    SCENE_OBJECT(Label, figuresLabel)

public:
    static constexpr double kFigureSeconds = 0.5;

    /// The overlay that `Log` writes to; null until the first overlay is created.
    static inline QPointer<GlobalDebug> Instance;

    QVector2D scrollPosition;
    bool show = false;
    QString longString;

    /// Adds a line, after a line break. Without an overlay the line is dropped.
    static void Log(const QString& msg);

    Q_INVOKABLE void ToggleShow();
    Q_INVOKABLE void Clear();

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowLines();

    QElapsedTimer clock;
    int framesCounted = 0;
};
