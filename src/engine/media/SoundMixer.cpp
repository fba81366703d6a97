#include "engine/media/SoundMixer.h"

#include "engine/core/Log.h"
#include "engine/media/GeneratedAudio.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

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
    QMetaObject::invokeMethod(
        mixer.core,
        [&mixer] {
            if (mixer.output)
                mixer.output->Stop();
            mixer.output.reset();
            delete std::exchange(mixer.core, nullptr);
        },
        Qt::BlockingQueuedConnection);
    mixer.thread->quit();
    mixer.thread->wait();
    mixer.thread.reset();
}

void SoundMixer::Start()
{
    if (thread)
        return;
    thread = std::make_unique<QThread>();
    thread->setObjectName("sound");
    thread->start(QThread::TimeCriticalPriority);
    core = new QObject;
    core->moveToThread(thread.get());
    QMetaObject::invokeMethod(
        core,
        [this] {
            auto* timer = new QTimer(core);
            timer->setTimerType(Qt::PreciseTimer);
            timer->setInterval(kBlock * 1000 / Audio::kRate);
            connect(timer, &QTimer::timeout, core, [this] { Pump(); });
            timer->start();
            Open();
        },
        Qt::BlockingQueuedConnection);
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
        Log::Once("No sound will be heard: " + failure);
        {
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

void SoundMixer::Add(std::shared_ptr<SoundStream> stream)
{
    std::lock_guard guard(lock);
    streams.push_back(std::move(stream));
}

void SoundMixer::Remove(const std::shared_ptr<SoundStream>& stream)
{
    std::lock_guard guard(lock);
    std::erase(streams, stream);
}

void SoundMixer::Pump()
{
    if (!output)
        return;
    while (output->Free() >= kBlock) {
        std::fill(mix.begin(), mix.end(), 0.0f);
        {
            std::lock_guard guard(lock);
            for (const std::shared_ptr<SoundStream>& stream : streams)
                stream->MixInto(mix.data(), kBlock);
        }
        for (int i = 0; i < kBlock; ++i)
            block[size_t(i)] = qint16(std::lround(std::clamp(mix[size_t(i)], -1.0f, 1.0f) * 32767.0f));
        output->Write(block.data(), kBlock);
    }
}
