/*
 * Runs VoiceClients against a VoiceService, with generated tones as microphones and a recording
 * tap as speaker, and checks both the events reported and the sound that arrives. Each client is
 * paired with a Heard, which turns signals into text lines, so a test waits for an event by
 * looking for its line and can compare their order. Microphone and speaker are process-wide
 * factories, so a test chooses them before its clients join. The speakers opened share one tap, so
 * Played measures whatever reached any of them.
 */
#include "net/voice/VoiceClient.h"
#include "engine/media/GeneratedAudio.h"
#include "engine/media/SoundMixer.h"
#include "net/http/Tls.h"
#include "services/rooms/RoomsFixture.h"
#include "services/voice/VoiceService.h"

#include <QElapsedTimer>
#include <QTcpServer>

namespace {

// MakeTone produces this frequency and Played measures it, so both must use the same constant.
constexpr float kToneHz = 700;

/// Writes down what a voice client reports, one line per event, and keeps its last level report.
struct Heard {
    // The tests match these lines word for word, for example "user offline 2 BECAME_AUDIENCE", so
    // a change of wording here must be made there too.
    explicit Heard(VoiceClient& client)
    {
        QObject::connect(&client, &VoiceClient::joinChannelSuccess, [this](const QString& channel, quint32 uid, int) {
            lines.append(QString("joined %1 as %2").arg(channel).arg(uid));
        });
        QObject::connect(&client, &VoiceClient::userJoined,
                         [this](quint32 uid, int) { lines.append(QString("user joined %1").arg(uid)); });
        QObject::connect(&client, &VoiceClient::userOffline, [this](quint32 uid, Voice::OfflineReason reason) {
            lines.append(QString("user offline %1 %2").arg(uid).arg(Voice::Name(reason)));
        });
        QObject::connect(&client, &VoiceClient::leftChannel, [this] { lines.append("left"); });
        QObject::connect(&client, &VoiceClient::clientRoleChanged, [this](Voice::ClientRole, Voice::ClientRole next) {
            lines.append(QString("role %1").arg(Voice::Name(next)));
        });
        QObject::connect(&client, &VoiceClient::connectionStateChanged,
                         [this](Voice::ConnectionState state) { lines.append(Voice::Name(state)); });
        QObject::connect(&client, &VoiceClient::warning,
                         [this](int code, const QString&) { lines.append(QString("warning %1").arg(code)); });
        QObject::connect(&client, &VoiceClient::error,
                         [this](int code, const QString&) { lines.append(QString("error %1").arg(code)); });
        QObject::connect(&client, &VoiceClient::audioVolumeIndication,
                         [this](const std::vector<Voice::SpeakerLevel>& speakers, int) {
                             // Each report replaces the last one, so a speaker missing from the
                             // newest report has no level, even if an earlier one named it.
                             levels = speakers;
                             ++reports;
                         });
    }
    // An empty result is not the same as volume 0: a silent client still reports itself under id 0
    // with volume 0, while a remote user who sends nothing is absent.
    std::optional<Voice::SpeakerLevel> Level(quint32 uid) const
    {
        for (const Voice::SpeakerLevel& level : levels)
            if (level.uid == uid)
                return level;
        return std::nullopt;
    }

    QStringList lines;
    std::vector<Voice::SpeakerLevel> levels;
    int reports = 0;
};

// Stands in for both a microphone and a speaker, as its one Start and one Stop override those of
// both bases. Start fails with a message; Read gives no samples and Free offers no room.
struct Broken : AudioInput, AudioOutput {
    bool Start(QString& error) override
    {
        error = "no device here";
        return false;
    }
    qsizetype Read(qint16*, qsizetype) override { return 0; }
    qsizetype Free() override { return 0; }
    void Write(const qint16*, qsizetype) override { }
    void Stop() override { }
};

class VoiceClientTest : public SceneTest {
public:
    VoiceClientTest()
    {
        const QString certificate = home.filePath("voice.pem"), key = home.filePath("voice.key");
        MakeCertificate(certificate, key);
        Tls::Trust(certificate);
        if (!service.Start(0, certificate, key, "quorlin"))
            throw std::runtime_error(service.Error().toStdString());
    }
    // Each test has a process of its own, so the devices chosen are not put back.
    ~VoiceClientTest() override { clients.clear(); }

