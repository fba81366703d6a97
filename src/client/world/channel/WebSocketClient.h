#pragma once

#include "client/backend/logger/QORLogger.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"

#include <QPointer>
#include <QQueue>

class QWebSocket;

/// The client's one standing connection to the backend: presence, statistics, the numbered outcome logs and the
/// backend's own operations. Its state is process-wide, so that any component can publish without holding it; one
/// object, made in the start scene and kept across scene loads, owns the connection.
class WebSocketClient : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Process-wide state
    static inline bool isConnected = false;
    static inline bool IsInitialized = false;
    static inline bool isCommunicationInterrupted = false;
    static inline bool isAllInfoPublishedOnce = false;
    static inline QString SocketUrl;
    static inline QPointer<QWebSocket> socketCore;
    static inline bool kickUser = false;
    /// 0 a second login of the same account, 1 kicked by an administrator, -1 handled.
    static inline int kickReason = 0;
    /// The socket id that the backend gave in its handshake; empty until then.
    static inline QString id;
    /// "envtest" or "envlive".
    static inline QString env;
    /// Logs made while the connection was down, already serialised, oldest first.
    static inline QQueue<QString> messagesInQueue;

    /// Sends a numbered outcome, or queues it while the connection is down. `metaData` must be an object; the
    /// device description is added to it in place, so a caller that reuses it sends those keys each time.
    static void PublishSuccessLog(QORLogger::SuccessCode code, Json& metaData);
    static void PublishErrorLog(QORLogger::ErrorCode code, Json& metaData);

    /// Asks the backend to end this account's other sessions. Without a connection nothing is sent or kept.
    static void KickAllMyClones();

    /// Every line of the channel has this form.
    static void SendLog(const QString& text);

private:
    static void PublishLog(const char* operation, const QString& name, int value, Json& metaData);
    /// Hands a message to the connection, when there is one.
    static void Hand(const QString& text);
};
