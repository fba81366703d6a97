/*
 * Tests a voice service, started in this process on loopback, through real WebSocket connections.
 * An audio peer greets the service, joins a channel and stores each notice as a line of text, so a
 * test can compare everything a peer heard with a literal list. A video link is a second
 * connection, tied to an audio peer by the ticket that peer received. User ids count up in the
 * order peers are added, across channels, so the numbers in the expected lines depend on the order
 * of the Add calls.
 */
#include "services/voice/VoiceService.h"
#include "net/http/Tls.h"
#include "net/voice/wire/VideoMessages.h"
#include "net/voice/wire/VoiceMessages.h"
#include "services/rooms/RoomsFixture.h"

#include <QWebSocket>

namespace {

/// A client that speaks the voice protocol byte for byte and writes down every notice as a line.
class Peer {
public:
    explicit Peer(quint16 port)
    {
        // The handlers are connected before the socket opens, so no early notice is missed. They
        // capture this, so a peer must stay at one address.
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            const auto decoded = Wire::Decode<VoiceWire::Notice>(bytes);
            // A ticket differs from peer to peer, so as a line it would break the comparisons of
            // whole lists.
            if (decoded.message && std::holds_alternative<VoiceWire::VideoTicket>(*decoded.message)) {
                ticket = std::get<VoiceWire::VideoTicket>(*decoded.message).ticket;
                return;
            }
            // The visit picks the Line overload for the notice's type, so each type the variant
            // can hold needs one. A notice that can't be decoded becomes a line too, and so shows
            // up in the comparisons.
            heard.append(decoded.message ? std::visit([](const auto& n) { return Line(n); }, *decoded.message)
                                         : "malformed: " + decoded.error);
        });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { heard.append("closed"); });
        socket.open(QUrl(QString("wss://127.0.0.1:%1/").arg(port)));
    }

    // This cuts the signal connections, not the network link. Members are destroyed in reverse
    // order, so the lines are gone before the socket; a "closed" signalled while the socket shuts
    // down would be appended to a dead list.
    ~Peer() { socket.disconnect(); }

    void Send(const VoiceWire::Request& request) { socket.sendBinaryMessage(Wire::Encode(request)); }
    // Skips the encoder, so a test can send bytes that no valid request would produce.
    void SendBytes(const QByteArray& bytes) { socket.sendBinaryMessage(bytes); }

    static QString Line(const VoiceWire::Refused& n) { return QString("refused %1").arg(n.code); }
    // Ids keep the order the service sent them in, as in "joined hall as 4 with [1,2]"; an empty
    // channel gives "[]".
    static QString Line(const VoiceWire::Joined& n)
    {
        QStringList others;
        for (quint32 uid : n.broadcasters)
            others.append(QString::number(uid));
        return QString("joined %1 as %2 with [%3]").arg(n.channel).arg(n.uid).arg(others.join(","));
    }
    static QString Line(const VoiceWire::UserJoined& n) { return QString("user joined %1").arg(n.uid); }
    // The reasons expected below are 0 after a Leave, 1 after a dropped connection and 2 after a
    // broadcaster turns into audience.
    static QString Line(const VoiceWire::UserOffline& n)
    {
        return QString("user offline %1 reason %2").arg(n.uid).arg(n.reason);
    }
    static QString Line(const VoiceWire::Left&) { return "left"; }
    static QString Line(const VoiceWire::RoleChanged& n)
    {
        return QString("role %1 to %2").arg(n.previous).arg(n.next);
    }
    static QString Line(const VoiceWire::Heard& n)
    {
        // Latin-1 maps each byte to one character, so a packet's bytes survive as text whatever
        // they are.
        return QString("heard %1 frame %2: %3").arg(n.uid).arg(n.frame).arg(QString::fromLatin1(n.packet));
    }
    // Needed for the visit to compile; tickets are taken out before they get here.
    static QString Line(const VoiceWire::VideoTicket&) { return {}; }

    QWebSocket socket;
    // Lines are only added, so a line that is expected twice has to be counted, not just looked
    // for.
    QStringList heard;
    /// The secret for this peer's video link, kept apart from the lines.
    QByteArray ticket;
};

