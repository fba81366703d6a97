#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>
#include <vector>

class VideoWorker;
class VoiceWorker;

namespace Voice {

/// The numbers are those of the service's own logs.
enum class ConnectionState {
    Disconnected = 1,
    Connecting = 2,
    Connected = 3,
    Reconnecting = 4,
    Failed = 5,
};

enum class ClientRole {
    /// Speaks and listens.
    Broadcaster = 1,
    /// Listens only; the service forwards nothing it sends.
    Audience = 2,
};

enum class OfflineReason {
    /// The user left the channel.
    Quit = 0,
    /// Its link to the service dropped.
    Dropped = 1,
    /// It became an audience member, so it is no longer heard.
    BecameAudience = 2,
};

/// Codes of `VoiceClient::error` and `VoiceClient::warning`. Errors end or refuse a join; warnings leave it working.
enum Code : int {
    /// The address is not a usable "wss:" address.
    InvalidAddress = 2,
    /// The service could not be reached, or its certificate was not trusted.
    ServiceUnreachable = 3,
    /// The link to the service dropped while in a channel; the client tries again.
    LinkDropped = 4,
    /// The service turned the join down.
    JoinRefused = 20,
    /// The service does not know the application id.
    InvalidAppId = 101,
    /// The service sent something its protocol does not have.
    ProtocolError = 200,
    /// Warning: no microphone could be opened; the user is heard by nobody but still hears the others.
    NoMicrophone = 1001,
    /// Warning: no speaker could be opened; the others are not heard here.
    NoSpeaker = 1002,
    /// Warning: the camera could not be opened; nobody sees the user, who still sees the others.
    NoCamera = 1003,
    /// Warning: the screen could not be grabbed, so it is not shared.
    NoScreen = 1004,
};

/// What a picture shows; a user may show one of each at once.
enum class VideoSource : quint8 {
    Camera = 0,
    Screen = 1,
};

/// The text that goes with a code.
QString Describe(int code);
/// The client's protocol and codec versions, for logs.
QString Version();

const char* Name(ConnectionState state);
const char* Name(ClientRole role);
const char* Name(OfflineReason reason);

/// One entry of a level report.
struct SpeakerLevel {
    /// 0 for the local user.
    quint32 uid = 0;
    /// 0 to 255.
    int volume = 0;
    /// The voice-activity detector heard speech in the last interval.
    bool voice = false;
};

/// Where and as what the client joins.
struct Settings {
    /// A "wss:" address; the certificate is always verified (a deployment may name one more to trust).
    QUrl address;
    QString appId;
};

} // namespace Voice

/// One client of the voice service: it joins one named channel at a time over a TLS web socket, sends the local
/// microphone as Opus (48 kHz mono, 20 ms frames, nothing while silent) and plays each remote speaker through its own
/// jitter buffer into one mix, with a per-user volume that may be set before that user joins. Capture, coding and
/// mixing run on a thread of the client's own; every signal is emitted on the thread that made the client (the main
/// thread), always later than the call that caused it. The microphone and the speaker are those of `AudioDevices`
/// (`src/engine/media`), so a test or the driver may put a generated tone and a recording in their place. With no
/// microphone or speaker the client warns once and goes on. `Leave()` and `UnloadEngine()` always end in
/// `Disconnected`.
class VoiceClient : public QObject {
    Q_OBJECT

public:
    explicit VoiceClient(QObject* parent = nullptr);
    ~VoiceClient() override;

    // Engine
    /// False, with nothing changed, when an engine is already loaded.
    bool LoadEngine(const Voice::Settings& settings);
    /// Drops any channel at once and ends the worker: no more events of the channel come, only the state's change
    /// to `Disconnected`. Volumes set so far are kept for the next engine. Harmless without an engine.
    void UnloadEngine();
    bool EngineLoaded() const { return worker != nullptr; }

    // Channel
    /// Joins `channel` as the current role; the service assigns the user id. A join while in a channel leaves that
    /// channel first. `publishVideo` sends the camera there while video is enabled. Without an engine it does
    /// nothing.
    void Join(const QString& channel, bool publishVideo);
    /// Leaves the channel; `leftChannel` follows and the state becomes `Disconnected`, also when the link is down or
    /// the service never answers. Without an engine it does nothing.
    void Leave();
    /// The role applies to the current channel at once and to later joins.
    void SetClientRole(Voice::ClientRole role);
    Voice::ClientRole Role() const { return role; }
    QString Channel() const { return channel; }
    /// The id of the last join success; 0 before it.
    quint32 LocalUid() const { return localUid; }
    /// As of the events delivered so far.
    Voice::ConnectionState ConnectionState() const { return state; }
    bool PublishingVideo() const { return publishVideo; }

