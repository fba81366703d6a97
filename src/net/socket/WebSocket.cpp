/*
 * Wraps a `QWebSocket` so that its events reach the program at the start of a frame instead of
 * whenever the network produces them. The socket's signals go through `Follow`, `Report` or
 * directly to `Later`, which queues them in `held`; `Deliver` emits them in order on the engine's
 * next `frameBegan`. Calls in the other direction act on the socket at once.
 */
#include "net/socket/WebSocket.h"

#include "engine/core/Engine.h"

#include <QSslConfiguration>
#include <QWebSocket>

namespace {

bool Usable(const QUrl& address)
{
    return address.isValid() && !address.host().isEmpty() && (address.scheme() == "wss" || address.scheme() == "ws");
}

} // namespace

WebSocket::WebSocket(const QUrl& address, QObject* parent) : QObject(parent), address(address)
{
    // Connected before the address is checked, so that the change to `Invalid` is delivered too.
    frames = connect(&Engine::Current(), &Engine::frameBegan, this, &WebSocket::Deliver);
    if (!Usable(address)) {
        Follow(State::Invalid);
        return;
    }
    socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket->setMaxAllowedIncomingMessageSize(kMessageLimit);
    socket->setMaxAllowedIncomingFrameSize(kMessageLimit);
    // Lets any text that `Send` accepts go out in a single frame.
    socket->setOutgoingFrameSize(kMessageLimit);
    // The default configuration carries the deployment's extra certificate; verification is never relaxed.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(tls);

    connect(socket, &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState next) {
        switch (next) {
        case QAbstractSocket::HostLookupState:
        case QAbstractSocket::ConnectingState: Follow(State::Connecting); break;
        case QAbstractSocket::ConnectedState: Follow(State::Connected); break;
        case QAbstractSocket::ClosingState: Follow(State::Disconnecting); break;
        case QAbstractSocket::UnconnectedState: Follow(State::Disconnected); break;
        default: break;
        }
    });
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { Later([this, text] { emit messageReceived(text); }); });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray&) { Report("A binary message was dropped"); });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) { Report(socket->errorString()); });
    // Only reports: without a call to `ignoreSslErrors` the handshake still fails.
    connect(socket, &QWebSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        for (const QSslError& error : errors)
            Report(error.errorString());
    });
}

WebSocket::~WebSocket()
{
    disconnect(frames);
    if (socket) {
        // Must precede `abort`, whose state change would otherwise call `Follow` on an object
        // being destroyed. Events still in `held` are dropped.
        socket->disconnect(this);
        socket->abort();
    }
}

void WebSocket::Connect()
{
    if (!socket || state == State::Connecting || state == State::Connected)
        return;
    // The state the socket reports next must count as a change, even when it comes back to where it was.
    state = State::Disconnected;
    socket->open(address);
}

void WebSocket::Disconnect()
{
    if (socket && state != State::Disconnected)
        socket->close();
}

bool WebSocket::Send(const QString& text)
{
    if (state != State::Connected) {
        Report("The message was not sent: the socket is not connected");
        return false;
    }
    // The limit counts UTF-8 bytes, not characters: a "€" is one `QChar` but three bytes.
    if (text.toUtf8().size() > kMessageLimit) {
        Report(QString("The message was not sent: %1 bytes is over the limit").arg(text.toUtf8().size()));
        return false;
    }
    // True means handed to the socket, not that the other end has received it.
    socket->sendTextMessage(text);
    return true;
}

void WebSocket::Follow(State next)
{
    // `state` changes at once but the signal waits for a frame, so `Send` can already succeed
    // before a handler has heard of `Connected`.
    const State previous = std::exchange(state, next);
    if (previous != next)
        Later([this, previous, next] { emit stateChanged(previous, next); });
}

void WebSocket::Report(const QString& error)
{
    Later([this, error] { emit errorReceived(error); });
}

void WebSocket::Later(std::function<void()> event)
{
    held.push_back(std::move(event));
}

void WebSocket::Deliver()
{
    // A handler may send, or destroy this socket: later events wait for the next frame, and none runs on a
    // destroyed one.
    const QPointer<WebSocket> alive = this;
    // Taking the list out of `held` lets handlers queue events without disturbing this loop, and
    // keeps the running closure alive if its handler destroys the socket.
    for (auto& event : std::exchange(held, {})) {
        if (!alive)
            return;
        event();
    }
}
