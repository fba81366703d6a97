#pragma once

#include "engine/ui/Widgets.h"
#include "net/voice/VoiceClient.h"

#include <QObject>

#include <memory>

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

    /// Refuses, with a log line, while an engine exists.
    void loadEngine(const QString& appId, const QUrl& address);
    void join(const QString& channel, bool enableVideoOrNot);
    void leave();
    void unloadEngine();

    // Event handlers
    void onJoinChannelSuccess(const QString& channelName, quint32 uid, int elapsed);
    void onUserJoined(quint32 uid, int elapsed);
    void onUserOffline(quint32 uid, Voice::OfflineReason reason);
    void OnLeaveChannelHandler();
    void onClientRoleChanged(Voice::ClientRole oldrole, Voice::ClientRole newrole);
    void OnVolumeChangedHandler(const std::vector<Voice::SpeakerLevel>& speakers, int totalVolume);
    void HandleWarning(int warning, const QString& msg);
    void HandleError(int error, const QString& msg);

signals:
    /// After an error line was reported, for the user to be told.
    void errorReported(int code);
    void warningReported(int code);
};