    /// Each microphone opened from now on hears the next of these tones.
    void Microphones(std::vector<std::shared_ptr<ToneInput::Tone>> tones)
    {
        // The counter lives in the lambda and moves on with each microphone opened. With {quiet,
        // voice} the first client hears quiet, the second voice, and any later one voice again.
        // The list must not be empty, or at() throws on the first opening.
        AudioDevices::Instance().UseMicrophone([tones = std::move(tones), next = size_t(0)]() mutable {
            return std::make_unique<ToneInput>(tones.at(std::min(next++, tones.size() - 1)));
        });
    }
    void Speaker()
    {
        // The factory holds its own share of the tap instead of a pointer to the fixture, so it
        // stays usable for as long as it is installed.
        AudioDevices::Instance().UseSpeaker([tap = tap] { return std::make_unique<PacedOutput>(tap); });
    }

    // Port 0 stands for the fixture's own service; another value lets a test aim at a port where
    // nothing listens. Heard is attached before the engine is loaded, so it records from the
    // start.
    VoiceClient& Add(quint16 port = 0)
    {
        VoiceClient& client = *clients.emplace_back(std::make_unique<VoiceClient>());
        heard.emplace_back(std::make_unique<Heard>(client));
        client.LoadEngine({QUrl(QString("wss://127.0.0.1:%1/").arg(port ? port : service.Port())), "quorlin"});
        client.EnableAudioVolumeIndication(250, 3, true);
        return client;
    }
    // Matches by position, so a test that builds a client without Add must append to both vectors
    // itself, as the one with the wrong app id does.
    Heard& Of(VoiceClient& client)
    {
        for (size_t i = 0; i < clients.size(); ++i)
            if (clients[i].get() == &client)
                return *heard[i];
        throw std::logic_error("not a client of this test");
    }
    // Waits up to 20 seconds, and on failure prints every line the client did report. Lines are
    // never removed, so one from earlier counts at once; a test that expects an event a second
    // time has to count lines instead.
    bool Hears(VoiceClient& client, const QString& line)
    {
        const bool found = Eventually([&] { return Of(client).lines.contains(line); }, 20s);
        if (!found)
            ADD_FAILURE() << "never heard \"" << line.toStdString() << "\"; heard "
                          << Of(client).lines.join(" | ").toStdString();
        return found;
    }
    /// The tone's amplitude in what the speaker played over the last half second.
    float Played(int ms = 500) const { return ToneLevel(tap->Last(ms), kToneHz); }
    void Wait(std::chrono::milliseconds time)
    {
        (void)Eventually([] { return false; }, time);
    }

    VoiceService service;
    std::shared_ptr<AudioTap> tap = std::make_shared<AudioTap>();
    std::vector<std::unique_ptr<VoiceClient>> clients;
    // Declared after clients, so by default it would be destroyed before them. The destructor
    // therefore clears clients first, while the records their signals write to still exist.
    std::vector<std::unique_ptr<Heard>> heard;
};

// The caller keeps a share of the tone and can change its amplitude while the microphone is
// running.
std::shared_ptr<ToneInput::Tone> MakeTone(float amplitude)
{
    auto tone = std::make_shared<ToneInput::Tone>();
    tone->frequency = kToneHz;
    tone->amplitude = amplitude;
    return tone;
}

} // namespace

