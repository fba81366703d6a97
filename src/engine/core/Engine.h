#pragma once

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickWindow;

/// The window, the QML engine and the frame loop. One exists at a time, on the main thread, and it outlives every
/// scene object.
class Engine : public QObject {
    Q_OBJECT

public:
    /// Chooses Qt's render loop. Call it before the application object exists.
    static void Prepare();

    Engine();
    ~Engine() override;

    static Engine& Current();

    QQmlEngine& Qml() const;
    QQuickWindow& Window() const;

    /// Steps frames by the wall clock from now on, while Qt's event loop runs.
    void Run();

    /// Runs one frame that lasts `seconds` of game time.
    void Step(float seconds);

    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const;

signals:
    /// The clock has advanced and no component has had this frame yet: the moment to deliver queued messages.
    void frameBegan();

    /// Every component has had its late frame: the moment to send what changed.
    void frameEnding();

private:
    void RunFixedSteps(float seconds);

    struct Parts;
    std::unique_ptr<Parts> parts;
};
