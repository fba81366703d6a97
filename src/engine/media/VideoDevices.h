#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

/// A source of pictures: a camera or a screen. It is made, started, read and stopped on one thread, which runs an
/// event loop; what it captures may arrive on other threads.
class VideoInput {
public:
    virtual ~VideoInput() = default;
    /// False, with `error` set, when there is nothing to capture from.
    virtual bool Start(QString& error) = 0;
    /// The newest picture and its number, which goes up with every new picture; a null picture before the first.
    virtual QImage Latest(quint64& number) = 0;
    virtual void Stop() = 0;
};

/// Which camera and which screen the program captures: the machine's by default. A test or the driver puts a
/// generated picture in the camera's place, so that nothing needs a real camera.
class VideoDevices : public QObject {
    Q_OBJECT

public:
    using InputFactory = std::function<std::unique_ptr<VideoInput>()>;

    static VideoDevices& Instance();

    /// A new camera or screen grab as now chosen. Safe on any thread.
    std::unique_ptr<VideoInput> OpenCamera();
    std::unique_ptr<VideoInput> OpenScreen();

    /// An empty factory brings back the machine's camera.
    void UseCamera(InputFactory factory);

signals:
    /// Emitted on the thread that made the change; users reopen the camera on their own thread.
    void cameraChanged();

private:
    std::mutex lock;
    InputFactory camera;
};

/// A camera that films a moving test picture: colour bars that slide, a square that circles and a clock, made at
/// `kFramesPerSecond` as time passes. Safe to read from any thread.
class PatternCamera : public VideoInput {
public:
    static constexpr int kFramesPerSecond = 15;
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    explicit PatternCamera(QString caption = "CAMERA") : caption(std::move(caption)) { }
    bool Start(QString& error) override;
    QImage Latest(quint64& number) override;
    void Stop() override;

    /// The picture of frame `frame`, the same for the same frame.
    static QImage Draw(quint64 frame, const QString& caption);

private:
    std::mutex lock;
    QString caption;
    qint64 startedMs = -1;
    quint64 drawnFrame = ~quint64(0);
    QImage drawn;
};
