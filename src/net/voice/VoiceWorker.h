#pragma once

#include "engine/core/WorkerThread.h"
#include "net/voice/VoiceClient.h"
#include "net/voice/VoiceDsp.h"
#include "net/voice/wire/VoiceMessages.h"

#include <QElapsedTimer>
#include <QPointer>

#include <deque>
#include <functional>
#include <map>
#include <memory>

class AudioInput;
class QTimer;
class QWebSocket;
class PlayedSound;
class VoicePlayback;

/// The working half of `VoiceClient`, on a thread of its own: the link to the service, capture, coding and the mix.
/// The client hands it work with `Run`; it hands results back with `Post`, which the client's thread delivers later.
/// Everything below `Run` is touched only on the worker's thread.
class VoiceWorker {
public:
    VoiceWorker(VoiceClient& client, Voice::Settings settings, std::map<quint32, int> volumes);
    ~VoiceWorker();

    void Run(std::function<void()> work);

    // On the worker's thread
    void Join(QString channel, Voice::ClientRole role);
    void Leave();
    void SetRole(Voice::ClientRole role);
    void SetMuted(bool muted);
    void SetVolume(quint32 uid, int volume);
    void SetIndication(int intervalMs, int smooth, bool reportVad);

private:
    struct Speaker {
        std::unique_ptr<RemoteSpeaker> stream = std::make_unique<RemoteSpeaker>();
        int peak = 0;
        bool voice = false;
        std::deque<int> recent;
    };

    void Start();
    void Stop();
    void Post(std::function<void(VoiceClient&)> event);
    void Follow(Voice::ConnectionState next);

    void Open();
    void OnConnected();
    void OnDisconnected();
    void Receive(const QByteArray& bytes);
    void Send(const VoiceWire::Request& request);
    void Handle(const VoiceWire::Refused& notice);
    void Handle(const VoiceWire::Joined& notice);
    void Handle(const VoiceWire::UserJoined& notice);
    void Handle(const VoiceWire::UserOffline& notice);
    void Handle(const VoiceWire::Left& notice);
    void Handle(const VoiceWire::RoleChanged& notice);
    void Handle(const VoiceWire::Heard& notice);
    void Handle(const VoiceWire::VideoTicket& notice);
    void Finish();

    void OpenDevices();
    void OpenMicrophone();
    void Tick();
    void CaptureFrame(VoiceFrame& frame);
    void MixFrame();
    void Indicate();
    int Smoothed(std::deque<int>& recent, int peak) const;

    VoiceClient& client;
    quint64 generation;
    Voice::Settings settings;
    /// The socket and timers are children of its context.
    WorkerThread thread{"voice", QThread::HighPriority};

    // Link
    QPointer<QWebSocket> socket;
    QTimer* retry = nullptr;
    QTimer* leaveDeadline = nullptr;
    QString wanted;
    Voice::ClientRole role = Voice::ClientRole::Broadcaster;
    bool joined = false;
    bool everJoined = false;
    bool leaving = false;
    QElapsedTimer joinClock;
    quint32 uid = 0;

    // Sound
    std::unique_ptr<AudioInput> microphone;
    bool devicesOpen = false;
    std::shared_ptr<VoicePlayback> playback;
    /// What the speaker played, the voices and the world's sounds, which the echo canceller takes out.
    std::shared_ptr<PlayedSound> played;
    std::unique_ptr<CaptureChain> capture;
    std::unique_ptr<VoiceEncoder> encoder;
    std::map<quint32, Speaker> speakers;
    std::map<quint32, int> volumes;
    std::vector<qint16> captured;
    quint32 frameNumber = 0;
    bool muted = false;
    QTimer* ticker = nullptr;
    QElapsedTimer clock;
    qint64 mixedFrames = 0;

    // Level reports
    int indicationMs = 0;
    int smooth = 1;
    bool reportVad = false;
    qint64 lastIndication = 0;
    int localPeak = 0;
    bool localVoice = false;
    std::deque<int> localRecent;
    int totalPeak = 0;
    std::deque<int> totalRecent;
};
