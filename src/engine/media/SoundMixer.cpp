/*
 * Mixes the added streams into 16-bit blocks and hands them to the current output. A timer on the
 * worker thread calls Pump, which sums the streams, writes the result and then gives each listener
 * a mix of its own. Open replaces the output on that same thread, so the two never overlap.
 * Streams, listeners and the problem text are shared between threads under one lock; the volume
 * parameters have none. Nothing is mixed until Start has run, and Shutdown ends it with the
 * application.
 */
#include "engine/media/SoundMixer.h"

#include "engine/core/Log.h"
#include "engine/core/WorkerThread.h"
#include "engine/media/GeneratedAudio.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>

void PlayedSound::Append(const qint16* samples, int count)
{
    std::lock_guard guard(lock);
    waiting.insert(waiting.end(), samples, samples + count);
    // Only the excess at the front goes, so the oldest samples are lost first.
    if (waiting.size() > kKeptSamples)
        waiting.erase(waiting.begin(), waiting.begin() + qsizetype(waiting.size() - kKeptSamples));
}

bool PlayedSound::Take(qint16* into, int count)
{
    std::lock_guard guard(lock);
    if (waiting.size() < size_t(count))
        return false;
    std::copy_n(waiting.begin(), count, into);
    waiting.erase(waiting.begin(), waiting.begin() + count);
    return true;
}

namespace {

qint16 Sample(float value)
{
    // Clamped before the conversion, since a sum of streams can pass full scale: 1.3 becomes
    // 32767, and 0.5 becomes 16384.
    return qint16(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

SoundMixer& SoundMixer::Instance()
{
    // Made once and never freed: the thread ends with the application, before Qt's own audio goes.
    static SoundMixer* mixer = [] {
        auto* made = new SoundMixer;
        qAddPostRoutine(&SoundMixer::Shutdown);
        return made;
    }();
    return *mixer;
}

SoundMixer::SoundMixer() = default;

SoundMixer::~SoundMixer() = default;

void SoundMixer::Shutdown()
{
    SoundMixer& mixer = Instance();
    if (!mixer.thread)
        return;
    // The output is stopped and destroyed in this callback, before the thread object goes.
    // `started` stays used, so a later Start does not bring the thread back.
    mixer.thread->Stop([&mixer] {
        if (mixer.output)
            mixer.output->Stop();
        mixer.output.reset();
    });
    mixer.thread.reset();
}

void SoundMixer::Start()
{
    std::call_once(started, [this] { Begin(); });
}

void SoundMixer::Begin()
{
    // Qt's media backend is made on first use, and belongs to the thread that made it; that should be the caller's.
    QMediaDevices::audioOutputs();
    thread = std::make_unique<WorkerThread>("sound", QThread::TimeCriticalPriority);
    QObject* core = thread->Context();
    thread->Await([this, core] {
        auto* timer = new QTimer(core);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(kBlock * 1000 / Audio::kRate);
        connect(timer, &QTimer::timeout, core, [this] { Pump(); });
        timer->start();
        Open();
    });
    // With `core` as the context, Open runs on the thread of `core`, in turn with Pump.
    connect(&AudioDevices::Instance(), &AudioDevices::speakerChanged, core, [this] { Open(); });
}

void SoundMixer::Open()
{
    if (output)
        output->Stop();
    output = AudioDevices::Instance().OpenSpeaker();
    QString failure;
    if (!output->Start(failure)) {
        output = std::make_unique<PacedOutput>();
        output->Start(failure);
        // Said each time a speaker fails to open; `Log::Once` remembers lines on the main thread only.
        Log::Warning("No sound will be heard: " + failure);
        {
            // Released before the signal, so that a directly connected slot can call Problem()
            // without a deadlock.
            std::lock_guard guard(lock);
            problem = failure;
        }
        emit speakerFailed(failure);
        return;
    }
    std::lock_guard guard(lock);
    problem.clear();
}

QString SoundMixer::Problem() const
{
    std::lock_guard guard(lock);
    return problem;
}

void SoundMixer::Add(std::shared_ptr<SoundStream> stream, bool voice)
{
    std::lock_guard guard(lock);
    streams.push_back({std::move(stream), voice});
}

void SoundMixer::Remove(const std::shared_ptr<SoundStream>& stream)
{
    std::lock_guard guard(lock);
    // Pump holds the same lock while it mixes, so once this returns the removed stream is no
    // longer being mixed. For the same reason MixInto must not call Add or Remove.
    std::erase_if(streams, [&](const Entry& entry) { return entry.stream == stream; });
}

void SoundMixer::Listen(std::shared_ptr<PlayedSound> played)
{
    std::lock_guard guard(lock);
    listeners.push_back(std::move(played));
}

void SoundMixer::StopListening(const std::shared_ptr<PlayedSound>& played)
{
    std::lock_guard guard(lock);
    std::erase(listeners, played);
}

void SoundMixer::Pump()
{
    if (!output)
        return;
    // One wake may write several blocks to catch up: room for 2.5 blocks takes two. The lock is
    // taken anew for each, which lets other threads in between.
    while (output->Free() >= kBlock) {
        std::lock_guard guard(lock);
        std::fill(world.begin(), world.end(), 0.0f);
        for (Entry& entry : streams) {
            std::fill(entry.block.begin(), entry.block.end(), 0.0f);
            // Voices go to their entry's own block, so that a listener's mix can leave them out;
            // the other streams share `world`.
            entry.stream->MixInto(entry.voice ? entry.block.data() : world.data(), kBlock);
        }
        mix = world;
        for (const Entry& entry : streams)
            if (entry.voice)
                for (int i = 0; i < kBlock; ++i)
                    mix[size_t(i)] += entry.block[size_t(i)];
        for (int i = 0; i < kBlock; ++i)
            block[size_t(i)] = Sample(mix[size_t(i)]);
        output->Write(block.data(), kBlock);
        for (const std::shared_ptr<PlayedSound>& played : listeners) {
            const auto own = std::find_if(streams.begin(), streams.end(),
                                          [&](const Entry& entry) { return entry.stream == played->own; });
            // If the listener's own stream is not a voice, its block holds zeros, as its sound is
            // already in `world`. `block` is overwritten here, so the speaker's write has to come
            // first.
            for (int i = 0; i < kBlock; ++i)
                block[size_t(i)] = Sample(world[size_t(i)] + (own != streams.end() ? own->block[size_t(i)] : 0.0f));
            played->Append(block.data(), kBlock);
        }
    }
}

void SoundMixer::SetFloat(const QString& parameter, float decibels)
{
    parameters.insert(parameter, decibels);
}

float SoundMixer::GetFloat(const QString& parameter) const
{
    return parameters.value(parameter, 0);
}

float SoundMixer::ParameterGain(const QString& parameter) const
{
    if (parameter.isEmpty())
        return 1;
    // Decibels of amplitude: -20 gives 10^-1 = 0.1, and an unset parameter gives 10^0 = 1.
    return std::pow(10.0f, GetFloat(parameter) / 20);
}
