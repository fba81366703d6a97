#pragma once

#include "engine/media/AudioDevices.h"

#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

/// A microphone that hears a sine tone, produced as fast as a real one would capture it. Its frequency and
/// amplitude may change while it runs, from any thread; amplitude 0 is silence.
class ToneInput : public AudioInput {
public:
    struct Tone {
        std::atomic<float> frequency = 440;
        /// 0 to 1 of full scale.
        std::atomic<float> amplitude = 0.3f;
        /// Above 0, the tone sounds this long and pauses half as long, as speech comes in syllables; a detector of
        /// speech takes a tone that never pauses for noise after a few seconds.
        std::atomic<int> pulseMs = 0;
    };

    explicit ToneInput(std::shared_ptr<Tone> tone) : tone(std::move(tone)) { }
    bool Start(QString& error) override;
    qsizetype Read(qint16* into, qsizetype max) override;
    void Stop() override { clock.invalidate(); }

private:
    std::shared_ptr<Tone> tone;
    QElapsedTimer clock;
    qint64 produced = 0;
    double phase = 0;
};

/// What a recording speaker has been given, the last `kKeptSeconds` of it, readable from any thread.
class AudioTap {
public:
    static constexpr int kKeptSeconds = 10;

    void Append(const qint16* samples, qsizetype count);
    /// The last `ms` milliseconds, or fewer when less has been played.
    std::vector<qint16> Last(int ms) const;
    /// How many samples were played in all.
    qint64 Played() const;
    void Clear();

private:
    mutable std::mutex lock;
    std::vector<qint16> ring = std::vector<qint16>(size_t(Audio::kRate) * kKeptSeconds);
    qint64 played = 0;
};

/// The amplitude (0 to 1 of full scale) of one frequency in `samples`, by the Goertzel filter.
float ToneLevel(const std::vector<qint16>& samples, float frequency);
/// The root mean square of `samples`, 0 to 1 of full scale.
float RootMeanSquare(const std::vector<qint16>& samples);

/// A speaker that plays into nothing at the pace of a real one, with a buffer of `kBufferMs`; with a tap it also
/// keeps what it was given. It also stands in for a speaker that could not be opened, so that what feeds it still
/// runs in time.
class PacedOutput : public AudioOutput {
public:
    static constexpr int kBufferMs = 40;

    explicit PacedOutput(std::shared_ptr<AudioTap> tap = nullptr) : tap(std::move(tap)) { }
    bool Start(QString& error) override;
    qsizetype Free() override;
    void Write(const qint16* samples, qsizetype count) override;
    void Stop() override { clock.invalidate(); }

private:
    std::shared_ptr<AudioTap> tap;
    QElapsedTimer clock;
    qint64 written = 0;
};
