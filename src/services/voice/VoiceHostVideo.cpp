/*
 * Forwards pictures between video links, using the members that the audio part of the same class
 * keeps. A new link has no member until its hello shows a ticket that matches a welcomed one; from
 * then on its pictures go out under that member's uid, channel and role. Each receiving link
 * remembers, per stream, whether it must wait for a key frame. A link points at its member without
 * owning it, so CloseVideoOf has to clear that pointer before the member is freed.
 */
#include "services/voice/VoiceHost.h"

#include <QPointer>
#include <QWebSocket>

// The video links: each is bound to one member by its ticket and carries that member's pictures to the video links
// of the other members of its channel.

namespace {

constexpr qint64 kMaxVideoRequest = VideoWire::kMaxPicture + 256;

} // namespace

void VoiceHost::AcceptVideo(QWebSocket* socket)
{
    socket->setMaxAllowedIncomingMessageSize(kMaxVideoRequest);
    // Held by pointer in the map, so the reference that the handlers capture outlives changes to
    // other entries.
    VideoLink& link = *videoLinks.emplace(socket, std::make_unique<VideoLink>()).first->second;
    link.socket = socket;
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, &link](const QByteArray& bytes) { ReceiveVideo(link, bytes); });
    connect(socket, &QWebSocket::textMessageReceived, this, [this, &link] { DropVideo(link, "it sent text"); });
    connect(socket, &QWebSocket::disconnected, this, [this, &link] { VideoGone(link); });
}

void VoiceHost::DropVideo(VideoLink& link, const QString& reason)
{
    qInfo("%s", qUtf8Printable("voice: dropping a video link because " + reason));
    // Unbound before the close, so that this link gets no more pictures, and because the close may
    // free the link.
    link.member = nullptr;
    link.socket->close(QWebSocketProtocol::CloseCodeProtocolError, reason);
}

void VoiceHost::VideoGone(VideoLink& link)
{
    const auto found = videoLinks.find(link.socket);
    if (found == videoLinks.end())
        return;
    QWebSocket* socket = found->first;
    // Keeps the link alive to the end of this function; the socket is deleted later because its
    // own signal is running.
    std::unique_ptr<VideoLink> owned = std::move(found->second);
    videoLinks.erase(found);
    socket->disconnect(this);
    socket->deleteLater();
}

void VoiceHost::CloseVideoOf(const Member& member)
{
    // Closing may end a link at once, which takes it out of the map: close them after the search.
    std::vector<QPointer<QWebSocket>> closing;
    for (auto& [socket, link] : videoLinks) {
        if (link->member == &member) {
            link->member = nullptr;
            closing.emplace_back(socket);
        }
    }
    for (const QPointer<QWebSocket>& socket : closing) {
        // The pointer turns null if the socket was deleted in the meantime.
        if (socket)
            socket->close();
    }
}

void VoiceHost::ReceiveVideo(VideoLink& link, const QByteArray& bytes)
{
    Wire::Decoded<VideoWire::Request> decoded = Wire::Decode<VideoWire::Request>(bytes);
    if (!decoded.message)
        return DropVideo(link, "its message is malformed: " + decoded.error);
    if (!link.member && !std::holds_alternative<VideoWire::Hello>(*decoded.message))
        return DropVideo(link, "it did not show a ticket first");
    std::visit([&](const auto& request) { Handle(link, request); }, *decoded.message);
}

void VoiceHost::Handle(VideoLink& link, const VideoWire::Hello& request)
{
    // The first ticket binds the link for good; a later hello is ignored, whatever it shows.
    if (link.member)
        return;
    if (request.protocol != VideoWire::kProtocol || request.appId != appId)
        return DropVideo(link, "it speaks another protocol or application");
    for (auto& [socket, member] : members) {
        if (member->welcomed && !member->ticket.isEmpty() && member->ticket == request.ticket) {
            link.member = member.get();
            return;
        }
    }
    DropVideo(link, "its ticket belongs to no audio link");
}

void VoiceHost::Handle(VideoLink& link, const VideoWire::Show& request)
{
    // Never null here: ReceiveVideo lets nothing but a hello through before a member is bound.
    const Member& sender = *link.member;
    // A picture sent outside a channel or as audience is ignored, and the link stays open.
    if (sender.channel.isEmpty() || sender.role != VoiceWire::Role::Broadcaster)
        return;
    if (!VideoWire::IsSource(request.source) || request.data.isEmpty() || request.data.size() > VideoWire::kMaxPicture
        || request.width == 0 || request.height == 0)
        return DropVideo(link, "it sent a picture that is empty, too large or of no source");
    const QByteArray seen = Wire::Encode(VideoWire::Notice(VideoWire::Seen{
        sender.uid, request.source, request.frame, request.key, request.width, request.height, request.data}));
    // Each source of a sender is a stream of its own, so a loss in one does not hold back the
    // other.
    const std::pair<quint32, quint8> stream{sender.uid, request.source};
    for (auto& [socket, other] : videoLinks) {
        if (!other->member || other->member == &sender || other->member->channel != sender.channel
            || socket->state() != QAbstractSocket::ConnectedState)
            continue;
        // A receiver's decoder starts at a key frame.
        bool& waiting = other->waitingForKey.try_emplace(stream, true).first->second;
        // A stream new to this receiver starts out waiting, so someone who joins midway sees
        // nothing until the next key frame.
        if (waiting && !request.key)
            continue;
        // A receiver that falls behind loses frames rather than delay; it picks up again at a key frame.
        if (socket->bytesToWrite() >= kVideoBacklogBytes) {
            // Example: key frame 10 is sent, 11 finds 1 MiB waiting and is lost, 12 is skipped
            // even if the queue has drained, and key frame 13 starts the stream again. A key frame
            // that meets a full queue is lost too.
            waiting = true;
            continue;
        }
        waiting = false;
        socket->sendBinaryMessage(seen);
    }
}
