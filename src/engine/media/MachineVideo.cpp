/*
 * Takes pictures from a camera or the screen and keeps the newest one with a running number, by
 * which a caller of `Latest` can tell a new picture from one it has seen. Camera frames arrive in
 * a callback from the video sink, screen grabs from a timer on the main thread. Picture and number
 * change together under a lock, as the reader may be on another thread.
 */
#include "engine/media/MachineVideo.h"

#include <QCamera>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

MachineCamera::MachineCamera() = default;

MachineCamera::~MachineCamera()
{
    Stop();
}

bool MachineCamera::Start(QString& error)
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        error = "no camera is connected";
        return false;
    }
    camera = std::make_unique<QCamera>(device);
    session = std::make_unique<QMediaCaptureSession>();
    sink = std::make_unique<QVideoSink>();
    session->setCamera(camera.get());
    session->setVideoSink(sink.get());
    // The sink may report from the camera's own thread; the picture is kept under the lock.
    QObject::connect(
        sink.get(), &QVideoSink::videoFrameChanged, sink.get(),
        [this](const QVideoFrame& frame) {
            // Converted before the lock is taken, so that `Latest` does not wait for it. A frame
            // that cannot be converted leaves the previous picture and number in place.
            QImage image = frame.toImage();
            if (image.isNull())
                return;
            std::lock_guard guard(lock);
            latest = std::move(image);
            ++count;
        },
        Qt::DirectConnection);
    camera->start();
    if (camera->error() != QCamera::NoError) {
        error = camera->errorString();
        Stop();
        return false;
    }
    return true;
}

QImage MachineCamera::Latest(quint64& number)
{
    std::lock_guard guard(lock);
    // Read under the same lock as the picture, so the two belong together; 0 with a null image
    // means that nothing has arrived yet.
    number = count;
    return latest;
}

void MachineCamera::Stop()
{
    if (camera)
        camera->stop();
    // The session goes first because it refers to the sink and the camera without owning them.
    session.reset();
    sink.reset();
    camera.reset();
}

ScreenGrab::~ScreenGrab()
{
    Stop();
}

bool ScreenGrab::Start(QString& error)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !QGuiApplication::primaryScreen()) {
        error = "there is no screen to share";
        return false;
    }
    // The window system is asked for the screen on the main thread only. Nothing here waits for that thread, which
    // may itself be waiting for this one to stop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [shared = shared] {
            // `stopped` is never set back, so a `ScreenGrab` serves for one run, and another run
            // needs a new object.
            if (shared->stopped)
                return;
            // Made inside the queued call so that the timer belongs to the main thread. The
            // application is its parent and deletes it at exit if `Stop` has not.
            shared->timer = new QTimer(QCoreApplication::instance());
            shared->timer->setInterval(1000 / kGrabsPerSecond);
            // The captured `shared` keeps the picture's storage alive while the timer exists, even
            // after the `ScreenGrab` is gone. `Shared` holds the timer only by `QPointer`, so the
            // two do not keep each other alive.
            QObject::connect(shared->timer, &QTimer::timeout, shared->timer, [shared] {
                QScreen* screen = QGuiApplication::primaryScreen();
                if (!screen)
                    return;
                QImage image = screen->grabWindow(0).toImage();
                if (image.isNull())
                    return;
                std::lock_guard guard(shared->lock);
                shared->latest = std::move(image);
                ++shared->count;
            });
            shared->timer->start();
        },
        Qt::QueuedConnection);
    return true;
}

QImage ScreenGrab::Latest(quint64& number)
{
    std::lock_guard guard(shared->lock);
    number = shared->count;
    return shared->latest;
}

void ScreenGrab::Stop()
{
    // Returns at once, so the timer may still grab until the main thread gets to this call. Posted
    // from the thread that called `Start`, it runs after the call that makes the timer, and so
    // finds it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [shared = shared] {
            shared->stopped = true;
            if (shared->timer)
                shared->timer->deleteLater();
        },
        Qt::QueuedConnection);
}