TEST_F(VoiceClientTest, AToneReachesTheOtherSpeakerAtTheVolumeSetBeforeTheSpeakerJoined)
{
    const auto quiet = MakeTone(0), voice = MakeTone(0);
    // The order matters: the listener joins first and gets the quiet tone, the talker second and
    // gets the voice.
    Microphones({quiet, voice});
    Speaker();

    VoiceClient& listener = Add();
    // Ids are given out in the order of joining, so 2 will be the talker. The setting is made
    // while no such user exists and must be kept until one joins.
    listener.AdjustUserPlaybackSignalVolume(2, 30);
    listener.Join("hall", false);
    ASSERT_TRUE(Hears(listener, "joined hall as 1"));
    EXPECT_EQ(listener.ConnectionState(), Voice::ConnectionState::Connected);
    VoiceClient& talker = Add();
    talker.Join("hall", false);
    ASSERT_TRUE(Hears(talker, "joined hall as 2"));
    ASSERT_TRUE(Hears(listener, "user joined 2"));

    // Silence is not sent, and the local level is still reported.
    Wait(600ms);
    EXPECT_LT(Played(), 0.005);
    ASSERT_TRUE(Of(talker).Level(0));
    EXPECT_EQ(Of(talker).Level(0)->volume, 0);
    // Nothing was sent, so the listener has no entry for the talker at all, whereas the talker has
    // one for itself.
    EXPECT_FALSE(Of(listener).Level(2));

    QElapsedTimer clock;
    clock.start();
    voice->amplitude = 0.3f;
    // The tone should arrive at 0.3 * 30 % = 0.09, so a third of that over 20 ms marks its
    // beginning.
    ASSERT_TRUE(Eventually([&] { return Played(20) > 0.03; }, 10s));
    // The output's buffer is added for the time the sound would still spend there before being
    // heard.
    const qint64 latency = clock.elapsed() + PacedOutput::kBufferMs;
    std::printf("voice.tone_latency_ms %lld\n", latency);
    // The figure itself is measured by the benchmarks on a quiet machine; here only a voice seconds late is a fault,
    // since a loaded machine alone can add a few hundred milliseconds.
    EXPECT_LT(latency, 2000);

    // Played looks back half a second, so after a full second its window holds only the tone.
    Wait(1s);
    // Accepts 0.05 to 0.13, so a tone played at its full 0.3 would fail.
    EXPECT_NEAR(Played(), 0.3 * 0.3, 0.04);
    ASSERT_TRUE(Eventually([&] { return Of(talker).Level(0) && Of(talker).Level(0)->volume >= 150; }, 5s));
    EXPECT_TRUE(Of(talker).Level(0)->voice);
    ASSERT_TRUE(Of(listener).Level(2));
    EXPECT_GE(Of(listener).Level(2)->volume, 20);

    listener.AdjustUserPlaybackSignalVolume(2, 100);
    Wait(500ms);
    EXPECT_NEAR(Played(), 0.3, 0.08);

    // A muted talker is still measured but no longer heard.
    talker.MuteLocalAudioStream(true);
    // Leaves 300 ms for sound already on its way to run out before the half second that Played
    // measures begins.
    Wait(800ms);
    EXPECT_LT(Played(), 0.005);
    EXPECT_GE(Of(talker).Level(0)->volume, 150);
    // After a pause, as a talker makes, it is heard again.
    talker.MuteLocalAudioStream(false);
    voice->amplitude = 0;
    Wait(500ms);
    voice->amplitude = 0.3f;
    ASSERT_TRUE(Eventually([&] { return Played(100) > 0.2; }, 5s));

    // An audience member is not heard, and goes offline for the others.
    talker.SetClientRole(Voice::ClientRole::Audience);
    ASSERT_TRUE(Hears(listener, "user offline 2 BECAME_AUDIENCE"));
    ASSERT_TRUE(Hears(talker, "role AUDIENCE"));
    Wait(600ms);
    EXPECT_LT(Played(), 0.005);

    talker.Leave();
    ASSERT_TRUE(Hears(talker, "left"));
    ASSERT_TRUE(Hears(talker, "DISCONNECTED"));
    EXPECT_EQ(talker.ConnectionState(), Voice::ConnectionState::Disconnected);
}

