#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

/// The one format of the program's sound: 48 kHz, mono, signed 16-bit samples.
namespace Audio {
inline constexpr int kRate = 48000;
/// 20 ms, the voice layer's frame.
inline constexpr int kFrame = kRate / 50;
inline constexpr int kFrameMs = 1000 * kFrame / kRate;
} // namespace Audio

/// A source of microphone samples. It is made, started, read and stopped on one thread, which runs an event loop.
class AudioInput {
public:
    virtual ~AudioInput() = default;
    /// False, with `error` set, when there is no device to open.
    virtual bool Start(QString& error) = 0;
    /// Copies up to `max` samples that have arrived since the last read; returns how many.
    virtual qsizetype Read(qint16* into, qsizetype max) = 0;
    virtual void Stop() = 0;
};

/// A place to play samples. Like `AudioInput`, it lives on one thread. It holds a short buffer that drains at the
/// sample rate; a writer keeps it filled without running ahead of it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool Start(QString& error) = 0;
    /// How many samples may be written now without blocking or dropping.
    virtual qsizetype Free() = 0;
    virtual void Write(const qint16* samples, qsizetype count) = 0;
    virtual void Stop() = 0;
};

/// Which microphone and speaker the program uses: the machine's by default. A test or the driver puts a generated
/// tone or a recording in their place; users of the devices (voice, the sound mixer) reopen them when told.
class AudioDevices : public QObject {
    Q_OBJECT

public:
    using InputFactory = std::function<std::unique_ptr<AudioInput>()>;
    using OutputFactory = std::function<std::unique_ptr<AudioOutput>()>;

    static AudioDevices& Instance();

    /// A new microphone or speaker as now chosen. Safe on any thread.
    std::unique_ptr<AudioInput> OpenMicrophone();
    std::unique_ptr<AudioOutput> OpenSpeaker();

    /// An empty factory brings back the machine's device.
    void UseMicrophone(InputFactory factory);
    void UseSpeaker(OutputFactory factory);

signals:
    /// Emitted on the thread that made the change; receivers reopen the device on their own thread.
    void microphoneChanged();
    void speakerChanged();

private:
    std::mutex lock;
    InputFactory microphone;
    OutputFactory speaker;
};
