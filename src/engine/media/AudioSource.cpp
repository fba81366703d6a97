/*
 * Turns the component's settings into a stream on the mixer. `Prepare` loads the clip into a
 * shared `ClipStream`, `PlayFrom` sets its atomics and adds it to the mixer, and `OnLateFrame`
 * refreshes loop and gain while it plays. In return `MixInto` advances the position and clears
 * `playing` at the clip's end, which the component reads through `IsPlaying` and `Time`. A changed
 * `clip` takes effect at the next play, since only `Prepare` compares it with the loaded address.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/SoundMixer.h"
#include "engine/render/CameraLens.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <atomic>

/// One source's clip on the mixer's thread. The component writes the gain and the commands; the mixer reads them.
class ClipStream : public SoundStream {
public:
    explicit ClipStream(std::shared_ptr<const AudioClip> clip) : clip(std::move(clip)) { }

    void MixInto(float* mix, int count) override
    {
        if (!playing)
            return;
        const std::vector<qint16>& samples = clip->Samples();
        const qint64 size = qint64(samples.size());
        // Scales 16-bit samples to full scale 1 together with the gain: a sample of 16384 at gain
        // 0.5 adds 0.25 to the mix.
        const float level = gain.load() / 32768.0f;
        qint64 at = position;
        for (int i = 0; i < count; ++i) {
            if (at >= size) {
                // The test for size 0 ends an empty looping clip, which would otherwise wrap to 0
                // and read a sample that is not there.
                if (!loop || size == 0) {
                    playing = false;
                    break;
                }
                at = 0;
            }
            mix[i] += samples[size_t(at++)] * level;
        }
        // Stored once per block, so `Time` moves in block steps; after the end it stays at the
        // clip's full length.
        position = at;
    }

    std::shared_ptr<const AudioClip> clip;
    std::atomic<float> gain = 0;
    std::atomic<bool> loop = false;
    std::atomic<bool> playing = false;
    std::atomic<qint64> position = 0;
};

AudioSource::AudioSource() = default;

AudioSource::~AudioSource()
{
    Stop();
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

bool AudioSource::Prepare()
{
    // A failed load leaves `stream` null, so the next play tries the same address again.
    if (stream && prepared == clip)
        return true;
    Stop();
    stream.reset();
    prepared = clip;
    // QML hands a relative address over as it was written; it is relative to the file that wrote it.
    const QQmlContext* context = qmlContext(this);
    const QUrl address = context ? context->resolvedUrl(clip) : clip;
    QString error;
    std::shared_ptr<const AudioClip> loaded = AudioClip::Load(address, error);
    if (!loaded) {
        Log::Once(error);
        return false;
    }
    stream = std::make_shared<ClipStream>(std::move(loaded));
    return true;
}

void AudioSource::Play()
{
    PlayFrom(0);
}

void AudioSource::PlayFrom(float seconds)
{
    if (!Prepare())
        return;
    SoundMixer& mixer = SoundMixer::Instance();
    mixer.Start();
    mixer.Remove(stream);
    const qint64 size = qint64(stream->clip->Samples().size());
    // A negative start plays from 0. One past the end lands on `size`, where the next mix ends a
    // clip that does not loop and takes a looping one back to its start.
    stream->position = std::clamp<qint64>(qint64(seconds * Audio::kRate), 0, size);
    stream->loop = loop;
    stream->gain = volume * Attenuation() * mixer.ParameterGain(volumeParameter);
    stream->playing = true;
    mixer.Add(stream);
}

void AudioSource::Stop()
{
    if (!stream)
        return;
    stream->playing = false;
    SoundMixer::Instance().Remove(stream);
}

bool AudioSource::IsPlaying() const
{
    return stream && stream->playing;
}

float AudioSource::Time() const
{
    return stream ? float(stream->position) / Audio::kRate : 0;
}

float AudioSource::Attenuation() const
{
    const Ref<CameraLens> listener = CameraLens::Main();
    if (!spatial || !listener)
        return 1;
    const float distance = (listener->Object().Position() - Object().Position()).length();
    if (distance <= minDistance)
        return 1;
    if (distance >= maxDistance || maxDistance <= minDistance)
        return 0;
    // The range is above zero here. With distances 1 and 20, a listener at 10.5 hears 1 - 9.5 / 19
    // = 0.5.
    return 1 - (distance - minDistance) / (maxDistance - minDistance);
}

float AudioSource::Gain() const
{
    return stream ? stream->gain.load() : 0;
}

void AudioSource::OnLateFrame()
{
    if (!stream || !stream->playing)
        return;
    stream->loop = loop;
    stream->gain =
        std::clamp(volume, 0.0f, 1.0f) * Attenuation() * SoundMixer::Instance().ParameterGain(volumeParameter);
}
