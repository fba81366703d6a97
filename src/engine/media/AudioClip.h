#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

/// Sound to play, in the program's one format (`Audio::kRate`, mono). It is read from a RIFF WAVE file of 16-bit PCM,
/// mono or stereo at any rate, which is mixed down and resampled as it loads. Clips are shared and never change.
class AudioClip {
public:
    /// The clip at a file or resource address, read once and kept; null, with `error` set, when it cannot be read.
    static std::shared_ptr<const AudioClip> Load(const QUrl& address, QString& error);
    /// Reads WAVE bytes; null, with `error` set, when they are not 16-bit PCM WAVE.
    static std::shared_ptr<const AudioClip> FromWave(const QByteArray& bytes, QString& error);

    explicit AudioClip(std::vector<qint16> samples) : samples(std::move(samples)) { }

    const std::vector<qint16>& Samples() const { return samples; }
    float Seconds() const;

private:
    std::vector<qint16> samples;
};
