/*
 * Accepts web sockets and keeps one Member for each audio link, keyed by its socket; a link that
 * asks for the video path is handed to the video part. A message goes from Receive, which decodes
 * it and insists on a hello first, to the Handle overload for its type. Joins, role changes and
 * departures are announced through ForOthers, and audio packets are forwarded the same way. Drop
 * only starts a close; Gone does the removal when the socket reports that it is disconnected.
 */
#include "services/voice/VoiceHost.h"

#include <QRandomGenerator>
#include <QWebSocket>

namespace {

void Note(const QString& line)
{
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    qInfo("%s", qUtf8Printable("voice: " + line));
}

/// Requests are small; the largest is one Opus packet with its frame number.
constexpr qint64 kMaxRequest = VoiceWire::kMaxPacket + 64 + VoiceWire::kMaxChannelName * 4;

} // namespace

/// A video link's proof that it belongs to an audio link: random, and known only to that link's client.
static QByteArray NewTicket()
{
    QByteArray ticket;
    // Random words of 4 bytes are added until the size is reached, so a size that is no multiple
    // of 4 is rounded up: 10 would give 12.
    while (ticket.size() < VideoWire::kTicketBytes) {
        const quint32 word = QRandomGenerator::system()->generate();
        ticket.append(reinterpret_cast<const char*>(&word), sizeof word);
    }
    return ticket;
}

VoiceHost::VoiceHost(const QString& appId) : appId(appId), server("Quorlin voice", QWebSocketServer::SecureMode)
{
    server.setMaxPendingConnections(64);
    connect(&server, &QWebSocketServer::newConnection, this, &VoiceHost::Accept);
    connect(&server, &QWebSocketServer::peerVerifyError, this,
            [](const QSslError& error) { Note("a client's TLS failed: " + error.errorString()); });
}

VoiceHost::~VoiceHost()
{
    server.close();
    for (auto& [socket, link] : videoLinks) {
        // Disconnected before the abort, because the `disconnected` signal would otherwise run a
        // handler that erases from the map being walked.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    for (auto& [socket, member] : members) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

// With port 0 the system picks a free port, which Port() then reports. On failure `error` holds
// the server's reason.
bool VoiceHost::Listen(quint16 port, const QSslConfiguration& tls, QString& error)
{
    server.setSslConfiguration(tls);
    if (server.listen(QHostAddress::LocalHost, port))
        return true;
    error = server.errorString();
    return false;
}

void VoiceHost::Accept()
{
    // Takes connections until none is waiting, as several may have queued up by the time this
    // runs.
    while (QWebSocket* socket = server.nextPendingConnection()) {
        if (socket->requestUrl().path() == VideoWire::kVideoPath) {
            AcceptVideo(socket);
            continue;
        }
        socket->setMaxAllowedIncomingMessageSize(kMaxRequest);
        // The Member is held by pointer, so this reference stays good while the map changes. The
        // handlers below capture it, and Gone disconnects them when it removes the member.
        Member& member = *members.emplace(socket, std::make_unique<Member>()).first->second;
        member.socket = socket;
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, &member](const QByteArray& bytes) { Receive(member, bytes); });
        connect(socket, &QWebSocket::textMessageReceived, this, [this, &member] { Drop(member, "it sent text"); });
        connect(socket, &QWebSocket::disconnected, this, [this, &member] { Gone(member); });
    }
}

void VoiceHost::Send(Member& to, const VoiceWire::Notice& notice)
{
    if (to.socket->state() == QAbstractSocket::ConnectedState)
        to.socket->sendBinaryMessage(Wire::Encode(notice));
}

// The close may end the link at once and free the member through Gone, so callers return straight
// after this and do not touch the member again.
void VoiceHost::Drop(Member& member, const QString& reason)
{
    Note("dropping a client because " + reason);
    member.socket->close(QWebSocketProtocol::CloseCodeProtocolError, reason);
}

void VoiceHost::Refuse(Member& member, int code, const QString& reason)
{
    Send(member, VoiceWire::Refused{code, reason});
}

void VoiceHost::Gone(Member& member)
{
    // The order matters: the others are told while the member still has its channel and uid, and
    // its video links let go of it before it is freed.
    LeaveChannel(member, VoiceWire::Offline::Dropped);
    CloseVideoOf(member);
    const auto found = members.find(member.socket);
    if (found == members.end())
        return;
    QWebSocket* socket = found->first;
    // Keeps the member alive until the end of this function, although its map entry goes on the
    // next line.
    std::unique_ptr<Member> owned = std::move(found->second);
    members.erase(found);
    socket->disconnect(this);
    // Deleted later because this runs inside a signal of that same socket.
    socket->deleteLater();
}

void VoiceHost::Receive(Member& member, const QByteArray& bytes)
{
    Wire::Decoded<VoiceWire::Request> decoded = Wire::Decode<VoiceWire::Request>(bytes);
    if (!decoded.message)
        return Drop(member, "its message is malformed: " + decoded.error);
    if (!member.welcomed && !std::holds_alternative<VoiceWire::Hello>(*decoded.message))
        return Drop(member, "it did not say hello first");
    std::visit([&](const auto& request) { Handle(member, request); }, *decoded.message);
}

