#pragma once

#include "client/backend/logger/QORLogger.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "net/socket/WebSocket.h"

#include <QPointer>
#include <QQueue>

class APIManager;
class PlayerManager;

/// The client's one standing connection to the backend: presence, statistics, the numbered outcome logs and the
/// backend's own operations (the socket id, a teleport, the login queue and the duplicate-login kick). Its state is
/// process-wide, so that any component can publish without holding it; the first object, made in the start scene,
/// is kept across scene loads and owns the connection, and a later copy removes itself.
class WebSocketClient : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// More logs than this, made while the connection is down, lose the oldest.
    static constexpr qsizetype kQueueLimit = 1000;
    /// A reconnection that fails waits before the next, twice as long each time up to the longest pause.
    static constexpr float kFirstPause = 1;
    static constexpr float kLongestPause = 30;

    // Process-wide state
    /// The local player's hub, set by the hub when it starts. It outlives the visit as a null reference.
    static inline QPointer<PlayerManager> playerManager;
    static inline bool isConnected = false;
    static inline bool IsInitialized = false;
    static inline bool isCommunicationInterrupted = false;
    static inline bool isAllInfoPublishedOnce = false;
    static inline QString SocketUrl;
    static inline QPointer<WebSocket> socketCore;
    static inline bool kickUser = false;
    /// 0 a second login of the same account, 1 kicked by an administrator, -1 handled.
    static inline int kickReason = 0;
    /// The socket id that the backend gave in its handshake; empty until then.
    static inline QString id;
    /// "envtest" or "envlive".
    static inline QString env;
    /// Logs made while the connection was down, already serialised, oldest first.
    static inline QQueue<QString> messagesInQueue;

    // Publishing, from any component in any scene
    /// The presence record, only while `IsPermittedIO`.
    static void PublishAllInfo();
    /// Sends a numbered outcome, or queues it while the connection is down. `metaData` must be an object; the
    /// device description is added to it in place, so a caller that reuses it sends those keys each time.
    static void PublishSuccessLog(QORLogger::SuccessCode code, Json& metaData);
    static void PublishErrorLog(QORLogger::ErrorCode code, Json& metaData);
    /// "Open" or "Closed", only while `IsPermittedIO`.
    static void PublishMicStatus(const QString& status);
    /// Asks the backend to end this account's other sessions. Without a connection nothing is sent or kept.
    static void KickAllMyClones();
    /// The hub's statistics of the last minute, only while `IsPermittedIO`.
    static void PublishStatsPackage(const Json& package);
    /// "YES" on taking the stage, "NO" on leaving it, only while `IsPermittedIO`.
    static void PublishAnnouncerInfo(const QString& status);

    /// Connected, and in a scene whose user may be reported: not a start, avatar or profile scene.
    static bool IsPermittedIO();
    static bool IsInterrupted() { return isCommunicationInterrupted; }
    static WebSocket::State State();
    static QString SocketID() { return id; }

    /// Every line of the channel has this form.
    static void SendLog(const QString& text);

    // The component's own references
    /// The start scene's canvas, looked up when a kick is shown.
    GameObject LauncherCanvas;
    /// The backend client of the start scene in which this object was made. Queue messages use the current start
    /// scene's own instead, since this one is gone once that scene has been loaded again.
    QPointer<APIManager> apiManager;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override;

    static void BindSocketURL();
    static void PublishLog(const char* operation, const QString& name, int value, Json& metaData);
    /// Hands a message to the connection, when there is one.
    static void Hand(const QString& text);
    static void Operation(const char* name, const Json& extra);

    void ResetConnection();
    void KillConnection();
    void ConnectAgain();

    void OnStateChanged(WebSocket* connection, WebSocket::State previous, WebSocket::State next);
    void OnMessageReceived(WebSocket* connection, const QString& message);
    void OnErrorMessageReceived(WebSocket* connection, const QString& error);

    void HandShakeStart(const QString& extra);
    void TeleportCustom(const QString& extra);
    void QueueUpdated(const QString& extra);
    void KickReplicant(const QString& extra);

    void KickInfoFunction();

    Routine SendQueue();

    RoutineHandle queueRoutine;
    /// The pause before the next attempt; none right after the connection was up.
    float reconnectPause = 0;
};
