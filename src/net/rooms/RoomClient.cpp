/*
 * Runs one web socket link to the room service and keeps a local picture of the room it is in.
 * Socket callbacks decode notices and queue them; Dispatch later takes them in order, and the
 * Deliver overloads bring the state up to date before they emit the matching signal. Requests go
 * the other way through Send, straight to the socket. Joining and Leaving are entered when the
 * request is made, the states after them when the answer is delivered. A dropped link travels
 * through the same queue, behind the notices that arrived before it.
 */
#include "net/rooms/RoomClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <QSslConfiguration>
#include <QWebSocket>

namespace {

constexpr int kPingMs = 2000;

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

// Keys need not be text, so other kinds of key are passed over. A missing key and a key that holds
// null look the same to the caller.
Value RoomPlayer::Property(const QString& key) const
{
    for (const auto& [name, value] : properties) {
        if (const QString* text = name.As<QString>(); text && *text == key)
            return value;
    }
    return {};
}

RoomClient::RoomClient(QObject* parent) : QObject(parent)
{
    connect(&Engine::Current(), &Engine::frameBegan, this, &RoomClient::Dispatch);
    pinger.setInterval(kPingMs);
    connect(&pinger, &QTimer::timeout, this, [this] {
        // Tested once a tick, so a silent link ends up to one tick late: with the default limit of
        // 65535 ms, by about 67.5 s. The abort reports nothing itself; the disconnected handler
        // set in Connect queues the drop.
        if (socket && clock.elapsed() - lastHeard > settings.disconnectTimeoutMs) {
            Log::Warning("The room service has been silent too long; the link counts as dropped");
            socket->abort();
            return;
        }
        Send(Wire::Ping{double(clock.elapsed())});
    });
    clock.start();
}

RoomClient::~RoomClient()
{
    if (socket) {
        // Signals are cut first, because the abort would otherwise run the disconnected handler,
        // which pushes into a queue that is about to go.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

// After a drop the state is Disconnected again only once Dispatch has delivered it, so a caller
// that reconnects has to wait for the disconnected signal; an earlier call is ignored, its
// settings included.
void RoomClient::Connect(const RoomSettings& next)
{
    if (state != State::Disconnected)
        return;
    settings = next;
    if (settings.address.scheme() != "wss") {
        Log::Error("The room service must be reached over TLS, not at " + settings.address.toString());
        queue.push_back(LinkDropped{"the address is not a wss: address"});
        return;
    }
    state = State::Connecting;
    if (socket) {
        socket->disconnect(this);
        socket->deleteLater();
    }
    socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(tls);
    socket->setMaxAllowedIncomingMessageSize(Wire::kMaxMessage);

    QWebSocket* link = socket;
    connect(link, &QWebSocket::connected, this, [this] {
        Send(Wire::Hello{Wire::kProtocol, settings.appId, settings.appVersion, settings.userId, settings.nickname});
    });
    connect(link, &QWebSocket::binaryMessageReceived, this, &RoomClient::Receive);
    connect(link, &QWebSocket::textMessageReceived, this, [link] {
        Log::Error("The room service sent text, which its protocol does not have");
        link->abort();
    });
    connect(link, &QWebSocket::disconnected, this, [this, link] {
        if (link == socket)
            queue.push_back(LinkDropped{link->errorString()});
    });
    link->open(settings.address);
}

// Only starts the close. The room and the state stay as they are until the socket reports the end
// and Dispatch delivers it, after the notices already waiting.
void RoomClient::Disconnect()
{
    if (socket)
        socket->close();
}

void RoomClient::Receive(const QByteArray& bytes)
{
    // Stamped on arrival and not on delivery, so that a long dispatch pause does not look like
    // silence to the pinger.
    lastHeard = clock.elapsed();
    Wire::Decoded<Wire::Notice> decoded = Wire::Decode<Wire::Notice>(bytes);
    if (!decoded.message) {
        Log::Error("The room service sent a malformed message: " + decoded.error);
        ++malformed;
        if (socket)
            socket->abort();
        return;
    }
    queue.push_back(std::move(*decoded.message));
}

// Drops the request without a word when the socket is not open; nothing is kept to be sent later.
// A caller that minds must look at the state first.
void RoomClient::Send(const Wire::Request& request)
{
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    const QByteArray bytes = Wire::Encode(request);
    if (bytes.size() > Wire::kMaxMessage) {
        Log::Error(QString("A room message of %1 bytes is too large to send").arg(bytes.size()));
        return;
    }
    socket->sendBinaryMessage(bytes);
}

void RoomClient::SetDispatchPaused(bool next)
{
    paused = next;
}

void RoomClient::Dispatch()
{
    // A handler may call this again, directly or through a nested event loop. The inner call
    // returns at once, so messages stay in order and one handler ends before the next message
    // starts.
    if (dispatching)
        return;
    dispatching = true;
    while (!paused && !queue.empty()) {
        const Incoming next = std::move(queue.front());
        queue.pop_front();
        Guarded(this, [&] { std::visit([this](const auto& message) { Deliver(message); }, next); });
    }
    dispatching = false;
}

// Traffic of views and events is passed on only while InRoom, so what still arrives between
// LeaveRoom and the service's answer goes nowhere. Player and property notices are applied without
// that test.
void RoomClient::Deliver(const Wire::Notice& notice)
{
    std::visit(Overloaded{
                   [this](const Wire::Welcome& m) { OnWelcome(m); },
                   [this](const Wire::Joined& m) { OnJoined(m); },
                   [this](const Wire::JoinFailed& m) { OnJoinFailed(m); },
                   [this](const Wire::PlayerEntered& m) {
                       RoomPlayer player{m.player.actor, m.player.userId, m.player.nickname, m.player.properties};
                       players.push_back(player);
                       emit playerEntered(player);
                   },
                   [this](const Wire::PlayerLeft& m) { OnPlayerLeft(m.actor); },
                   [this](const Wire::MasterChanged& m) {
                       masterActor = m.actor;
                       emit masterSwitched(Player(masterActor));
                   },
                   [this](const Wire::PropertiesChanged& m) {
                       if (m.actor == 0) {
                           MergeProperties(roomProperties, m.changes);
                           emit roomPropertiesChanged(m.changes);
                           return;
                       }
                       for (RoomPlayer& player : players) {
                           if (player.actor == m.actor) {
                               MergeProperties(player.properties, m.changes);
                               emit playerPropertiesChanged(Player(m.actor), m.changes);
                           }
                       }
                   },
                   [this](const Wire::Instantiated& m) {
                       if (InRoom())
                           emit instantiated(m);
                   },
                   [this](const Wire::Destroyed& m) {
                       if (InRoom())
                           emit creationDestroyed(m);
                   },
                   [this](const Wire::OwnerChanged& m) {
                       if (InRoom())
                           emit ownerChanged(m);
                   },
                   [this](const Wire::CallReceived& m) {
                       if (InRoom())
                           emit callReceived(m);
                   },
                   [this](const Wire::StreamReceived& m) {
                       if (InRoom())
                           emit streamReceived(m);
                   },
                   [this](const Wire::EventReceived& m) {
                       if (InRoom())
                           emit eventReceived(m.sender, m.code, m.content);
                   },
                   [this](const Wire::Left&) { EndRoom(); },
                   [this](const Wire::Pong& m) { OnPong(m); },
                   [this](const Wire::NicknameChanged& m) {
                       for (RoomPlayer& player : players) {
                           if (player.actor == m.actor) {
                               player.nickname = m.nickname;
                               emit nicknameChanged(Player(m.actor));
                           }
                       }
                   },
                   [this](const Wire::Refused& m) {
                       Log::Warning("The room service refused a request: " + m.reason);
                       emit refused(m.reason);
                   },
               },
               notice);
}

void RoomClient::Deliver(const LinkDropped& drop)
{
    EndRoom();
    pinger.stop();
    state = State::Disconnected;
    emit disconnected(drop.reason);
}

void RoomClient::OnWelcome(const Wire::Welcome& notice)
{
    userId = notice.userId;
    state = State::Connected;
    // Started only here, when Receive has already set lastHeard for this link; an earlier tick
    // could measure the silence from the previous one.
    pinger.start();
    // Groups belong to the connection at the service, so a new connection hears them again.
    if (!groups.isEmpty())
        Send(Wire::SetInterestGroups{{}, std::vector<quint8>(groups.begin(), groups.end())});
    emit connected();
}

void RoomClient::OnJoined(const Wire::Joined& notice)
{
    state = State::InRoom;
    roomName = notice.room;
    maxPlayers = int(notice.maxPlayers);
    localActor = notice.actor;
    masterActor = notice.master;
    roomProperties = notice.properties;
    players.clear();
    for (const Wire::PlayerInfo& info : notice.players)
        players.push_back({info.actor, info.userId, info.nickname, info.properties});
    emit joinedRoom();
}

void RoomClient::OnJoinFailed(const Wire::JoinFailed& notice)
{
    // Set before the signal, so that a handler may try another room at once. A failed JoinOrCreate
    // is reported as joinRoomFailed, like a plain join.
    state = State::Connected;
    if (notice.mode == quint8(Wire::JoinMode::Create))
        emit createRoomFailed(notice.error, notice.message);
    else
        emit joinRoomFailed(notice.error, notice.message);
}

void RoomClient::OnPlayerLeft(int actor)
{
    const auto gone = std::ranges::find(players, actor, &RoomPlayer::actor);
    if (gone == players.end())
        return;
    const RoomPlayer player = *gone;
    players.erase(gone);
    emit playerLeft(player);
}

void RoomClient::OnPong(const Wire::Pong& notice)
{
    // Both times are readings of this client's clock: a ping stamped 10000 whose pong is delivered
    // at 10045 gives 45 ms. The wait in the queue for the next frame is included.
    roundTrip = int(double(clock.elapsed()) - notice.clientTime);
    measured = true;
}

// Reached from the service's Left and from a dropped link alike. The state test makes leftRoom
// come once when both arrive, since the first one moves the state on.
void RoomClient::EndRoom()
{
    if (state != State::InRoom && state != State::Leaving)
        return;
    // The socket decides: it is still open after an ordinary leave, so another room can be joined,
    // and closed after a drop.
    state = socket && socket->state() == QAbstractSocket::ConnectedState ? State::Connected : State::Disconnected;
    players.clear();
    roomProperties.clear();
    localActor = 0;
    masterActor = 0;
    emit leftRoom();
}

std::vector<RoomPlayer> RoomClient::Players() const
{
    std::vector<RoomPlayer> all;
    for (const RoomPlayer& player : players)
        all.push_back(Player(player.actor));
    return all;
}

// Stored entries keep isLocal and isMaster false; they are worked out on each copy, so a new
// master needs no pass over the list. An unknown actor gives a player that tests false.
RoomPlayer RoomClient::Player(int actor) const
{
    const auto found = std::ranges::find(players, actor, &RoomPlayer::actor);
    if (found == players.end())
        return {};
    RoomPlayer player = *found;
    player.isLocal = actor == localActor;
    player.isMaster = actor == masterActor;
    return player;
}

void RoomClient::Join(const QString& name, Wire::JoinMode mode, int limit, const ValueMap& properties)
{
    if (state != State::Connected) {
        Log::Warning("Cannot enter the room " + name + ": the room client is not connected, or is in a room");
        return;
    }
    state = State::Joining;
    // A negative limit becomes 0, no limit; cast as it is, -1 would turn into 4294967295.
    Send(Wire::JoinRoom{name, quint8(mode), quint32(std::max(limit, 0)), properties});
}

void RoomClient::JoinRoom(const QString& name)
{
    Join(name, Wire::JoinMode::Join, 0, {});
}

void RoomClient::CreateRoom(const QString& name, int limit, const ValueMap& properties)
{
    Join(name, Wire::JoinMode::Create, limit, properties);
}

void RoomClient::JoinOrCreateRoom(const QString& name, int limit, const ValueMap& properties)
{
    Join(name, Wire::JoinMode::JoinOrCreate, limit, properties);
}

void RoomClient::LeaveRoom()
{
    if (state != State::InRoom)
        return;
    state = State::Leaving;
    Send(Wire::LeaveRoom{});
}

void RoomClient::SetLocalPlayerProperties(const ValueMap& changes)
{
    if (InRoom())
        Send(Wire::SetProperties{localActor, changes});
}

void RoomClient::SetRoomProperties(const ValueMap& changes)
{
    if (InRoom())
        Send(Wire::SetProperties{0, changes});
}

void RoomClient::SetNickname(const QString& nickname)
{
    settings.nickname = nickname;
    Send(Wire::SetNickname{nickname});
}

void RoomClient::SetMasterClient(int actor)
{
    if (InRoom())
        Send(Wire::SetMaster{actor});
}

void RoomClient::ChangeInterestGroups(const std::vector<quint8>& remove, const std::vector<quint8>& add)
{
    // Removals go first, so a group in both lists ends up heard. The set is kept even when Send
    // has no link, and OnWelcome sends it then. Group 0 is skipped because Hears accepts it
    // without an entry.
    for (const quint8 group : remove)
        groups.remove(group);
    for (const quint8 group : add) {
        if (group != 0)
            groups.insert(group);
    }
    Send(Wire::SetInterestGroups{remove, add});
}

void RoomClient::RaiseEvent(quint8 code, const Value& content, Wire::Receivers receivers, quint8 group)
{
    if (InRoom())
        Send(Wire::RaiseEvent{code, quint8(receivers), group, content});
}