template <class Visit>
void VoiceHost::ForOthers(const Member& member, Visit visit)
{
    // Members outside a channel have an empty name and are skipped, so a caller without a channel
    // reaches nobody. `visit` must not add or remove members, as the map is being walked.
    for (auto& [socket, other] : members)
        if (other.get() != &member && !other->channel.isEmpty() && other->channel == member.channel)
            visit(*other);
}

void VoiceHost::Handle(Member& member, const VoiceWire::Hello& request)
{
    if (member.welcomed)
        return;
    if (request.protocol != VoiceWire::kProtocol)
        return Drop(member, QString("it speaks protocol %1").arg(request.protocol));
    if (request.appId != appId) {
        // The refusal goes out before the close, so that the client can read the code.
        Refuse(member, VoiceWire::kInvalidAppId, "the application id is not known here");
        return Drop(member, "its application id is not known");
    }
    member.welcomed = true;
    member.ticket = NewTicket();
    Send(member, VoiceWire::VideoTicket{member.ticket});
}

void VoiceHost::Handle(Member& member, const VoiceWire::Join& request)
{
    const std::optional<VoiceWire::Role> role = VoiceWire::RoleOf(request.role);
    // Checked before the old channel is left, so a refused join keeps the member where it was.
    if (request.channel.isEmpty() || request.channel.size() > VoiceWire::kMaxChannelName || !role)
        return Refuse(member, VoiceWire::kJoinRefused, "a channel needs a name of 1 to 256 characters and a role");
    LeaveChannel(member, VoiceWire::Offline::Quit);
    member.channel = request.channel;
    member.role = *role;
    // Each join takes a new uid, even into the same channel. The first is 1, and 0 means that the
    // member has not joined yet.
    member.uid = ++lastUid;
    VoiceWire::Joined joined{member.channel, member.uid, {}};
    // One pass does both directions. With broadcaster 1 and audience member 2 present, a
    // broadcaster joining as 3 is announced to both and gets the list {1}; an audience member
    // joining gets the same list and is announced to nobody.
    ForOthers(member, [&](Member& other) {
        if (other.role == VoiceWire::Role::Broadcaster)
            joined.broadcasters.push_back(other.uid);
        if (member.role == VoiceWire::Role::Broadcaster)
            Send(other, VoiceWire::UserJoined{member.uid});
    });
    Send(member, joined);
}

void VoiceHost::Handle(Member& member, const VoiceWire::Leave&)
{
    LeaveChannel(member, VoiceWire::Offline::Quit);
    Send(member, VoiceWire::Left{});
}

void VoiceHost::Handle(Member& member, const VoiceWire::SetRole& request)
{
    const std::optional<VoiceWire::Role> role = VoiceWire::RoleOf(request.role);
    if (!role)
        return Drop(member, "it asked for a role there is not");
    const VoiceWire::Role previous = member.role;
    // Asking for the role it already has changes nothing and gets no answer.
    if (*role == previous)
        return;
    member.role = *role;
    // Outside a channel there is nobody to tell, but the client still gets its RoleChanged.
    if (!member.channel.isEmpty())
        ForOthers(member, [&](Member& other) {
            if (*role == VoiceWire::Role::Broadcaster)
                Send(other, VoiceWire::UserJoined{member.uid});
            else
                Send(other, VoiceWire::UserOffline{member.uid, quint8(VoiceWire::Offline::BecameAudience)});
        });
    Send(member, VoiceWire::RoleChanged{quint8(previous), quint8(*role)});
}

void VoiceHost::Handle(Member& member, const VoiceWire::Speak& request)
{
    // Ignored rather than dropped, since packets may still be on their way when a member leaves or
    // becomes audience.
    if (member.channel.isEmpty() || member.role != VoiceWire::Role::Broadcaster)
        return;
    if (request.packet.isEmpty() || request.packet.size() > VoiceWire::kMaxPacket)
        return Drop(member, "it sent an audio packet of a size Opus does not make");
    // Encoded once, and the same bytes go to each receiver.
    const QByteArray heard =
        Wire::Encode(VoiceWire::Notice(VoiceWire::Heard{member.uid, request.frame, request.packet}));
    ForOthers(member, [&](Member& other) {
        // A receiver with 8191 bytes waiting still gets the packet; with 8192 it misses this one.
        if (other.socket->state() == QAbstractSocket::ConnectedState && other.socket->bytesToWrite() < kBacklogBytes)
            other.socket->sendBinaryMessage(heard);
    });
}

void VoiceHost::LeaveChannel(Member& member, VoiceWire::Offline reason)
{
    // Makes a second call harmless: a member that left and then disconnects is announced once.
    if (member.channel.isEmpty())
        return;
    if (member.role == VoiceWire::Role::Broadcaster)
        ForOthers(member, [&](Member& other) { Send(other, VoiceWire::UserOffline{member.uid, quint8(reason)}); });
    // Cleared last, because ForOthers finds the others by this name.
    member.channel.clear();
}
