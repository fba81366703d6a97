#pragma once

#include "net/rooms/wire/Messages.h"

/// The messages of the voice protocol, in the byte form of the room protocol (`Wire::Writer`, `Wire::Reader`): each
/// structure lists its fields once, and its position in its variant is its one-byte code. Audio travels as one Opus
/// packet of 20 ms per message, numbered by the sender's frame clock, which runs on through silence so that a gap in
/// the numbers is time that passed.
namespace VoiceWire {

inline constexpr quint8 kProtocol = 1;
/// The largest Opus packet there is.
inline constexpr qsizetype kMaxPacket = 1275;
/// Channel names longer than this are refused.
inline constexpr qsizetype kMaxChannelName = 256;

/// Codes of `Refused`; the client reports them as its errors of the same number.
inline constexpr qint32 kJoinRefused = 20;
inline constexpr qint32 kInvalidAppId = 101;

enum class Role : quint8 { Broadcaster = 1, Audience = 2 };
enum class Offline : quint8 { Quit = 0, Dropped = 1, BecameAudience = 2 };

// Requests

/// The first message of a link: the protocol it speaks and the application it belongs to. A link that sends anything
/// else first is dropped; an unknown application is refused, then dropped.
struct Hello {
    quint8 protocol = kProtocol;
    QString appId;
    template <class A>
    void Fields(A& a)
    {
        a(protocol, appId);
    }
};

/// Enter `channel` in a role, leaving the one before; answered with `Joined`.
struct Join {
    QString channel;
    quint8 role = quint8(Role::Broadcaster);
    template <class A>
    void Fields(A& a)
    {
        a(channel, role);
    }
};

/// Leave the channel; answered with `Left`, also when there was none.
struct Leave {
    template <class A>
    void Fields(A&)
    {
    }
};

/// Change the role inside the channel.
struct SetRole {
    quint8 role = quint8(Role::Broadcaster);
    template <class A>
    void Fields(A& a)
    {
        a(role);
    }
};

/// One Opus packet of the sender's frame `frame`; forwarded only from a broadcaster.
struct Speak {
    quint32 frame = 0;
    QByteArray packet;
    template <class A>
    void Fields(A& a)
    {
        a(frame, packet);
    }
};

using Request = std::variant<Hello, Join, Leave, SetRole, Speak>;

// Notices

/// A request was refused; `code` is one of the codes above.
struct Refused {
    qint32 code = 0;
    QString reason;
    template <class A>
    void Fields(A& a)
    {
        a(code, reason);
    }
};

/// The broadcasters already in the channel come with the join.
struct Joined {
    QString channel;
    quint32 uid = 0;
    std::vector<quint32> broadcasters;
    template <class A>
    void Fields(A& a)
    {
        a(channel, uid, broadcasters);
    }
};

/// A broadcaster entered the channel, or an audience member became one.
struct UserJoined {
    quint32 uid = 0;
    template <class A>
    void Fields(A& a)
    {
        a(uid);
    }
};

/// A broadcaster left, dropped, or became audience.
struct UserOffline {
    quint32 uid = 0;
    quint8 reason = quint8(Offline::Quit);
    template <class A>
    void Fields(A& a)
    {
        a(uid, reason);
    }
};

/// The own leave has taken effect.
struct Left {
    template <class A>
    void Fields(A&)
    {
    }
};

/// The own role changed, as role bytes.
struct RoleChanged {
    quint8 previous = 0;
    quint8 next = 0;
    template <class A>
    void Fields(A& a)
    {
        a(previous, next);
    }
};

/// A packet that the broadcaster `uid` spoke, as its `Speak` carried it.
struct Heard {
    quint32 uid = 0;
    quint32 frame = 0;
    QByteArray packet;
    template <class A>
    void Fields(A& a)
    {
        a(uid, frame, packet);
    }
};

/// Sent once a link is let in: the secret with which a video link of the same client joins it (`VideoWire::Hello`).
struct VideoTicket {
    QByteArray ticket;
    template <class A>
    void Fields(A& a)
    {
        a(ticket);
    }
};

using Notice = std::variant<Refused, Joined, UserJoined, UserOffline, Left, RoleChanged, Heard, VideoTicket>;

/// A role byte from the wire, or nothing when it names no role.
inline std::optional<Role> RoleOf(quint8 byte)
{
    if (byte == quint8(Role::Broadcaster) || byte == quint8(Role::Audience))
        return Role(byte);
    return std::nullopt;
}

} // namespace VoiceWire
