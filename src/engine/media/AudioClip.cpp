/*
 * Turns WAVE files into mono 16-bit samples at the mixer's rate. Loading maps an address to a
 * local path, reads the file, decodes it and caches the clip by address. Decoding walks the
 * chunks, checks the format, averages the channels and then resamples. Failures return null with a
 * message and are not cached, so a later call tries again.
 */
#include "engine/media/AudioClip.h"

#include "engine/media/AudioDevices.h"

#include <QFile>

#include <cstring>
#include <map>
#include <mutex>

namespace {

template <class T>
T Little(const QByteArray& bytes, qsizetype at)
{
    T value{};
    // Copying avoids an unaligned read, since a field can start at any offset. The caller must
    // have checked that the bytes exist.
    std::memcpy(&value, bytes.constData() + at, sizeof value);
    return value;
}

QString LocalPath(const QUrl& address)
{
    // Turns "qrc:/a.wav" into ":/a.wav", the form QFile opens.
    if (address.scheme() == "qrc")
        return ":" + address.path();
    if (address.isLocalFile())
        return address.toLocalFile();
    // An address without a scheme is taken as a plain path; other schemes give an empty path,
    // which the loader reports as unreadable.
    return address.scheme().isEmpty() ? address.path() : QString();
}

} // namespace

float AudioClip::Seconds() const
{
    return float(samples.size()) / Audio::kRate;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const QUrl& address, QString& error)
{
    static std::mutex lock;
    static std::map<QString, std::shared_ptr<const AudioClip>> loaded;
    const QString key = address.toString();
    // Held through reading and decoding, so two threads asking for the same sound decode it once,
    // but a slow load delays the others.
    std::lock_guard guard(lock);
    if (const auto found = loaded.find(key); found != loaded.end())
        return found->second;
    const QString path = LocalPath(address);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        error = "the sound " + key + " cannot be read";
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip = FromWave(file.readAll(), error);
    if (!clip) {
        error = "the sound " + key + " is not usable: " + error;
        return nullptr;
    }
    loaded[key] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromWave(const QByteArray& bytes, QString& error)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        error = "it is not a WAVE file";
        return nullptr;
    }
    int channels = 0, rate = 0, bits = 0;
    qsizetype dataAt = -1, dataSize = 0;
    // Chunks are walked by their declared sizes, each checked against what is left.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = Little<quint32>(bytes, at + 4);
        const qsizetype body = at + 8;
        // Comparing with the bytes left keeps the reads below and the later sample loop inside the
        // buffer.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end";
            return nullptr;
        }
        if (id == "fmt " && size >= 16) {
            if (Little<quint16>(bytes, body) != 1) {
                error = "only PCM is read";
                return nullptr;
            }
            channels = Little<quint16>(bytes, body + 2);
            rate = int(Little<quint32>(bytes, body + 4));
            bits = Little<quint16>(bytes, body + 14);
        } else if (id == "data") {
            dataAt = body;
            dataSize = size;
        }
        // Chunks start at even offsets: a 3-byte body at 20 is followed by one padding byte, and
        // the next chunk is at 24.
        at = body + size + (size & 1);
    }
    // This also rejects a file that lacks a format or data chunk, as the starting values fail the
    // test, and keeps the divisions below from dividing by zero.
    if (dataAt < 0 || bits != 16 || channels < 1 || channels > 2 || rate < 8000 || rate > 192000) {
        error = "only 16-bit mono or stereo PCM from 8 to 192 kHz is read";
        return nullptr;
    }
    // An incomplete last frame is dropped: 10 bytes of stereo give 2 frames.
    const qsizetype frames = dataSize / (2 * channels);
    std::vector<float> mono(static_cast<size_t>(frames));
    for (qsizetype i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += Little<qint16>(bytes, dataAt + (i * channels + c) * 2);
        mono[size_t(i)] = sum / float(channels);
    }
    // Linear interpolation is enough for ambience and effects.
    const qsizetype count = frames * Audio::kRate / rate;
    std::vector<qint16> samples(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i) {
        // At half the mixer's rate, output 3 falls at source 1.5 and is the mean of frames 1 and
        // 2. Past the last frame both neighbours are clamped to it.
        const double source = double(i) * rate / Audio::kRate;
        const qsizetype before = std::min<qsizetype>(qsizetype(source), frames - 1);
        const qsizetype after = std::min<qsizetype>(before + 1, frames - 1);
        const double part = source - double(before);
        // A mean or blend of 16-bit values stays within their range, so the cast cannot overflow.
        samples[size_t(i)] = qint16(mono[size_t(before)] * (1 - part) + mono[size_t(after)] * part);
    }
    return std::make_shared<AudioClip>(std::move(samples));
}
