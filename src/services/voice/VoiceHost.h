#pragma once

#include "net/voice/wire/VideoMessages.h"
#include "net/voice/wire/VoiceMessages.h"

#include <QObject>
#include <QSslConfiguration>
#include <QWebSocketServer>

#include <map>
#include <memory>

/// The voice service's server: TLS web sockets on loopback, named channels of members with a role, and packets
/// forwarded from each broadcaster to the other members of its channel. It mixes and decodes nothing. An audience
/// member is not announced and its packets go nowhere. Pictures come over each client's second link, its video link
/// (`VideoWire`), which shows the ticket its audio link was given and so speaks for that member only. It lives on the
/// service's own thread.
class VoiceHost : public QObject {
    Q_OBJECT

public:
    /// Only clients that name `appId` are let in.
    explicit VoiceHost(const QString& appId);
    ~VoiceHost() override;

    bool Listen(quint16 port, const QSslConfiguration& tls, QString& error);
    quint16 Port() const { return server.serverPort(); }

    /// A receiver with more than this waiting to be written loses new packets instead of falling further behind.
    static constexpr qint64 kBacklogBytes = 8 * 1024;
    /// The same for pictures: a receiver this far behind loses frames until the next key frame.
    static constexpr qint64 kVideoBacklogBytes = 1024 * 1024;

private:
    struct Member {
        QWebSocket* socket = nullptr;
        bool welcomed = false;
        quint32 uid = 0;
        QString channel;
        VoiceWire::Role role = VoiceWire::Role::Broadcaster;
        /// Shown by the member's video link.
        QByteArray ticket;
    };
    struct VideoLink {
        QWebSocket* socket = nullptr;
        /// Null until the link has shown a ticket.
        Member* member = nullptr;
        /// Per sender and source: a frame was lost on the way here, so nothing is sent until a key frame.
        std::map<std::pair<quint32, quint8>, bool> waitingForKey;
    };

    void Accept();
    void Receive(Member& member, const QByteArray& bytes);
    void Gone(Member& member);
    void Send(Member& to, const VoiceWire::Notice& notice);
    void Drop(Member& member, const QString& reason);
    void Refuse(Member& member, int code, const QString& reason);

    void Handle(Member& member, const VoiceWire::Hello& request);
    void Handle(Member& member, const VoiceWire::Join& request);
    void Handle(Member& member, const VoiceWire::Leave& request);
    void Handle(Member& member, const VoiceWire::SetRole& request);
    void Handle(Member& member, const VoiceWire::Speak& request);

    /// Takes the member out of its channel, telling the others when they heard it.
    void LeaveChannel(Member& member, VoiceWire::Offline reason);
    /// Everyone else in the member's channel.
    template <class Visit>
    void ForOthers(const Member& member, Visit visit);

    // Video links
    void AcceptVideo(QWebSocket* socket);
    void ReceiveVideo(VideoLink& link, const QByteArray& bytes);
    void DropVideo(VideoLink& link, const QString& reason);
    void VideoGone(VideoLink& link);
    /// Closes the video links of a member whose audio link went.
    void CloseVideoOf(const Member& member);
    void Handle(VideoLink& link, const VideoWire::Hello& request);
    void Handle(VideoLink& link, const VideoWire::Show& request);

    QString appId;
    QWebSocketServer server;
    std::map<QWebSocket*, std::unique_ptr<Member>> members;
    quint32 lastUid = 0;
    std::map<QWebSocket*, std::unique_ptr<VideoLink>> videoLinks;
};