class VoiceServiceTest : public SceneTest {
public:
    VoiceServiceTest()
    {
        const QString certificate = home.filePath("voice.pem"), key = home.filePath("voice.key");
        MakeCertificate(certificate, key);
        Tls::Trust(certificate);
        // The name given here is the one a peer's Hello has to carry to be let in.
        if (!service.Start(0, certificate, key, "quorlin"))
            throw std::runtime_error(service.Error().toStdString());
    }

    // Connects, greets and, when a channel is named, joins it. With no channel the peer is left
    // greeted but not joined, for tests that send their own Join.
    Peer& Add(const QString& channel = {}, VoiceWire::Role role = VoiceWire::Role::Broadcaster)
    {
        Peer& peer = *peers.emplace_back(std::make_unique<Peer>(service.Port()));
        // A message sent before the socket is connected would be lost, so the Hello has to wait.
        if (!Eventually([&] { return peer.socket.state() == QAbstractSocket::ConnectedState; }, 20s))
            throw std::runtime_error("no connection to the voice service");
        peer.Send(VoiceWire::Hello{VoiceWire::kProtocol, "quorlin"});
        if (!channel.isEmpty()) {
            peer.Send(VoiceWire::Join{channel, quint8(role)});
            // Waiting for the reply before returning lets the next Add see this peer in the
            // channel, and keeps the ids predictable.
            if (!Eventually([&] { return !peer.heard.filter("joined ").isEmpty(); }, 20s))
                throw std::runtime_error("no join");
        }
        return peer;
    }

    /// Waits until `line` is heard, then a little longer for anything that should not come.
    bool Hears(Peer& peer, const QString& line)
    {
        // Returns as soon as the line is there, so a test that checks for absence calls Settle
        // afterwards.
        const bool heard = Eventually([&] { return peer.heard.contains(line); }, 20s);
        if (!heard)
            ADD_FAILURE() << "never heard \"" << line.toStdString() << "\"; heard "
                          << peer.heard.join(" | ").toStdString();
        return heard;
    }
    // The condition is never true, so this runs for the full 300 ms and lets unwanted notices
    // arrive before a test asserts that there are none.
    void Settle()
    {
        (void)Eventually([] { return false; }, 300ms);
    }

    VoiceService service;
    // Declared after the service, so the peers are destroyed before it.
    std::vector<std::unique_ptr<Peer>> peers;
};

} // namespace

