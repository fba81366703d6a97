/*
 * Runs a VoiceService with several VoiceClients, gives them a drawn picture as camera, and checks
 * who receives whose frames. Add joins a client and pairs it with a Seen, whose counters the
 * client's signals fill while Eventually waits. That a frame does not arrive cannot be waited for,
 * so the tests first wait for frames that must come, or let a fixed time pass, and then look at
 * the counters that must stand still.
 */
#include "engine/media/VideoDevices.h"
#include "net/http/Tls.h"
#include "net/voice/VoiceClient.h"
#include "services/rooms/RoomsFixture.h"
#include "services/voice/VoiceService.h"

namespace {

struct NoCamera : VideoInput {
    bool Start(QString& error) override
    {
        error = "no camera here";
        return false;
    }
    QImage Latest(quint64& number) override
    {
        number = 0;
        return {};
    }
    void Stop() override { }
};

/// What one client has seen of each user's camera.
struct Seen {
    // The slots capture this, so a Seen must keep its address; the fixture holds it by unique_ptr
    // for that reason.
    explicit Seen(VoiceClient& client)
    {
        QObject::connect(&client, &VoiceClient::videoFrame,
                         [this](quint32 uid, Voice::VideoSource source, const QImage& picture) {
                             if (source != Voice::VideoSource::Camera)
                                 return;
                             // A user not seen before starts at zero. The client's own camera is
                             // counted under id 0, not under the id it got on joining.
                             ++frames[uid];
                             last[uid] = picture;
                         });
        QObject::connect(&client, &VoiceClient::joinChannelSuccess,
                         [this](const QString&, quint32 id, int) { uid = id; });
        QObject::connect(&client, &VoiceClient::warning, [this](int code, const QString&) { warnings.append(code); });
    }
    std::map<quint32, int> frames;
    std::map<quint32, QImage> last;
    // Zero means not joined yet. Add waits for it to change, so it relies on the service giving
    // out ids other than zero.
    quint32 uid = 0;
    QList<int> warnings;
};

class VideoClientTest : public SceneTest {
public:
    VideoClientTest()
    {
        const QString certificate = home.filePath("voice.pem"), key = home.filePath("voice.key");
        MakeCertificate(certificate, key);
        Tls::Trust(certificate);
        // Port 0 lets the system choose a free port, which Add then asks the service for. A
        // failure throws because ASSERT macros cannot be used in a constructor.
        if (!service.Start(0, certificate, key, "quorlin"))
            throw std::runtime_error(service.Error().toStdString());
        VideoDevices::Instance().UseCamera([] { return std::make_unique<PatternCamera>(); });
    }
    ~VideoClientTest() override
    {
        seen.clear();
        clients.clear();
    }

    // The Seen is attached before Join so that the join report is not missed, and the role and
    // video are set before joining. On return the client's id is known, so tests may use
    // Of(client).uid at once. The reference stays valid when more clients are added, since the
    // vector moves only the pointers.
    VoiceClient& Add(const QString& channel, bool publish, Voice::ClientRole role = Voice::ClientRole::Broadcaster)
    {
        VoiceClient& client = *clients.emplace_back(std::make_unique<VoiceClient>());
        Seen& record = *seen.emplace_back(std::make_unique<Seen>(client));
        client.LoadEngine({QUrl(QString("wss://127.0.0.1:%1/").arg(service.Port())), "quorlin"});
        client.SetClientRole(role);
        client.EnableVideo();
        client.Join(channel, publish);
        if (!Eventually([&] { return record.uid != 0; }, 20s))
            throw std::runtime_error("no join");
        return client;
    }
    // Matches by position: clients[i] belongs to seen[i], so both vectors must grow together, as
    // they do in Add.
    Seen& Of(const VoiceClient& client)
    {
        for (size_t i = 0; i < clients.size(); ++i)
            if (clients[i].get() == &client)
                return *seen[i];
        throw std::logic_error("not a client of this test");
    }

    VoiceService service;
    std::vector<std::unique_ptr<VoiceClient>> clients;
    std::vector<std::unique_ptr<Seen>> seen;
};

} // namespace

