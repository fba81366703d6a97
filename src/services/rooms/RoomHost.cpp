/*
 * Carries each web socket from its arrival to its disposal. Accept gives it a Peer, Receive
 * decodes its messages and std::visit picks the Handle overload, and Gone takes the peer out of
 * its room and frees both. A Hello must come before any other request. Rooms appear with the first
 * join that may create them and are erased when the last player leaves. Rooms and signal handlers
 * hold plain references to a Peer, so it has to leave its room and be disconnected before it is
 * destroyed.
 */
#include "services/rooms/RoomHost.h"

#include <QUuid>
#include <QWebSocket>

namespace {

constexpr int kMaxRoomName = 128;

void Note(const QString& line)
{
    // Passed as an argument and not as the format, so that a percent sign in a room's name prints
    // as it is.
    qInfo("%s", qUtf8Printable("rooms: " + line));
}

} // namespace

RoomHost::RoomHost() : server("Quorlin rooms", QWebSocketServer::SecureMode)
{
    server.setMaxPendingConnections(64);
    connect(&server, &QWebSocketServer::newConnection, this, &RoomHost::Accept);
    connect(&server, &QWebSocketServer::peerVerifyError, this,
            [](const QSslError& error) { Note("a client's TLS failed: " + error.errorString()); });
}

RoomHost::~RoomHost()
{
    server.close();
    for (auto& [socket, peer] : peers) {
        // Disconnected first, because abort() can emit disconnected, and Gone would then erase
        // from `peers` while this loop walks it.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

bool RoomHost::Listen(quint16 port, const QSslConfiguration& tls, QString& error)
{
    server.setSslConfiguration(tls);
    if (server.listen(QHostAddress::LocalHost, port))
        return true;
    error = server.errorString();
    return false;
}

void RoomHost::Accept()
{
    // Empties the queue, so a signal for a socket already taken here just finds null.
    while (QWebSocket* socket = server.nextPendingConnection()) {
        socket->setMaxAllowedIncomingMessageSize(Wire::kMaxMessage);
        // Held through a unique_ptr, the Peer keeps its address while the map changes, which the
        // handlers below and the room rely on.
        Peer& peer = *peers.emplace(socket, std::make_unique<Peer>()).first->second;
        peer.socket = socket;
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, &peer](const QByteArray& bytes) { Receive(peer, bytes); });
        connect(socket, &QWebSocket::textMessageReceived, this, [this, &peer] { Drop(peer, "it sent text"); });
        connect(socket, &QWebSocket::disconnected, this, [this, &peer] { Gone(peer); });
    }
}

void RoomHost::Send(Peer& to, const QByteArray& notice)
{
    // After Drop a peer can still be listed in its room until its socket has disconnected; notices
    // to it are discarded meanwhile.
    if (to.socket->state() == QAbstractSocket::ConnectedState)
        to.socket->sendBinaryMessage(notice);
}

// Only starts the closing; the Peer is removed later by Gone, when the socket reports that it has
// disconnected. Callers do nothing more with the message.
void RoomHost::Drop(Peer& peer, const QString& reason)
{
    Note("dropping a client because " + reason);
    peer.socket->close(QWebSocketProtocol::CloseCodeProtocolError, reason);
}

void RoomHost::Gone(Peer& peer)
{
    LeaveRoom(peer);
    const auto found = peers.find(peer.socket);
    if (found == peers.end())
        return;
    QWebSocket* socket = found->first;
    // Keeps the Peer alive to the end of the function, past the removal from the map. The socket
    // is released through deleteLater because its own signal is still being delivered.
    std::unique_ptr<Peer> owned = std::move(found->second);
    peers.erase(found);
    socket->disconnect(this);
    socket->deleteLater();
}

void RoomHost::Receive(Peer& peer, const QByteArray& bytes)
{
    Wire::Decoded<Wire::Request> decoded = Wire::Decode<Wire::Request>(bytes);
    if (!decoded.message)
        return Drop(peer, "its message is malformed: " + decoded.error);
    if (!peer.welcomed && !std::holds_alternative<Wire::Hello>(*decoded.message))
        return Drop(peer, "it did not say hello first");
    std::visit([&](const auto& request) { Handle(peer, request); }, *decoded.message);
}