    // Audio
    /// A muted microphone sends nothing; its level is still reported.
    void MuteLocalAudioStream(bool muted);
    bool LocalAudioMuted() const { return muted; }
    /// 0 to 100 (clamped), for that user id from now on, whether or not it has joined yet. Default 100.
    void AdjustUserPlaybackSignalVolume(quint32 uid, int volume);
    int UserPlaybackSignalVolume(quint32 uid) const;
    /// Level reports every `intervalMs` (0 stops them), smoothed over `smooth` intervals; `reportVad` fills
    /// `SpeakerLevel::voice`. Off until called.
    void EnableAudioVolumeIndication(int intervalMs, int smooth, bool reportVad);

    /// The microphone and speaker could be opened (both false before the first join).
    bool HasMicrophone() const { return microphone; }
    bool HasSpeaker() const { return speaker; }

    // Video (VideoClient.cpp). Pictures travel as VP8 over a second link of their own, so that they never hold up
    // speech, and only in the channel joined. Enabling video receives the others' pictures and runs the camera for
    // the local view; the camera reaches the channel only when joined with `publishVideo` as a broadcaster and not
    // muted. The camera and screen are those of `VideoDevices` (`src/engine/media`).
    void EnableVideo();
    /// Stops receiving, the camera and the screen share.
    void DisableVideo();
    bool VideoEnabled() const { return videoEnabled; }
    /// The camera runs while video is enabled; on by default.
    void EnableLocalVideo(bool enabled);
    bool LocalVideoEnabled() const { return localVideo; }
    /// A muted camera still shows the local view but sends nothing.
    void MuteLocalVideoStream(bool muted);
    /// Sends the screen to the channel, as the `Screen` source of the own user id, until stopped.
    void StartScreenCapture();
    void StopScreenCapture();
    bool ScreenCapturing() const { return screenCapture; }
    /// False once the camera failed to open, until video is enabled again.
    bool HasCamera() const { return camera; }

signals:
    void joinChannelSuccess(const QString& channel, quint32 uid, int elapsedMs);
    void userJoined(quint32 uid, int elapsedMs);
    void userOffline(quint32 uid, Voice::OfflineReason reason);
    void leftChannel();
    void clientRoleChanged(Voice::ClientRole previous, Voice::ClientRole next);
    /// The local user is `uid` 0 and always listed while in a channel, silent or not; remote users are listed while
    /// they are heard. `totalVolume` is the level of the mix played, 0 to 255.
    void audioVolumeIndication(const std::vector<Voice::SpeakerLevel>& speakers, int totalVolume);
    void connectionStateChanged(Voice::ConnectionState state);
    void warning(int code, const QString& description);
    void error(int code, const QString& description);
    /// A picture of `uid` from `source`; `uid` 0 is the local user's own camera or screen, as sent.
    void videoFrame(quint32 uid, Voice::VideoSource source, const QImage& picture);

private:
    friend class VoiceWorker;
    friend class VideoWorker;
    void Follow(Voice::ConnectionState next);
    void SetVideoTicket(const QByteArray& ticket);
    /// Tells the video worker what is wanted now.
    void UpdateVideo();

    std::unique_ptr<VoiceWorker> worker;
    std::unique_ptr<VideoWorker> video;
    /// Counts engines, so that what an unloaded one posted is dropped.
    quint64 generation = 0;
    std::map<quint32, int> volumes;
    struct {
        int intervalMs = 0;
        int smooth = 1;
        bool reportVad = false;
    } indication;
    QString channel;
    quint32 localUid = 0;
    Voice::ClientRole role = Voice::ClientRole::Broadcaster;
    Voice::ConnectionState state = Voice::ConnectionState::Disconnected;
    bool publishVideo = false;
    bool muted = false;
    bool microphone = false;
    bool speaker = false;
    bool videoEnabled = false;
    bool localVideo = true;
    bool videoMuted = false;
    bool screenCapture = false;
    bool camera = true;
    Voice::Settings settings;
    /// The audio link's ticket for the video link, as last heard.
    QByteArray videoTicket;
};

Q_DECLARE_METATYPE(Voice::SpeakerLevel)
Q_DECLARE_METATYPE(Voice::VideoSource)
