#pragma once

#include "engine/media/AudioDevices.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

class QThread;

/// Something that plays through the mixer. `MixInto` runs on the mixer's thread: it adds its next `count` samples
/// (full scale is 1) to `mix`, and must not block.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    virtual void MixInto(float* mix, int count) = 0;
};

/// The program's one speaker: it adds up every stream added to it, in blocks of 5 ms, and keeps the speaker's short
/// buffer filled, on a thread of its own. Without a speaker it goes on at the same pace into nothing, so that the
/// streams still move on, and says why in `Problem()`. It reopens the speaker when `AudioDevices` changes it.
class SoundMixer : public QObject {
    Q_OBJECT

public:
    static constexpr int kBlock = Audio::kRate / 200;

    static SoundMixer& Instance();

    /// Starts the thread and opens the speaker, once; harmless later. Safe on any thread but the mixer's own.
    void Start();
    /// Empty while the speaker plays; otherwise why it does not.
    QString Problem() const;

    void Add(std::shared_ptr<SoundStream> stream);
    void Remove(const std::shared_ptr<SoundStream>& stream);

signals:
    /// A speaker could not be opened; emitted on the mixer's thread.
    void speakerFailed(const QString& problem);

private:
    SoundMixer();
    ~SoundMixer() override;
    void Open();
    void Pump();
    static void Shutdown();

    std::unique_ptr<QThread> thread;
    /// Lives on the mixer's thread.
    QObject* core = nullptr;
    std::unique_ptr<AudioOutput> output;
    mutable std::mutex lock;
    std::vector<std::shared_ptr<SoundStream>> streams;
    QString problem;
    std::vector<float> mix = std::vector<float>(kBlock);
    std::vector<qint16> block = std::vector<qint16>(kBlock);
};
