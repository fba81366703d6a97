#pragma once

#include "engine/media/VideoDevices.h"

#include <QPointer>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QTimer;
class QVideoSink;

/// The machine's first camera, through Qt Multimedia. Without a camera it does not start.
class MachineCamera : public VideoInput {
public:
    MachineCamera();
    ~MachineCamera() override;
    bool Start(QString& error) override;
    QImage Latest(quint64& number) override;
    void Stop() override;

private:
    std::unique_ptr<QCamera> camera;
    std::unique_ptr<QMediaCaptureSession> session;
    std::unique_ptr<QVideoSink> sink;
    std::mutex lock;
    QImage latest;
    quint64 count = 0;
};

/// The program's screen, grabbed a few times a second on the main thread, where the window system may be asked for
/// it. Without a screen it does not start.
class ScreenGrab : public VideoInput {
public:
    static constexpr int kGrabsPerSecond = 5;

    ~ScreenGrab() override;
    bool Start(QString& error) override;
    QImage Latest(quint64& number) override;
    void Stop() override;

private:
    struct Shared {
        std::mutex lock;
        QImage latest;
        quint64 count = 0;
        /// On the main thread only.
        QPointer<QTimer> timer;
        bool stopped = false;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};
