#pragma once

#include "services/rooms/Peer.h"
#include "services/rooms/Room.h"

#include <QObject>
#include <QSslConfiguration>
#include <QWebSocketServer>

#include <map>
#include <memory>

/// The room service's server: it accepts TLS web sockets on loopback, decodes each binary message and hands it to
/// the peer's room. It lives on the service's own thread, and everything it holds is touched only there.
class RoomHost : public QObject {
    Q_OBJECT

public:
    RoomHost();
    ~RoomHost() override;

    /// Port 0 takes a free one. False, with `error` set, when the port cannot be had.
    bool Listen(quint16 port, const QSslConfiguration& tls, QString& error);
    quint16 Port() const { return server.serverPort(); }

private:
    void Accept();
    void Receive(Peer& peer, const QByteArray& bytes);
    void Gone(Peer& peer);
    void Send(Peer& to, const QByteArray& notice);
    void Drop(Peer& peer, const QString& reason);

    void Handle(Peer& peer, const Wire::Hello& request);
    void Handle(Peer& peer, const Wire::JoinRoom& request);
    void Handle(Peer& peer, const Wire::LeaveRoom& request);
    void Handle(Peer& peer, const Wire::SetInterestGroups& request);
    void Handle(Peer& peer, const Wire::Ping& request);
    void Handle(Peer& peer, const Wire::SetNickname& request);
    /// The requests that only make sense inside a room go to it.
    template <class Request>
    void Handle(Peer& peer, const Request& request);

    void LeaveRoom(Peer& peer);

    QWebSocketServer server;
    std::map<QWebSocket*, std::unique_ptr<Peer>> peers;
    std::map<QString, std::unique_ptr<Room>> rooms;
};
