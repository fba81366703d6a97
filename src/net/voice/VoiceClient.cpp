/*
 * Keeps on the client's side what the caller has asked for and passes it to a worker as closures
 * that carry copies of the values. Setters that apply between engines store their value first and
 * forward it only when a worker exists, so LoadEngine can give mute, level reports and volumes to
 * a new one. Worker events come back queued and marked with the engine's generation, and
 * UnloadEngine raises that number once both workers are gone. The texts and names for codes,
 * states and roles are made here too.
 */
#include "net/voice/VoiceClient.h"

#include "engine/core/Log.h"
#include "engine/media/AudioDevices.h"
#include "engine/media/SoundMixer.h"
#include "net/voice/VideoWorker.h"
#include "net/voice/VoiceWorker.h"

#include <opus/opus.h>

#include <algorithm>

QString Voice::Version()
{
    return QString("quorlin-voice %1, %2").arg(VoiceWire::kProtocol).arg(opus_get_version_string());
}

QString Voice::Describe(int code)
{
    switch (code) {
    case InvalidAddress: return "The voice service's address is not a wss: address";
    case ServiceUnreachable: return "The voice service cannot be reached";
    case LinkDropped: return "The link to the voice service dropped; trying again";
    case JoinRefused: return "The voice service refused to join the channel";
    case InvalidAppId: return "The voice service does not know this application id";
    case ProtocolError: return "The voice service sent a message this client does not understand";
    case NoMicrophone: return "No microphone could be opened, so nobody hears you";
    case NoSpeaker: return "No speaker could be opened, so you hear nobody";
    case NoCamera: return "No camera could be opened, so nobody sees you";
    case NoScreen: return "The screen could not be grabbed, so it is not shared";
    // A code outside the list, such as one taken straight from a refusal by the service, still
    // gets a text: 150 gives "Voice error 150".
    default: return QString("Voice error %1").arg(code);
    }
}

const char* Voice::Name(ConnectionState state)
{
    switch (state) {
    case ConnectionState::Disconnected: return "DISCONNECTED";
    case ConnectionState::Connecting: return "CONNECTING";
    case ConnectionState::Connected: return "CONNECTED";
    case ConnectionState::Reconnecting: return "RECONNECTING";
    case ConnectionState::Failed: return "FAILED";
    }
    return "UNKNOWN";
}

const char* Voice::Name(ClientRole role)
{
    return role == ClientRole::Audience ? "AUDIENCE" : "BROADCASTER";
}

const char* Voice::Name(OfflineReason reason)
{
    switch (reason) {
    case OfflineReason::Quit: return "QUIT";
    case OfflineReason::Dropped: return "DROPPED";
    case OfflineReason::BecameAudience: return "BECAME_AUDIENCE";
    }
    return "UNKNOWN";
}

VoiceClient::VoiceClient(QObject* parent) : QObject(parent)
{
    // Registered so that these types can be arguments of queued signal connections.
    qRegisterMetaType<Voice::SpeakerLevel>();
    qRegisterMetaType<std::vector<Voice::SpeakerLevel>>();
    qRegisterMetaType<Voice::VideoSource>();
    // Made here, so that the devices' notices belong to the main thread rather than to the first worker's.
    AudioDevices::Instance();
}

VoiceClient::~VoiceClient()
{
    // The workers hold a reference to this client, so they end while its members still exist. A
    // notice queued here is not delivered, since Qt drops the events of a destroyed receiver.
    UnloadEngine();
}

bool VoiceClient::LoadEngine(const Voice::Settings& settings)
{
    if (worker)
        return false;
    // Raised before the worker is made, because its constructor copies the number that marks its
    // events.
    ++generation;
    SoundMixer::Instance().Start();
    this->settings = settings;
    worker = std::make_unique<VoiceWorker>(*this, settings, volumes);
    // Copied first, so that the closure reads no member that this thread may change meanwhile.
    const bool mute = muted;
    const auto report = indication;
    worker->Run([w = worker.get(), mute, report] {
        w->SetMuted(mute);
        w->SetIndication(report.intervalMs, report.smooth, report.reportVad);
    });
    return true;
}

void VoiceClient::UnloadEngine()
{
    if (!worker)
        return;
    // Both workers end before the generation moves on, so whatever they posted bears the old
    // number.
    video.reset();
    worker.reset();
    ++generation;
    channel.clear();
    videoTicket.clear();
    // Channel and video state return to their defaults; role, mute, volumes and level reports stay
    // for the next engine.
    videoEnabled = screenCapture = videoMuted = false;
    localVideo = camera = true;
    localUid = 0;
    microphone = speaker = false;
    if (state != Voice::ConnectionState::Disconnected) {
        state = Voice::ConnectionState::Disconnected;
        // Unloading posts its own last word, which no event of the old engine can overtake.
        QMetaObject::invokeMethod(
            this,
            [this, from = generation] {
                // A new engine loaded before this runs makes the notice stale: unloading raises 1
                // to 2, loading again makes 3, and 2 no longer matches.
                if (generation == from)
                    emit connectionStateChanged(Voice::ConnectionState::Disconnected);
            },
            Qt::QueuedConnection);
    }
}

void VoiceClient::Join(const QString& name, bool video)
{
    if (!worker)
        return;
    publishVideo = video;
    UpdateVideo();
    // The role travels with the join, so LoadEngine need not pass it on.
    const Voice::ClientRole as = role;
    worker->Run([w = worker.get(), name, as] { w->Join(name, as); });
}

void VoiceClient::Leave()
{
    // Without an engine there is no channel, and the state is already disconnected.
    if (!worker)
        return;
    worker->Run([w = worker.get()] { w->Leave(); });
}

void VoiceClient::SetClientRole(Voice::ClientRole next)
{
    // VoiceWorker::SetRole may name the previous role as the opposite of the new one, which holds
    // because an unchanged role stops here.
    if (next == role)
        return;
    role = next;
    if (worker)
        worker->Run([w = worker.get(), next] { w->SetRole(next); });
}

void VoiceClient::MuteLocalAudioStream(bool next)
{
    muted = next;
    if (worker)
        worker->Run([w = worker.get(), next] { w->SetMuted(next); });
}

void VoiceClient::AdjustUserPlaybackSignalVolume(quint32 uid, int volume)
{
    // Clamped before it is stored, so that this map and the worker's copy agree: 150 is kept as
    // 100.
    volume = std::clamp(volume, 0, 100);
    volumes[uid] = volume;
    if (worker)
        worker->Run([w = worker.get(), uid, volume] { w->SetVolume(uid, volume); });
}

int VoiceClient::UserPlaybackSignalVolume(quint32 uid) const
{
    const auto found = volumes.find(uid);
    // A user who was never adjusted has no entry and reads as 100, the default MixFrame uses too.
    return found == volumes.end() ? 100 : found->second;
}

void VoiceClient::EnableAudioVolumeIndication(int intervalMs, int smooth, bool reportVad)
{
    indication = {intervalMs, smooth, reportVad};
    if (worker)
        worker->Run(
            [w = worker.get(), intervalMs, smooth, reportVad] { w->SetIndication(intervalMs, smooth, reportVad); });
}

void VoiceClient::Follow(Voice::ConnectionState next)
{
    if (next == state)
        return;
    // Set before the signal, so that a slot asking for ConnectionState() reads the new one.
    state = next;
    emit connectionStateChanged(next);
}
