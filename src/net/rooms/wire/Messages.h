#pragma once

#include "net/rooms/wire/Codec.h"

#include <limits>

/// The messages of the room protocol. Each structure lists its fields once, in wire order, and its position in the
/// variant below is its one-byte code. Requests go from a client to the service; notices come back, each stamped by
/// the service with the actor that caused it (0 for the service itself).
namespace Wire {

inline constexpr quint8 kProtocol = 1;

/// Each actor allocates view ids from its own block; the block of actor 0 is the scene's. Once an actor has used its
/// first block it goes on in a wide block of its own above `kWideViews`, so that someone who draws a lot can share
/// many more strokes. Id 0 of either block is no view.
inline constexpr qint32 kViewsPerActor = 1000;
inline constexpr qint32 kWideViews = 1'000'000'000;
inline constexpr qint32 kWideViewsPerActor = 40'000;
/// The last actor whose wide block fits below the largest id.
inline constexpr qint32 kLastWideActor = (std::numeric_limits<qint32>::max() - kWideViews) / kWideViewsPerActor - 1;

/// The actor whose block holds `viewId`.
constexpr qint32 ActorOfView(qint32 viewId)
{
    return viewId >= kWideViews ? (viewId - kWideViews) / kWideViewsPerActor : viewId / kViewsPerActor;
}

/// Whether `viewId` is one that `actor` may give to a view of its own.
constexpr bool IsViewOfActor(qint32 viewId, qint32 actor)
{
    const qint32 place = viewId >= kWideViews ? (viewId - kWideViews) % kWideViewsPerActor : viewId % kViewsPerActor;
    return viewId > 0 && ActorOfView(viewId) == actor && place != 0;
}

/// How many view ids `actor` has in all.
constexpr qint32 ViewsOfActor(qint32 actor)
{
    return (kViewsPerActor - 1) + (actor <= kLastWideActor ? kWideViewsPerActor - 1 : 0);
}

/// The `index`th view id of `actor`, from 1 to `ViewsOfActor(actor)`: its first block, then its wide block.
constexpr qint32 ViewOfActor(qint32 actor, qint32 index)
{
    return index < kViewsPerActor ? actor * kViewsPerActor + index
                                  : kWideViews + actor * kWideViewsPerActor + (index - kViewsPerActor + 1);
}

enum class Receivers : quint8 { All, Others, Master, Player };
enum class JoinMode : quint8 { Join, Create, JoinOrCreate };
enum class JoinError : quint8 { None, NoSuchRoom, Full, Exists, InvalidName, AlreadyInRoom };

struct PlayerInfo {
    qint32 actor = 0;
    QString userId;
    QString nickname;
    ValueMap properties;
    template <class A>
    void Fields(A& a)
    {
        a(actor, userId, nickname, properties);
    }
};

/// Stream entries that changed: the position of each value and its new content.
using StreamChanges = std::vector<std::pair<quint16, Value>>;

// Requests

struct Hello {
    quint8 protocol = kProtocol;
    QString appId;
    QString appVersion;
    QString userId;
    QString nickname;
    template <class A>
    void Fields(A& a)
    {
        a(protocol, appId, appVersion, userId, nickname);
    }
};

struct JoinRoom {
    QString name;
    quint8 mode = quint8(JoinMode::Join);
    /// 0 is no limit. Only a room that this request creates takes it.
    quint32 maxPlayers = 0;
    ValueMap properties;
    template <class A>
    void Fields(A& a)
    {
        a(name, mode, maxPlayers, properties);
    }
};

struct LeaveRoom {
    template <class A>
    void Fields(A&)
    {
    }
};

/// For actor 0 the room's properties; otherwise the sender's own. A null value removes its key.
struct SetProperties {
    qint32 actor = 0;
    ValueMap changes;
    template <class A>
    void Fields(A& a)
    {
        a(actor, changes);
    }
};

struct SetMaster {
    qint32 actor = 0;
    template <class A>
    void Fields(A& a)
    {
        a(actor);
    }
};

struct Instantiate {
    QString templateName;
    /// One per network view of the template, in tree order; the first names the object.
    std::vector<qint32> viewIds;
    QVector3D position;
    QQuaternion rotation;
    quint8 group = 0;
    /// Owned by the room rather than its creator: it stays when the creator leaves, and the master controls it.
    bool sceneOwned = false;
    Value data;
    template <class A>
    void Fields(A& a)
    {
        a(templateName, viewIds, position, rotation, group, sceneOwned, data);
    }
};

struct Destroy {
    qint32 viewId = 0;
    template <class A>
    void Fields(A& a)
    {
        a(viewId);
    }
};

struct TransferOwnership {
    qint32 viewId = 0;
    qint32 actor = 0;
    template <class A>
    void Fields(A& a)
    {
        a(viewId, actor);
    }
};

struct Call {
    qint32 viewId = 0;
    QString method;
    quint8 receivers = quint8(Receivers::All);
    /// The addressee when `receivers` is `Player`.
    qint32 actor = 0;
    /// The view's interest group, which limits who hears a call to all or to others.
    quint8 group = 0;
    ValueList arguments;
    template <class A>
    void Fields(A& a)
    {
        a(viewId, method, receivers, actor, group, arguments);
    }
};

struct Stream {
    qint32 viewId = 0;
    quint8 group = 0;
    /// The sender's game time when it wrote the values.
    double time = 0;
    StreamChanges changes;
    template <class A>
    void Fields(A& a)
    {
        a(viewId, group, time, changes);
    }
};

struct RaiseEvent {
    quint8 code = 0;
    quint8 receivers = quint8(Receivers::All);
    quint8 group = 0;
    Value content;
    template <class A>
    void Fields(A& a)
    {
        a(code, receivers, group, content);
    }
};

/// Group 0 is always heard and cannot be removed.
struct SetInterestGroups {
    std::vector<quint8> remove;
    std::vector<quint8> add;
    template <class A>
    void Fields(A& a)
    {
        a(remove, add);
    }
};

struct Ping {
    double clientTime = 0;
    template <class A>
    void Fields(A& a)
    {
        a(clientTime);
    }
};

/// The name that the other players see; it stays with the connection from room to room.
struct SetNickname {
    QString nickname;
    template <class A>
    void Fields(A& a)
    {
        a(nickname);
    }
};

using Request = std::variant<Hello, JoinRoom, LeaveRoom, SetProperties, SetMaster, Instantiate, Destroy,
                             TransferOwnership, Call, Stream, RaiseEvent, SetInterestGroups, Ping, SetNickname>;

// Notices

struct Welcome {
    QString userId;
    template <class A>
    void Fields(A& a)
    {
        a(userId);
    }
};

struct Joined {
    QString room;
    qint32 actor = 0;
    qint32 master = 0;
    quint32 maxPlayers = 0;
    bool created = false;
    std::vector<PlayerInfo> players;
    ValueMap properties;
    template <class A>
    void Fields(A& a)
    {
        a(room, actor, master, maxPlayers, created, players, properties);
    }
};

struct JoinFailed {
    quint8 mode = 0;
    quint8 error = 0;
    QString message;
    template <class A>
    void Fields(A& a)
    {
        a(mode, error, message);
    }
};

struct PlayerEntered {
    PlayerInfo player;
    template <class A>
    void Fields(A& a)
    {
        a(player);
    }
};

struct PlayerLeft {
    qint32 actor = 0;
    template <class A>
    void Fields(A& a)
    {
        a(actor);
    }
};

struct MasterChanged {
    qint32 actor = 0;
    template <class A>
    void Fields(A& a)
    {
        a(actor);
    }
};

struct PropertiesChanged {
    qint32 sender = 0;
    qint32 actor = 0;
    ValueMap changes;
    template <class A>
    void Fields(A& a)
    {
        a(sender, actor, changes);
    }
};

struct Instantiated {
    qint32 sender = 0;
    /// 0 for an object of the room.
    qint32 owner = 0;
    Instantiate object;
    template <class A>
    void Fields(A& a)
    {
        a(sender, owner, object);
    }
};

struct Destroyed {
    qint32 sender = 0;
    qint32 viewId = 0;
    template <class A>
    void Fields(A& a)
    {
        a(sender, viewId);
    }
};

struct OwnerChanged {
    qint32 sender = 0;
    qint32 viewId = 0;
    qint32 owner = 0;
    template <class A>
    void Fields(A& a)
    {
        a(sender, viewId, owner);
    }
};

struct CallReceived {
    qint32 sender = 0;
    qint32 viewId = 0;
    QString method;
    ValueList arguments;
    template <class A>
    void Fields(A& a)
    {
        a(sender, viewId, method, arguments);
    }
};

struct StreamReceived {
    qint32 sender = 0;
    qint32 viewId = 0;
    double time = 0;
    StreamChanges changes;
    template <class A>
    void Fields(A& a)
    {
        a(sender, viewId, time, changes);
    }
};

struct EventReceived {
    qint32 sender = 0;
    quint8 code = 0;
    Value content;
    template <class A>
    void Fields(A& a)
    {
        a(sender, code, content);
    }
};

struct Left {
    template <class A>
    void Fields(A&)
    {
    }
};

struct Pong {
    double clientTime = 0;
    template <class A>
    void Fields(A& a)
    {
        a(clientTime);
    }
};

/// A request that the service did not carry out, with the reason; the code is the request's.
struct Refused {
    quint8 request = 0;
    QString reason;
    template <class A>
    void Fields(A& a)
    {
        a(request, reason);
    }
};

struct NicknameChanged {
    qint32 actor = 0;
    QString nickname;
    template <class A>
    void Fields(A& a)
    {
        a(actor, nickname);
    }
};

using Notice = std::variant<Welcome, Joined, JoinFailed, PlayerEntered, PlayerLeft, MasterChanged, PropertiesChanged,
                            Instantiated, Destroyed, OwnerChanged, CallReceived, StreamReceived, EventReceived, Left,
                            Pong, Refused, NicknameChanged>;

/// The code of a request as `Refused` names it.
template <class M>
constexpr quint8 CodeOf()
{
    return []<std::size_t... I>(std::index_sequence<I...>)
    {
        quint8 code = 0;
        ((std::is_same_v<M, std::variant_alternative_t<I, Request>> ? code = I : 0), ...);
        return code;
    }
    (std::make_index_sequence<std::variant_size_v<Request>>());
}

template <class Message>
QByteArray Encode(const Message& message)
{
    Writer writer;
    writer.Byte(quint8(message.index()));
    std::visit([&](const auto& body) { writer(body); }, message);
    return writer.bytes;
}

/// A whole message, or what is wrong with it.
template <class Message>
struct Decoded {
    std::optional<Message> message;
    QString error;
};

template <class Message>
Decoded<Message> Decode(QByteArrayView bytes)
{
    if (bytes.size() > kMaxMessage)
        return {{}, QString("a message of %1 bytes is over the limit").arg(bytes.size())};
    try {
        Reader reader(bytes);
        const quint8 code = reader.Byte();
        std::optional<Message> message;
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            ((code == I ? (message.emplace(std::in_place_index<I>), reader(std::get<I>(*message)), 0) : 0), ...);
        }
        (std::make_index_sequence<std::variant_size_v<Message>>());
        if (!message)
            return {{}, QString("there is no message %1").arg(code)};
        reader.Finish();
        return {std::move(message), {}};
    } catch (const WireError& error) {
        return {{}, QString::fromStdString(error.what())};
    }
}

} // namespace Wire
