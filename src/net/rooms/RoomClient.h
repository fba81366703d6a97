#pragma once

#include "net/rooms/wire/Messages.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <deque>

class QWebSocket;

/// Where and as whom a client joins the room service.
struct RoomSettings {
    /// A "wss:" address; the connection always verifies the service's certificate.
    QUrl address;
    QString appId;
    QString appVersion;
    /// Empty: the service makes one up.
    QString userId;
    QString nickname;
    /// A link that brings nothing for this long, pings included, counts as dropped.
    int disconnectTimeoutMs = 65535;
};

/// A participant of the room, as the client last heard of it.
struct RoomPlayer {
    int actor = 0;
    QString userId;
    QString nickname;
    ValueMap properties;
    bool isLocal = false;
    bool isMaster = false;

    explicit operator bool() const { return actor != 0; }
    /// The property of that name, or null.
    Value Property(const QString& key) const;
};

/// One connection to the room service over a TLS web socket, and the room it is in. Messages that arrive are queued
/// and delivered at the start of the engine's next frame, on the main thread; pausing keeps them queued without
/// loss. The room's state (players, master, properties) changes as each message is delivered, so it always agrees
/// with the callbacks heard so far. The process's own connection is `Network::Client()`; tests may make more. It needs
/// the engine, whose frames deliver its messages.
class RoomClient : public QObject {
    Q_OBJECT

public:
    enum class State { Disconnected, Connecting, Connected, Joining, InRoom, Leaving };

    explicit RoomClient(QObject* parent = nullptr);
    ~RoomClient() override;

    // Connection
    /// Harmless while connecting or connected.
    void Connect(const RoomSettings& settings);
    void Disconnect();
    State CurrentState() const { return state; }
    bool IsConnected() const { return state != State::Disconnected && state != State::Connecting; }
    bool InRoom() const { return state == State::InRoom; }
    QString UserId() const { return userId; }
    /// The last measured round trip to the service, in milliseconds; 0 before the first, which comes a few seconds
    /// after connecting.
    int RoundTripMs() const { return roundTrip; }
    bool HasRoundTrip() const { return measured; }
    /// Messages from the service that could not be read, each of which dropped the link, since this client was made.
    int MalformedMessages() const { return malformed; }

    // Rooms
    void JoinRoom(const QString& name);
    /// `maxPlayers` 0 is no limit.
    void CreateRoom(const QString& name, int maxPlayers, const ValueMap& properties = {});
    void JoinOrCreateRoom(const QString& name, int maxPlayers, const ValueMap& properties = {});
    void LeaveRoom();

    QString RoomName() const { return roomName; }
    int MaxPlayers() const { return maxPlayers; }
    int LocalActor() const { return localActor; }
    int MasterActor() const { return masterActor; }
    bool IsMasterClient() const { return InRoom() && masterActor == localActor; }
    /// In order of arrival; the local player included.
    std::vector<RoomPlayer> Players() const;
    RoomPlayer Player(int actor) const;
    RoomPlayer LocalPlayer() const { return Player(localActor); }
    const ValueMap& RoomProperties() const { return roomProperties; }

    /// Merged into the local player's properties; a null value removes its key.
    void SetLocalPlayerProperties(const ValueMap& changes);
    void SetRoomProperties(const ValueMap& changes);
    /// The name that the others see, from now on and on later connections.
    void SetNickname(const QString& nickname);
    /// Any player may make itself master; the master may hand the role to anyone in the room.
    void SetMasterClient(int actor);

    // Interest groups. Group 0 is always heard.
    void ChangeInterestGroups(const std::vector<quint8>& remove, const std::vector<quint8>& add);
    bool Hears(quint8 group) const { return group == 0 || groups.contains(group); }

    // Traffic of network views, events and pings
    void Send(const Wire::Request& request);
    void RaiseEvent(quint8 code, const Value& content, Wire::Receivers receivers = Wire::Receivers::Others,
                    quint8 group = 0);

    // Dispatch
    void SetDispatchPaused(bool paused);
    bool DispatchPaused() const { return paused; }
    /// Delivers what has arrived, unless paused. The engine's frame calls it; a client without an engine may too.
    void Dispatch();

    // Rates, in updates a second: how often network views write their streams, and how often what they wrote goes
    // out. Remote calls and other requests go out at once.
    int sendRate = 10;
    int serializationRate = 10;

signals:
    void connected();
    void disconnected(const QString& reason);
    void joinedRoom();
    void joinRoomFailed(int error, const QString& message);
    void createRoomFailed(int error, const QString& message);
    void playerEntered(const RoomPlayer& player);
    /// The player is no longer in `Players()`.
    void playerLeft(const RoomPlayer& player);
    void masterSwitched(const RoomPlayer& master);
    /// Exactly once for each room joined, whether by request or because the link dropped.
    void leftRoom();
    void playerPropertiesChanged(const RoomPlayer& player, const ValueMap& changes);
    void nicknameChanged(const RoomPlayer& player);
    void roomPropertiesChanged(const ValueMap& changes);
    void eventReceived(int sender, int code, const Value& content);
    /// The service turned a request down.
    void refused(const QString& reason);

    // For network views
    void instantiated(const Wire::Instantiated& notice);
    void creationDestroyed(const Wire::Destroyed& notice);
    void ownerChanged(const Wire::OwnerChanged& notice);
    void callReceived(const Wire::CallReceived& notice);
    void streamReceived(const Wire::StreamReceived& notice);

private:
    struct LinkDropped {
        QString reason;
    };
    using Incoming = std::variant<Wire::Notice, LinkDropped>;

    void Receive(const QByteArray& bytes);
    void Deliver(const Wire::Notice& notice);
    void Deliver(const LinkDropped& drop);
    void Join(const QString& name, Wire::JoinMode mode, int maxPlayers, const ValueMap& properties);
    void EndRoom();
    void OnWelcome(const Wire::Welcome& notice);
    void OnJoined(const Wire::Joined& notice);
    void OnJoinFailed(const Wire::JoinFailed& notice);
    void OnPlayerLeft(int actor);
    void OnPong(const Wire::Pong& notice);

    QPointer<QWebSocket> socket;
    RoomSettings settings;
    State state = State::Disconnected;
    std::deque<Incoming> queue;
    bool paused = false;
    bool dispatching = false;

    QString userId;
    QString roomName;
    int maxPlayers = 0;
    int localActor = 0;
    int masterActor = 0;
    std::vector<RoomPlayer> players;
    ValueMap roomProperties;
    QSet<quint8> groups;

    QTimer pinger;
    QElapsedTimer clock;
    qint64 lastHeard = 0;
    int roundTrip = 0;
    bool measured = false;
    int malformed = 0;
};
