/*
 * Stands in for sound hardware by counting samples against a clock. `ToneInput` makes a sine as
 * fast as time passes, and `PacedOutput` takes samples at the rate a speaker would drain them,
 * copying them to an `AudioTap` if it has one. Before `Start` and after `Stop` the clock is
 * invalid, and `Read` and `Free` then return 0. `ToneLevel` and `RootMeanSquare` measure samples,
 * such as those a tap returns.
 */
#include "engine/media/GeneratedAudio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool ToneInput::Start(QString&)
{
    clock.start();
    produced = 0;
    return true;
}

qsizetype ToneInput::Read(qint16* into, qsizetype max)
{
    if (!clock.isValid())
        return 0;
    // The samples due since `Start`, less those already given: 30 ms make 1440, so after a read of
    // 960 another 480 are due. What exceeds `max` stays due for the next read.
    const qint64 due = clock.nsecsElapsed() * Audio::kRate / 1'000'000'000 - produced;
    const qsizetype count = qsizetype(std::clamp<qint64>(due, 0, max));
    const double step = 2 * std::numbers::pi * tone->frequency.load() / Audio::kRate;
    const double amplitude = std::clamp(tone->amplitude.load(), 0.0f, 1.0f) * 32767.0;
    const qint64 pulse = qint64(std::max(0, tone->pulseMs.load())) * Audio::kRate / 1000;
    for (qsizetype i = 0; i < count; ++i) {
        // One cycle is the pulse and half as much silence: a `pulseMs` of 100 gives 4800 samples
        // of tone, then 2400 zeros.
        const bool pausing = pulse > 0 && (produced + i) % (pulse + pulse / 2) >= pulse;
        into[i] = pausing ? 0 : qint16(std::lround(amplitude * std::sin(phase)));
        // The phase carries over between reads, so a change of frequency bends the wave without a
        // jump. It is kept below one turn so that it does not lose precision as it grows.
        phase = std::fmod(phase + step, 2 * std::numbers::pi);
    }
    produced += count;
    return count;
}

void AudioTap::Append(const qint16* samples, qsizetype count)
{
    std::lock_guard guard(lock);
    // `played` counts on without wrapping, and its remainder is the next slot: with 480000 slots
    // and 480100 samples played, the next one overwrites slot 100.
    for (qsizetype i = 0; i < count; ++i)
        ring[size_t((played + i) % qint64(ring.size()))] = samples[i];
    played += count;
}

std::vector<qint16> AudioTap::Last(int ms) const
{
    std::lock_guard guard(lock);
    const qint64 wanted = std::min<qint64>({qint64(ms) * Audio::kRate / 1000, played, qint64(ring.size())});
    std::vector<qint16> out(static_cast<size_t>(wanted));
    for (qint64 i = 0; i < wanted; ++i)
        out[size_t(i)] = ring[size_t((played - wanted + i) % qint64(ring.size()))];
    return out;
}

qint64 AudioTap::Played() const
{
    std::lock_guard guard(lock);
    return played;
}

void AudioTap::Clear()
{
    std::lock_guard guard(lock);
    std::fill(ring.begin(), ring.end(), 0);
    played = 0;
}

float ToneLevel(const std::vector<qint16>& samples, float frequency)
{
    if (samples.empty())
        return 0;
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / Audio::kRate);
    double previous = 0, beforePrevious = 0;
    for (qint16 sample : samples) {
        const double next = sample / 32768.0 + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = next;
    }
    const double power =
        previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // A sine of amplitude A over n samples gives a magnitude near A * n / 2, hence the factor 2
    // and the division by n. Rounding can take the power just below zero, which the square root
    // must not see.
    return float(2 * std::sqrt(std::max(0.0, power)) / double(samples.size()));
}

float RootMeanSquare(const std::vector<qint16>& samples)
{
    if (samples.empty())
        return 0;
    double sum = 0;
    for (qint16 sample : samples)
        sum += double(sample) * sample;
    return float(std::sqrt(sum / double(samples.size())) / 32768.0);
}

bool PacedOutput::Start(QString&)
{
    clock.start();
    written = 0;
    return true;
}

qsizetype PacedOutput::Free()
{
    if (!clock.isValid())
        return 0;
    const qint64 drained = clock.nsecsElapsed() * Audio::kRate / 1'000'000'000;
    // A writer that fell behind starts again from now rather than catching up with a burst.
    written = std::max(written, drained);
    const qint64 buffer = qint64(Audio::kRate) * kBufferMs / 1000;
    // The buffer is 1920 samples: with 1440 written and 480 drained, 960 are still waiting and 960
    // are free.
    return qsizetype(std::max<qint64>(0, buffer - (written - drained)));
}

void PacedOutput::Write(const qint16* samples, qsizetype count)
{
    written += count;
    if (tap)
        tap->Append(samples, count);
}
