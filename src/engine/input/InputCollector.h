#pragma once

#include "engine/core/EnginePart.h"
#include "engine/input/Input.h"

#include <QHash>
#include <QObject>
#include <QSet>

class QKeyEvent;
class QMouseEvent;
class QQuickWindow;

/// Watches the window's events and turns them into one steady picture per frame.
class InputCollector : public QObject, public EnginePart<InputCollector> {
public:
    struct Switches {
        void Set(int code, bool on);

        QSet<int> held;
        QSet<int> down;
        QSet<int> up;
    };

    struct State {
        Switches keys;
        Switches buttons;
        QVector2D mousePosition;
        QVector2D mouseDelta;
        float scroll = 0;
        std::vector<Touch> touches;
    };

    explicit InputCollector(QQuickWindow& window);

    void BeginFrame();

    QQuickWindow& window;
    State frame;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnKey(const QKeyEvent& event);
    void OnMouse(const QMouseEvent& event);
    void OnFinger(int id, QVector2D position, bool pressed, bool released);
    void ReleaseEverything();

    State gathering;
    /// Shift changes what a held key is called, so a release is matched to its press by scan code.
    QHash<quint32, int> keyOfScanCode;
    /// Fingers lifted in the frame they began in; they end in the next one.
    QSet<int> tapped;
};
