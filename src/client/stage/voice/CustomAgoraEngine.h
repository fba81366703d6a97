#pragma once

#include "engine/ui/Widgets.h"
#include "net/voice/VoiceClient.h"

#include <QObject>

#include <memory>

class VideoSurface;

/// The client's one wrapper of the voice engine: it loads and unloads the engine, joins and leaves one named channel
/// with the client's fixed settings, hears the engine's events, keeps the own user id and whether the local
/// microphone carries voice, and reports errors. It is a plain object owned by the scene's voice manager and lives
/// for one world visit. `mRtcEngine` is null before `loadEngine` and after `unloadEngine`; others reach it for mute
/// calls and the connection state. Every event arrives on the main thread, after the call that caused it.
class CustomAgoraEngine : public QObject {
    Q_OBJECT

public:
    /// How often the engine reports levels, over how many reports it smooths them.
    static constexpr int kVolumeIntervalMs = 250;
    static constexpr int kVolumeSmoothing = 3;
    /// The hint that follows an unknown application id.
    static inline const QString kAppIdHint =
        "\nPlease make sure your AppId is valid and it does not require a certificate for this demo.";

    ~CustomAgoraEngine() override;

    /// Null until loaded.
    std::unique_ptr<VoiceClient> mRtcEngine;
    /// When set, error lines are added to it too.
    Label MessageText;
    /// Set on every join success.
    bool agoraConnectedToChannel = false;
    /// The local microphone carries voice now.
    bool isTalking = false;
    /// The own user id of the last join success, in decimal.
    QString agorauid;
    /// The last error reported; the same code again is not reported.
    int LastError = 0;
    /// Pictures reach the video surfaces only while this is set.
    bool videoObserver = false;

    /// Refuses, with a log line, while an engine exists.
    void loadEngine(const QString& appId, const QUrl& address);
    void join(const QString& channel, bool enableVideoOrNot);
    void leave();
    void unloadEngine();

    // Video (CustomAgoraEngineVideo.cpp); each is harmless without an engine
    void EnableVideo();
    void DisableVideo();
    void EnableVideoObserver();
    void DisableVideoObserver();
    void EnableLocalVideo(bool enabled);
    void MuteLocalVideoStream(bool muted);
    void StartScreenCapture();
    void StopScreenCapture();
    /// Shows that voice user's camera, or shared screen, on `surface` (a model or a picture) and switches it on;
    /// user 0 is the local one. Null, with a log line, when there is no surface.
    Ref<VideoSurface> CreateAnnouncerCam(quint32 uid, GameObject surface);
    Ref<VideoSurface> CreateAnnouncerScrenShare(quint32 uid, GameObject surface);
    /// Takes the video off `surface`, which shows its own look again.
    static void RemoveVideo(GameObject surface);

    // Event handlers
    void onJoinChannelSuccess(const QString& channelName, quint32 uid, int elapsed);
    void onUserJoined(quint32 uid, int elapsed);
    void onUserOffline(quint32 uid, Voice::OfflineReason reason);
    void OnLeaveChannelHandler();
    void onClientRoleChanged(Voice::ClientRole oldrole, Voice::ClientRole newrole);
    void OnVolumeChangedHandler(const std::vector<Voice::SpeakerLevel>& speakers, int totalVolume);
    void HandleWarning(int warning, const QString& msg);
    void HandleError(int error, const QString& msg);

private:
    Ref<VideoSurface> ShowVideo(GameObject surface, quint32 uid, Voice::VideoSource source);

signals:
    /// After an error line was reported, for the user to be told.
    void errorReported(int code);
    void warningReported(int code);
};