TEST_F(VoiceServiceTest, ForwardsABroadcastersPacketsToItsChannelOnly)
{
    Peer& ann = Add("hall");
    Peer& bob = Add("hall");
    Peer& cem = Add("garden");
    Peer& dia = Add("hall", VoiceWire::Role::Audience);
    EXPECT_TRUE(Hears(ann, "user joined 2"));
    // value(0) gives an empty string when no line matches, so a missing line fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(bob.heard.filter("joined hall").value(0), "joined hall as 2 with [1]");
    EXPECT_EQ(dia.heard.filter("joined hall").value(0), "joined hall as 4 with [1,2]");

    // Each sender uses its own frame number and payload, so a packet forwarded wrongly can be
    // traced to its source.
    ann.Send(VoiceWire::Speak{5, "opus-a"});
    dia.Send(VoiceWire::Speak{6, "opus-d"});
    cem.Send(VoiceWire::Speak{7, "opus-c"});
    EXPECT_TRUE(Hears(bob, "heard 1 frame 5: opus-a"));
    EXPECT_TRUE(Hears(dia, "heard 1 frame 5: opus-a"));
    Settle();
    const struct {
        Peer& peer;
        QStringList heard;
    } cases[] = {
        // The audience member is never announced and never heard; the other channel hears nothing of the hall.
        {ann, {"joined hall as 1 with []", "user joined 2"}},
        {bob, {"joined hall as 2 with [1]", "heard 1 frame 5: opus-a"}},
        {cem, {"joined garden as 3 with []"}},
        {dia, {"joined hall as 4 with [1,2]", "heard 1 frame 5: opus-a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard.value(0).toStdString());
        // Whole lists are compared, so an extra line or a changed order fails as well as a missing
        // one.
        EXPECT_EQ(c.peer.heard, c.heard);
    }
}

TEST_F(VoiceServiceTest, AnnouncesRolesJoinsAndDepartures)
{
    Peer& ann = Add("hall");
    Peer& dia = Add("hall", VoiceWire::Role::Audience);
    // The peer is already in the channel, yet the others hear "user joined": the notice marks a
    // new broadcaster, not a new connection.
    dia.Send(VoiceWire::SetRole{quint8(VoiceWire::Role::Broadcaster)});
    EXPECT_TRUE(Hears(ann, "user joined 2"));
    EXPECT_TRUE(Hears(dia, "role 2 to 1"));
    dia.Send(VoiceWire::Speak{1, "now-heard"});
    EXPECT_TRUE(Hears(ann, "heard 2 frame 1: now-heard"));
    dia.Send(VoiceWire::SetRole{quint8(VoiceWire::Role::Audience)});
    EXPECT_TRUE(Hears(ann, "user offline 2 reason 2"));

    Peer& bob = Add("hall");
    bob.Send(VoiceWire::Leave{});
    EXPECT_TRUE(Hears(bob, "left"));
    EXPECT_TRUE(Hears(ann, "user offline 3 reason 0"));
    // Leaving twice, or before joining, is harmless.
    bob.Send(VoiceWire::Leave{});
    // The first "left" would satisfy Hears at once, so the second reply is found by counting.
    EXPECT_TRUE(Eventually([&] { return bob.heard.count("left") == 2; }, 20s));

    Peer& cem = Add("hall");
    // The id is 4 although 3 has left: ids are not handed out again.
    EXPECT_TRUE(Hears(ann, "user joined 4"));
    // abort drops the connection without a closing handshake, so no Leave reaches the service and
    // the reason is 1 instead of 0.
    cem.socket.abort();
    EXPECT_TRUE(Hears(ann, "user offline 4 reason 1"));
}

TEST_F(VoiceServiceTest, RefusesStrangersAndDropsWhatItCannotRead)
{
    // Built without Add, which would send the accepted name. The protocol number is right, so the
    // name alone causes the refusal.
    Peer& stranger = *peers.emplace_back(std::make_unique<Peer>(service.Port()));
    ASSERT_TRUE(Eventually([&] { return stranger.socket.state() == QAbstractSocket::ConnectedState; }, 20s));
    stranger.Send(VoiceWire::Hello{VoiceWire::kProtocol, "someone-else"});
    EXPECT_TRUE(Hears(stranger, "refused 101"));
    EXPECT_TRUE(Hears(stranger, "closed"));

    Peer& ann = Add("hall");
    const struct {
        const char* what;
        std::function<void(Peer&)> send;
    } cases[] = {
        {"an audio packet larger than Opus makes",
         [](Peer& p) {
             // One byte over the limit, the smallest packet that must be turned down.
             p.Send(VoiceWire::Speak{1, QByteArray(VoiceWire::kMaxPacket + 1, 'x')});
         }},
        {"a truncated message", [](Peer& p) { p.SendBytes(QByteArray::fromHex("0401")); }},
        {"a role there is not", [](Peer& p) { p.Send(VoiceWire::SetRole{9}); }},
        {"text", [](Peer& p) { p.socket.sendTextMessage("hello"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case ends its connection, so each needs a new peer.
        Peer& bad = Add("hall");
        c.send(bad);
        EXPECT_TRUE(Hears(bad, "closed"));
    }
    Settle();
    // The bad peers' arrivals and departures are announced to this one; only lines with "heard"
    // would mean a packet got through.
    EXPECT_TRUE(ann.heard.filter("heard").isEmpty());

    Peer& late = Add();
    late.Send(VoiceWire::Join{"", quint8(VoiceWire::Role::Broadcaster)});
    EXPECT_TRUE(Hears(late, "refused 20"));
    // One character over the limit. A second "refused 20" also shows that the first refusal left
    // the connection open.
    late.Send(VoiceWire::Join{QString(VoiceWire::kMaxChannelName + 1, 'a'), quint8(VoiceWire::Role::Broadcaster)});
    EXPECT_TRUE(Eventually([&] { return late.heard.count("refused 20") == 2; }, 20s));
}

namespace {

/// A video link, written down as lines like the audio peer's.
class VideoPeer {
public:
    VideoPeer(quint16 port, const QByteArray& ticket)
    {
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            const auto decoded = Wire::Decode<VideoWire::Notice>(bytes);
            if (!decoded.message)
                return heard.append("malformed");
            const auto& seen = std::get<VideoWire::Seen>(*decoded.message);
            // A key frame adds " key" after its number, as in "frame 1 key: key-1"; other frames
            // read "frame 2: delta-2".
            heard.append(QString("seen %1 source %2 frame %3%4: %5")
                             .arg(seen.uid)
                             .arg(seen.source)
                             .arg(seen.frame)
                             .arg(seen.key ? " key" : "")
                             .arg(QString::fromLatin1(seen.data)));
        });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { heard.append("closed"); });
        // The greeting can go out only once the socket is connected, after the constructor has
        // returned, so the ticket is captured by value.
        QObject::connect(&socket, &QWebSocket::connected, [this, ticket] {
            socket.sendBinaryMessage(
                Wire::Encode(VideoWire::Request(VideoWire::Hello{VideoWire::kProtocol, "quorlin", ticket})));
        });
        socket.open(QUrl(QString("wss://127.0.0.1:%1%2").arg(port).arg(VideoWire::kVideoPath)));
    }
    // As with the audio peer, the signals are cut before the list of lines is destroyed.
    ~VideoPeer() { socket.disconnect(); }

    // The caller picks the frame number and key flag, so a test can send sequences that a real
    // encoder would not.
    void Show(quint32 frame, bool key, const QByteArray& data, VideoWire::Source source = VideoWire::Source::Camera)
    {
        socket.sendBinaryMessage(
            Wire::Encode(VideoWire::Request(VideoWire::Show{quint8(source), frame, key, 64, 36, data})));
    }

    QWebSocket socket;
    QStringList heard;
};

} // namespace

TEST_F(VoiceServiceTest, AVideoLinkSpeaksOnlyForTheAudioLinkWhoseTicketItShows)
{
    Peer& ann = Add("hall");
    Peer& bob = Add("hall");
    Peer& dia = Add("hall", VoiceWire::Role::Audience);
    Peer& cem = Add("garden");
    // The ticket is a notice of its own, and Add waits only for the join line, so it may not be
    // here yet.
    ASSERT_TRUE(Eventually([&] { return !ann.ticket.isEmpty() && !bob.ticket.isEmpty(); }, 20s));
    EXPECT_EQ(ann.ticket.size(), VideoWire::kTicketBytes);
    EXPECT_NE(ann.ticket, bob.ticket);

    // The length is right and only the content is wrong, so the refusal can't come from a size
    // check.
    VideoPeer stranger(service.Port(), QByteArray(VideoWire::kTicketBytes, 'x'));
    VideoPeer annVideo(service.Port(), ann.ticket), bobVideo(service.Port(), bob.ticket),
        diaVideo(service.Port(), dia.ticket), cemVideo(service.Port(), cem.ticket);
    ASSERT_TRUE(Eventually([&] { return stranger.heard.contains("closed"); }, 20s)) << "a made-up ticket is refused";
    for (VideoPeer* link : {&annVideo, &bobVideo, &diaVideo, &cemVideo})
        ASSERT_TRUE(Eventually([&] { return link->socket.state() == QAbstractSocket::ConnectedState; }, 20s));
    // A connected socket doesn't mean its Hello has been handled; this gives the service time to
    // link each ticket before pictures are sent.
    Settle();

    // A receiver's first picture of a sender is a key frame; what comes before it is not forwarded.
    annVideo.Show(0, false, "delta-0");
    annVideo.Show(1, true, "key-1");
    annVideo.Show(2, false, "delta-2");
    diaVideo.Show(0, true, "from-the-audience");
    cemVideo.Show(0, true, "from-the-garden");
    EXPECT_TRUE(Eventually([&] { return bobVideo.heard.size() >= 2 && diaVideo.heard.size() >= 2; }, 20s));
    Settle();
    const QStringList fromAnn = {"seen 1 source 0 frame 1 key: key-1", "seen 1 source 0 frame 2: delta-2"};
    // The exact list also proves what is missing: "delta-0", sent before the key frame, and the
    // pictures from the audience and the other channel.
    EXPECT_EQ(bobVideo.heard, fromAnn);
    EXPECT_EQ(diaVideo.heard, fromAnn);
    // Neither a sender's own pictures nor those of an audience member come back to it.
    EXPECT_TRUE(annVideo.heard.isEmpty()) << annVideo.heard.join(" | ").toStdString();
    EXPECT_TRUE(cemVideo.heard.isEmpty());

    // When the audio link goes, its video link goes with it.
    ann.socket.close();
    EXPECT_TRUE(Eventually([&] { return annVideo.heard.contains("closed"); }, 20s));
}
