#pragma once

#include "net/rooms/wire/Messages.h"

/// The messages of the voice service's video links, in the byte form of the room protocol. A video link is a second
/// TLS web socket beside the audio one, at the path `kVideoPath`, so that a picture never holds up speech. It belongs
/// to the audio link whose ticket it shows (`VoiceWire::VideoTicket`), and so to that link's channel, user id and role:
/// the service takes pictures only from a broadcaster and forwards them to the channel's other video links.
namespace VideoWire {

inline constexpr quint8 kProtocol = 1;
inline constexpr auto kVideoPath = "/video";
/// A coded picture larger than this is not sent.
inline constexpr qsizetype kMaxPicture = 512 * 1024;
inline constexpr qsizetype kTicketBytes = 16;

/// What a picture shows; a user may send one of each at once.
enum class Source : quint8 { Camera = 0, Screen = 1 };

// Requests

/// The first message of a video link. A link that sends anything else first, or a ticket no audio link holds, is
/// dropped.
struct Hello {
    quint8 protocol = kProtocol;
    QString appId;
    QByteArray ticket;
    template <class A>
    void Fields(A& a)
    {
        a(protocol, appId, ticket);
    }
};

/// One VP8 frame of the sender's `source`, numbered per source so that a receiver sees what went missing.
struct Show {
    quint8 source = quint8(Source::Camera);
    quint32 frame = 0;
    bool key = false;
    quint16 width = 0;
    quint16 height = 0;
    QByteArray data;
    template <class A>
    void Fields(A& a)
    {
        a(source, frame, key, width, height, data);
    }
};

using Request = std::variant<Hello, Show>;

// Notices

/// A frame that the broadcaster `uid` showed, as its `Show` carried it.
struct Seen {
    quint32 uid = 0;
    quint8 source = quint8(Source::Camera);
    quint32 frame = 0;
    bool key = false;
    quint16 width = 0;
    quint16 height = 0;
    QByteArray data;
    template <class A>
    void Fields(A& a)
    {
        a(uid, source, frame, key, width, height, data);
    }
};

using Notice = std::variant<Seen>;

inline bool IsSource(quint8 byte)
{
    return byte == quint8(Source::Camera) || byte == quint8(Source::Screen);
}

} // namespace VideoWire
