/*
 * Makes audio devices through a replaceable factory, or the machine's own when that factory is
 * empty. One lock guards both factories, so opening and replacing can happen on different threads.
 */
#include "engine/media/AudioDevices.h"

#include "engine/media/MachineAudio.h"

AudioDevices& AudioDevices::Instance()
{
    static AudioDevices devices;
    return devices;
}

std::unique_ptr<AudioInput> AudioDevices::OpenMicrophone()
{
    std::lock_guard guard(lock);
    return microphone ? microphone() : std::make_unique<MachineMicrophone>();
}

std::unique_ptr<AudioOutput> AudioDevices::OpenSpeaker()
{
    std::lock_guard guard(lock);
    return speaker ? speaker() : std::make_unique<MachineSpeaker>();
}

void AudioDevices::UseMicrophone(InputFactory factory)
{
    {
        std::lock_guard guard(lock);
        microphone = std::move(factory);
    }
    // Emitted after the lock is released, so that a directly connected receiver can call
    // `OpenMicrophone` without deadlocking.
    emit microphoneChanged();
}

void AudioDevices::UseSpeaker(OutputFactory factory)
{
    {
        std::lock_guard guard(lock);
        speaker = std::move(factory);
    }
    emit speakerChanged();
}
