#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <vector>

class QWebSocket;

/// A text web socket over TLS that always verifies its peer. It works on Qt's event loop, and its events are held
/// and delivered on the main thread at the start of the next frame, so a handler never runs inside the call that
/// caused it. Messages are limited to `kMessageLimit` bytes in each direction.
class WebSocket : public QObject {
    Q_OBJECT

public:
    enum class State {
        /// It could not be set up, for example for an unusable address; it never connects.
        Invalid,
        Connecting,
        Connected,
        Disconnecting,
        Disconnected,
    };
    Q_ENUM(State)

    static constexpr qint64 kMessageLimit = 32768;

    explicit WebSocket(const QUrl& address, QObject* parent = nullptr);
    ~WebSocket() override;

    /// As the socket is now, which may be ahead of the events delivered so far.
    State CurrentState() const { return state; }

    /// Harmless while connecting or connected.
    void Connect();
    void Disconnect();
    /// Sends one text message; when not connected, or when it is too long, nothing is sent and an error follows.
    bool Send(const QString& text);

signals:
    void stateChanged(WebSocket::State previous, WebSocket::State next);
    void messageReceived(const QString& text);
    void errorReceived(const QString& text);

private:
    void Follow(State next);
    void Report(const QString& error);
    /// Holds an event for the next frame.
    void Later(std::function<void()> event);
    void Deliver();

    QUrl address;
    QWebSocket* socket = nullptr;
    State state = State::Disconnected;
    std::vector<std::function<void()>> held;
    QMetaObject::Connection frames;
};