TEST_F(VoiceClientTest, MissingDevicesAndADeadServiceAreReportedAndTheRestGoesOn)
{
    AudioDevices::Instance().UseMicrophone([] { return std::make_unique<Broken>(); });
    AudioDevices::Instance().UseSpeaker([] { return std::make_unique<Broken>(); });

    VoiceClient& alone = Add();
    alone.Join("hall", false);
    // Nothing is told from inside the call that caused it.
    EXPECT_TRUE(Of(alone).lines.isEmpty());
    ASSERT_TRUE(Hears(alone, "joined hall as 1"));
    // Read without waiting, so both device warnings have to arrive before the join is reported.
    EXPECT_TRUE(Of(alone).lines.contains(QString("warning %1").arg(Voice::NoMicrophone)));
    EXPECT_TRUE(Of(alone).lines.contains(QString("warning %1").arg(Voice::NoSpeaker)));
    EXPECT_FALSE(alone.HasMicrophone());
    EXPECT_FALSE(alone.HasSpeaker());
    EXPECT_FALSE(SoundMixer::Instance().Problem().isEmpty());
    // Level reports must go on without a microphone, with the client itself at volume 0.
    ASSERT_TRUE(Eventually([&] { return Of(alone).reports >= 2; }, 5s));
    ASSERT_TRUE(Of(alone).Level(0));
    EXPECT_EQ(Of(alone).Level(0)->volume, 0);

    quint16 deadPort = 0;
    {
        // Listening makes the system pick a free port. The probe closes at the end of this block,
        // which leaves a port number where nothing should answer.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        deadPort = probe.serverPort();
    }
    VoiceClient& stranded = Add(deadPort);
    stranded.Join("hall", false);
    ASSERT_TRUE(Hears(stranded, QString("error %1").arg(Voice::ServiceUnreachable)));
    EXPECT_TRUE(Hears(stranded, "FAILED"));
    stranded.Leave();
    EXPECT_TRUE(Hears(stranded, "DISCONNECTED"));
    // The filter matches part of a line, so it rules out "user joined" as well as "joined".
    EXPECT_EQ(Of(stranded).lines.filter("joined").size(), 0);

    // Built by hand because Add would load the right app id. The second LoadEngine returns false
    // and the first stays in force, so the join is still made as "someone-else" and refused.
    VoiceClient& wrongApp = *clients.emplace_back(std::make_unique<VoiceClient>());
    heard.emplace_back(std::make_unique<Heard>(wrongApp));
    wrongApp.LoadEngine({QUrl(QString("wss://127.0.0.1:%1/").arg(service.Port())), "someone-else"});
    EXPECT_FALSE(wrongApp.LoadEngine({QUrl(QString("wss://127.0.0.1:%1/").arg(service.Port())), "quorlin"}));
    wrongApp.Join("hall", false);
    EXPECT_TRUE(Hears(wrongApp, QString("error %1").arg(Voice::InvalidAppId)));
    // Unloading without a Leave must end in DISCONNECTED too.
    wrongApp.UnloadEngine();
    EXPECT_TRUE(Hears(wrongApp, "DISCONNECTED"));

    // The first client never noticed.
    alone.Leave();
    EXPECT_TRUE(Hears(alone, "left"));
    EXPECT_TRUE(Hears(alone, "DISCONNECTED"));
}

TEST_F(VoiceClientTest, ALinkThatDropsIsReportedAndJoinedAgainWhenTheServiceIsBack)
{
    Microphones({MakeTone(0)});
    Speaker();
    VoiceClient& client = Add();
    client.Join("hall", false);
    ASSERT_TRUE(Hears(client, "joined hall as 1"));
    // Kept for the restart, since the client tries again at the address it was given; starting on
    // port 0 could land elsewhere.
    const quint16 port = service.Port();
    const QString certificate = home.filePath("voice.pem"), key = home.filePath("voice.key");

    service.Stop();
    ASSERT_TRUE(Hears(client, QString("warning %1").arg(Voice::LinkDropped)));
    ASSERT_TRUE(Hears(client, "RECONNECTING"));
    ASSERT_TRUE(service.Start(port, certificate, key, "quorlin"));
    // The service is new, so it hands out the first id again.
    ASSERT_TRUE(Eventually([&] { return Of(client).lines.count("joined hall as 1") == 2; }, 20s));
    // Compares everything from the first RECONNECTING on, so an extra or repeated event in between
    // fails as well.
    EXPECT_EQ(Of(client).lines.mid(Of(client).lines.indexOf("RECONNECTING")),
              QStringList({"RECONNECTING", "CONNECTED", "joined hall as 1"}));

    // A leave that the service cannot hear still ends disconnected.
    service.Stop();
    // The first RECONNECTING is still in the list, so the second drop is recognised by a count of
    // two.
    ASSERT_TRUE(Eventually([&] { return Of(client).lines.count("RECONNECTING") == 2; }, 20s));
    client.Leave();
    EXPECT_TRUE(Hears(client, "left"));
    // Read without another wait, so DISCONNECTED must follow "left" directly and be the last thing
    // reported.
    EXPECT_EQ(Of(client).lines.last(), "DISCONNECTED");
    EXPECT_EQ(client.ConnectionState(), Voice::ConnectionState::Disconnected);
}
