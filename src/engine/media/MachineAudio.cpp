/*
 * Opens Qt's audio source and sink in the program's own format and moves samples through the
 * `QIODevice` that each returns on starting, so only counts are converted, between samples and
 * bytes. `Start` first stops whatever was open, so it can be called again, and a failed one leaves
 * nothing open. From then on, as after `Stop`, `Read` and `Free` return 0 and `Write` drops what
 * it is given.
 */
#include "engine/media/MachineAudio.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

namespace {

// Signed, so that dividing a byte count by it stays in signed arithmetic.
constexpr qsizetype kSampleBytes = sizeof(qint16);

QAudioFormat Format()
{
    QAudioFormat format;
    format.setSampleRate(Audio::kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

/// The device that the sound server's own variable names for this program, else the default one. Qt opens devices
/// by name, which bypasses the variable, so it is honoured here.
QAudioDevice Chosen(const char* variable, const QList<QAudioDevice>& devices, const QAudioDevice& fallback)
{
    // The value has to equal a device's id exactly; a name that matches none falls back without an
    // error.
    const QByteArray wanted = qgetenv(variable);
    if (!wanted.isEmpty())
        for (const QAudioDevice& device : devices)
            if (device.id() == wanted)
                return device;
    return fallback;
}

} // namespace

MachineMicrophone::MachineMicrophone() = default;

MachineMicrophone::~MachineMicrophone()
{
    Stop();
}

bool MachineMicrophone::Start(QString& error)
{
    Stop();
    const QAudioDevice device =
        Chosen("PULSE_SOURCE", QMediaDevices::audioInputs(), QMediaDevices::defaultAudioInput());
    if (device.isNull()) {
        error = "there is no microphone";
        return false;
    }
    source = std::make_unique<QAudioSource>(device, Format());
    // A small buffer, two frames, keeps the delay of capture low.
    source->setBufferSize(Audio::kFrame * 2 * kSampleBytes);
    // The buffer size is set before this call because Qt ignores it once the source has started.
    // Here it is 1920 samples, or 3840 bytes.
    stream = source->start();
    if (!stream) {
        error = "the microphone " + device.description() + " could not be opened";
        source.reset();
        return false;
    }
    return true;
}

qsizetype MachineMicrophone::Read(qint16* into, qsizetype max)
{
    if (!stream)
        return 0;
    // A failed read returns -1, which becomes 0 samples; otherwise 1920 bytes count as 960
    // samples.
    return qMax<qint64>(0, stream->read(reinterpret_cast<char*>(into), max * kSampleBytes)) / kSampleBytes;
}

void MachineMicrophone::Stop()
{
    if (source)
        source->stop();
    // `source` owns the stream, so the pointer is cleared along with it and `Read` cannot reach a
    // destroyed device.
    stream = nullptr;
    source.reset();
}

MachineSpeaker::MachineSpeaker() = default;

MachineSpeaker::~MachineSpeaker()
{
    Stop();
}

bool MachineSpeaker::Start(QString& error)
{
    Stop();
    const QAudioDevice device =
        Chosen("PULSE_SINK", QMediaDevices::audioOutputs(), QMediaDevices::defaultAudioOutput());
    if (device.isNull()) {
        error = "there is no speaker";
        return false;
    }
    sink = std::make_unique<QAudioSink>(device, Format());
    // 48 samples a millisecond for 60 ms make 2880 samples, or 5760 bytes.
    sink->setBufferSize(Audio::kRate / 1000 * kBufferMs * kSampleBytes);
    stream = sink->start();
    if (!stream) {
        error = "the speaker " + device.description() + " could not be opened";
        sink.reset();
        return false;
    }
    return true;
}

qsizetype MachineSpeaker::Free()
{
    // With no open sink there is no room, so a writer that keeps to `Free` sends nothing.
    return sink && stream ? sink->bytesFree() / kSampleBytes : 0;
}

void MachineSpeaker::Write(const qint16* samples, qsizetype count)
{
    if (stream)
        stream->write(reinterpret_cast<const char*>(samples), count * kSampleBytes);
}

void MachineSpeaker::Stop()
{
    if (sink)
        sink->stop();
    stream = nullptr;
    sink.reset();
}
