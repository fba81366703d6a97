#pragma once

#include "engine/media/AudioDevices.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <deque>

#include <memory>
#include <mutex>
#include <vector>

class WorkerThread;

/// Something that plays through the mixer. `MixInto` runs on the mixer's thread: it adds its next `count` samples
/// (full scale is 1) to `mix`, and must not block.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    virtual void MixInto(float* mix, int count) = 0;
};

/// What the speaker played, as one voice client's echo canceller needs it: the world's sounds and that client's own
/// voices, not another voice client's (there is one a process, but tests hold several). Blocks are appended on the
/// mixer's thread and taken on another; when nobody takes them, only the newest `kKeptSamples` stay.
class PlayedSound {
public:
    static constexpr size_t kKeptSamples = Audio::kFrame * 5;

    explicit PlayedSound(std::shared_ptr<SoundStream> own) : own(std::move(own)) { }
    /// Fills `into` with the oldest `count` samples and takes them; false, taking nothing, while fewer wait.
    bool Take(qint16* into, int count);

private:
    friend class SoundMixer;
    void Append(const qint16* samples, int count);

    std::shared_ptr<SoundStream> own;
    std::mutex lock;
    std::deque<qint16> waiting;
};

/// The program's one speaker: it adds up every stream added to it, in blocks of 5 ms, and keeps the speaker's short
/// buffer filled, on a thread of its own. Without a speaker it goes on at the same pace into nothing, so that the
/// streams still move on, and says why in `Problem()`. It reopens the speaker when `AudioDevices` changes it.
class SoundMixer : public QObject {
    Q_OBJECT

public:
    static constexpr int kBlock = Audio::kRate / 200;

    static SoundMixer& Instance();

    /// Starts the thread and opens the speaker, once; harmless later. Safe on any thread but the mixer's own; the
    /// first call should come from the main thread, which then owns Qt's media backend.
    void Start();
    /// Empty while the speaker plays; otherwise why it does not.
    QString Problem() const;

    /// A stream of a voice client is `voice`: the echo cancellers of other voice clients leave it out.
    void Add(std::shared_ptr<SoundStream> stream, bool voice = false);
    void Remove(const std::shared_ptr<SoundStream>& stream);
    void Listen(std::shared_ptr<PlayedSound> played);

    /// Exposed volume parameters in decibels, such as "MusicVol": a source that names one is scaled by it. A
    /// parameter never set is 0 dB. Main thread only.
    void SetFloat(const QString& parameter, float decibels);
    float GetFloat(const QString& parameter) const;
    /// The factor of a parameter's volume, 1 for none.
    float ParameterGain(const QString& parameter) const;
    void StopListening(const std::shared_ptr<PlayedSound>& played);

signals:
    /// A speaker could not be opened; emitted on the mixer's thread.
    void speakerFailed(const QString& problem);

private:
    SoundMixer();
    ~SoundMixer() override;
    void Begin();
    void Open();
    void Pump();
    static void Shutdown();

    std::once_flag started;
    /// Null until started and after the application's end.
    std::unique_ptr<WorkerThread> thread;
    std::unique_ptr<AudioOutput> output;
    mutable std::mutex lock;
    struct Entry {
        std::shared_ptr<SoundStream> stream;
        bool voice = false;
        std::vector<float> block = std::vector<float>(kBlock);
    };
    std::vector<Entry> streams;
    std::vector<std::shared_ptr<PlayedSound>> listeners;
    std::vector<float> world = std::vector<float>(kBlock);
    QHash<QString, float> parameters;
    QString problem;
    std::vector<float> mix = std::vector<float>(kBlock);
    std::vector<qint16> block = std::vector<qint16>(kBlock);
};