TEST_F(VideoClientTest, APublishedCameraReachesItsChannelOnlyAndMoves)
{
    VoiceClient& presenter = Add("hall", true);
    VoiceClient& quiet = Add("hall", false);
    VoiceClient& listener = Add("hall", true, Voice::ClientRole::Audience);
    VoiceClient& elsewhere = Add("garden", false);
    const quint32 sender = Of(presenter).uid;

    ASSERT_TRUE(Eventually([&] { return Of(listener).frames[sender] >= 20; }, 30s))
        << "the listener saw " << Of(listener).frames[sender] << " frames";
    // This copy keeps its picture when later frames replace the entry in the map, so it can be
    // compared with one at least 15 frames on.
    const QImage early = Of(listener).last[sender];
    ASSERT_TRUE(Eventually([&] { return Of(listener).frames[sender] >= 35; }, 30s));
    EXPECT_EQ(early.size(), QSize(640, 360));
    EXPECT_NE(early, Of(listener).last[sender]) << "the picture should move";
    EXPECT_GE(Of(quiet).frames[sender], 1);
    // Each sees its own camera as sent; only the presenter's is published.
    EXPECT_GE(Of(presenter).frames[0], 1);
    const struct {
        VoiceClient& client;
        const char* why;
    } silent[] = {
        {quiet, "joined without publishing"},
        {listener, "an audience member is not relayed"},
        {elsewhere, "another channel"},
    };
    // The presenter's counters are read only after the listener has received 35 frames, which gave
    // any stray camera time to show up.
    for (const auto& c : silent) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Of(presenter).frames[Of(c.client).uid], 0);
    }
    EXPECT_EQ(Of(elsewhere).frames[sender], 0);
}

TEST_F(VideoClientTest, AMutedOrSwitchedOffCameraStopsReachingTheOthers)
{
    VoiceClient& presenter = Add("hall", true);
    VoiceClient& watcher = Add("hall", false);
    const quint32 sender = Of(presenter).uid;
    ASSERT_TRUE(Eventually([&] { return Of(watcher).frames[sender] >= 5; }, 30s));

    presenter.EnableLocalVideo(false);
    (void)Eventually([] { return false; }, 500ms);
    // Counted after half a second so that frames already on their way have landed. One more may
    // still straggle in: if 7 were seen here, 8 pass a second later and 9 fail.
    const int stopped = Of(watcher).frames[sender];
    (void)Eventually([] { return false; }, 1s);
    EXPECT_LE(Of(watcher).frames[sender], stopped + 1);

    presenter.EnableLocalVideo(true);
    // Ten more than before is well past the one straggler allowed above, so new frames must really
    // be flowing.
    ASSERT_TRUE(Eventually([&] { return Of(watcher).frames[sender] >= stopped + 10; }, 30s));
    presenter.MuteLocalVideoStream(true);
    (void)Eventually([] { return false; }, 500ms);
    const int muted = Of(watcher).frames[sender];
    // Id 0 is the local view. It must keep growing over the same second in which the watcher's
    // count stands still.
    const int ownBefore = Of(presenter).frames[0];
    (void)Eventually([] { return false; }, 1s);
    EXPECT_LE(Of(watcher).frames[sender], muted + 1);
    EXPECT_GT(Of(presenter).frames[0], ownBefore) << "a muted camera still shows the local view";
}

TEST_F(VideoClientTest, WithoutACameraTheVoiceGoesOnAndTheUserIsWarnedOnce)
{
    // Replaces the fixture's camera, and has to come before Add, which turns video on and joins.
    VideoDevices::Instance().UseCamera([] { return std::make_unique<NoCamera>(); });
    VoiceClient& presenter = Add("hall", true);
    ASSERT_TRUE(Eventually([&] { return Of(presenter).warnings.contains(Voice::NoCamera); }, 20s));
    (void)Eventually([] { return false; }, 1s);
    // The second of waiting above gives a repeated warning time to appear before the count is
    // taken.
    EXPECT_EQ(Of(presenter).warnings.count(Voice::NoCamera), 1);
    EXPECT_FALSE(presenter.HasCamera());
    EXPECT_EQ(presenter.ConnectionState(), Voice::ConnectionState::Connected);
}