// A repeated hello is ignored without a reply. A client that sends no user id gets a random one
// and learns it from the welcome.
void RoomHost::Handle(Peer& peer, const Wire::Hello& request)
{
    if (peer.welcomed)
        return;
    if (request.protocol != Wire::kProtocol)
        return Drop(peer, QString("it speaks protocol %1").arg(request.protocol));
    peer.welcomed = true;
    peer.userId = request.userId.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : request.userId;
    peer.nickname = request.nickname;
    Send(peer, Wire::Encode(Wire::Notice(Wire::Welcome{peer.userId})));
}

void RoomHost::Handle(Peer& peer, const Wire::JoinRoom& request)
{
    const auto fail = [&](Wire::JoinError error, const QString& message) {
        Send(peer, Wire::Encode(Wire::Notice(Wire::JoinFailed{request.mode, quint8(error), message})));
    };
    if (peer.room)
        return fail(Wire::JoinError::AlreadyInRoom, "already in the room " + peer.room->Name());
    // The size counts UTF-16 units: 128 plain letters pass, 129 do not.
    if (request.name.isEmpty() || request.name.size() > kMaxRoomName)
        return fail(Wire::JoinError::InvalidName, "a room's name has 1 to 128 characters");
    // Checked before the cast, so that the code below deals only with known modes.
    if (request.mode > quint8(Wire::JoinMode::JoinOrCreate))
        return fail(Wire::JoinError::InvalidName, "there is no such way to join");

    const auto mode = Wire::JoinMode(request.mode);
    auto found = rooms.find(request.name);
    if (found == rooms.end() && mode == Wire::JoinMode::Join)
        return fail(Wire::JoinError::NoSuchRoom, "there is no room " + request.name);
    if (found != rooms.end() && mode == Wire::JoinMode::Create)
        return fail(Wire::JoinError::Exists, "the room " + request.name + " exists already");
    if (found != rooms.end() && found->second->Full())
        return fail(Wire::JoinError::Full, "the room " + request.name + " is full");

    // A missing room with mode Join has already failed, so the request may create here. Its
    // maxPlayers and properties count only then; for an existing room they are ignored.
    const bool created = found == rooms.end();
    if (created) {
        auto room = std::make_unique<Room>(request.name, request.maxPlayers, request.properties,
                                           [this](Peer& to, const QByteArray& notice) { Send(to, notice); });
        found = rooms.emplace(request.name, std::move(room)).first;
        Note("opened the room " + request.name);
    }
    found->second->Enter(peer, created);
}

void RoomHost::Handle(Peer& peer, const Wire::LeaveRoom&)
{
    if (!peer.room)
        return;
    LeaveRoom(peer);
    Send(peer, Wire::Encode(Wire::Notice(Wire::Left{})));
}

// Shared by the client's request and by Gone, which is why the Left reply is sent by the caller.
// After the erase `room` points to nothing; Name() returns a copy, so the key does not die with
// it.
void RoomHost::LeaveRoom(Peer& peer)
{
    Room* room = peer.room;
    if (!room)
        return;
    room->Leave(peer);
    if (room->Empty()) {
        Note("closed the empty room " + room->Name());
        rooms.erase(room->Name());
    }
}

void RoomHost::Handle(Peer& peer, const Wire::SetInterestGroups& request)
{
    // Removal comes first, so a group in both lists ends up heard and counts as new: removing 3
    // and adding 3 sends its streams again. A group already heard, or group 0, is not added.
    for (const quint8 group : request.remove)
        peer.groups.remove(group);
    std::vector<quint8> added;
    for (const quint8 group : request.add) {
        if (group != 0 && !peer.groups.contains(group)) {
            peer.groups.insert(group);
            added.push_back(group);
        }
    }
    if (peer.room && !added.empty())
        peer.room->GroupsAdded(peer, added);
}

void RoomHost::Handle(Peer& peer, const Wire::Ping& request)
{
    Send(peer, Wire::Encode(Wire::Notice(Wire::Pong{request.clientTime})));
}

void RoomHost::Handle(Peer& peer, const Wire::SetNickname& request)
{
    // Kept outside a room too, and shown to others at the next join.
    peer.nickname = request.nickname;
    if (peer.room)
        peer.room->NicknameChanged(peer);
}

// Overload resolution prefers the exact overloads above, so this takes every other request type.
// Room needs a Handle for each of them, or this does not compile.
template <class Request>
void RoomHost::Handle(Peer& peer, const Request& request)
{
    if (!peer.room) {
        Send(peer, Wire::Encode(Wire::Notice(Wire::Refused{Wire::CodeOf<Request>(), "not in a room"})));
        return;
    }
    peer.room->Handle(peer, request);
}
