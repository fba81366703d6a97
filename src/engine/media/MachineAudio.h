#pragma once

#include "engine/media/AudioDevices.h"

#include <memory>

class QAudioSink;
class QAudioSource;
class QIODevice;

/// The machine's default microphone, through Qt Multimedia.
class MachineMicrophone : public AudioInput {
public:
    MachineMicrophone();
    ~MachineMicrophone() override;
    bool Start(QString& error) override;
    qsizetype Read(qint16* into, qsizetype max) override;
    void Stop() override;

private:
    std::unique_ptr<QAudioSource> source;
    /// Owned by `source`; null when it could not start.
    QIODevice* stream = nullptr;
};

/// The machine's default speaker, through Qt Multimedia, with a buffer of `kBufferMs`.
class MachineSpeaker : public AudioOutput {
public:
    static constexpr int kBufferMs = 60;

    MachineSpeaker();
    ~MachineSpeaker() override;
    bool Start(QString& error) override;
    qsizetype Free() override;
    void Write(const qint16* samples, qsizetype count) override;
    void Stop() override;

private:
    std::unique_ptr<QAudioSink> sink;
    QIODevice* stream = nullptr;
};
