/*
 * Checks the playback volume that the own client sets for each voice in a channel. The fixture
 * puts the own player in a room with generated audio devices and a running voice engine; AddPeer
 * adds bare clients that publish a voice id and, if wanted, stream a player object. The volume
 * depends on both sides: the peer's channel, mode, silent zone and distance, and the own player's
 * channel and zone. Tests change the own side on hub, step the scene and read the volumes back
 * from the engine by voice id.
 */
#include "services/rooms/RoomsFixture.h"
#include "support/PlayerStream.h"

#include "client/stage/voice/AgoraManager.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "engine/media/GeneratedAudio.h"
#include "net/rooms/Network.h"

namespace {

// The own channel in these tests. Peers are compared with the whole text, so hallID12G2 is a
// different channel although only its last character differs.
const QString kChannel = "hallID12G1";

/// A participant as its own client streams it: voice channel, voice mode and silent zone, standing at `x` metres.
Wire::StreamChanges PeerStream(const QString& id, const QString& channel, int mode, int zone, float x)
{
    // The order is the stream's order: mode is at index 5, channel at 12 and zone at 14. The
    // closing 9 is the value by which AddPeer recognises that this stream has arrived.
    const Value values[] = {
        Value(id),         Value("Co"),   Value("acc"),
        Value(qint32(0)),  Value(false),  Value(qint32(mode)),
        Value(qint32(0)),  Value(false),  Value("{\"gender\":\"1\"}"),
        Value(qint32(0)),  Value(false),  Value(false),
        Value(channel),    Value(false),  Value(qint32(zone)),
        Value("10.0.0.1"), Value("user"), Value(qint32(9)),
    };
    return PlayerStream(values, QVector3D(x, 0, 0));
}

} // namespace

/// The own player in a voice scene, with its engine, among bare clients that publish voice ids and stream players.
class SpatialAudioTest : public RoomsTest {
public:
    SpatialAudioTest()
    {
        // Both devices are replaced before the scene is loaded, so that the engine started by it
        // finds these and needs no sound hardware.
        AudioDevices::Instance().UseMicrophone(
            [] { return std::make_unique<ToneInput>(std::make_shared<ToneInput::Tone>()); });
        AudioDevices::Instance().UseSpeaker([] { return std::make_unique<PacedOutput>(); });
        PlayerInfoClass::avatarSettingsJsonObject = Json{{"gender", "2"}, {"uniqueid", ""}};
        EXPECT_TRUE(LoadQml(R"(
            Node {
                objectName: "SceneController"
                SceneController { sceneSettings: settings }
                SceneSettings { id: settings; scene: SceneSettings.FUAYE; voiceSystem: SceneSettings.AGORA }
                CoroutineQueueActive { }
            }
            Node { objectName: "AgoraManager"; AgoraManager { } }
            Node { objectName: "Floor"; y: -0.5; BoxCollider { size: Qt.vector3d(200, 1, 200) } }
        )"));
        Connect(Network::Client(), "ann");
        Enter(Network::Client(), "hall");
        hub = Network::Instantiate("CharacterPrefab", {{0, 0, 0}, {}}).Get<PlayerManager>();
        // The manager and its engine appear some steps after the player. Tests dereference
        // Engine() straight away, so neither may still be missing here.
        EXPECT_TRUE(StepUntil([this] { return hub->agoraManager && Engine(); }));
    }

    ~SpatialAudioTest() override
    {
        // AudioDevices is shared by the whole process. Without the reset, later tests would keep
        // using the generated devices.
        AudioDevices::Instance().UseMicrophone({});
        AudioDevices::Instance().UseSpeaker({});
    }

    // Null until the player has its manager and the manager its app and engine, so it can serve as
    // a condition to wait for.
    VoiceClient* Engine() const
    {
        const AgoraManager* manager = hub->agoraManager.get();
        return manager && manager->app ? manager->app->mRtcEngine.get() : nullptr;
    }

    /// A bare client that publishes `agoraID` and, unless `channel` is null, streams its player object.
    void AddPeer(const QString& id, const QString& agoraID, const QString& channel = {}, int mode = 1, int zone = 0,
                 float x = 0)
    {
        RoomClient& peer = AddClient(id);
        Enter(peer, "hall");
        peer.SetLocalPlayerProperties({{"agoraID", Value(agoraID)}});
        const int actor = peer.LocalActor();
        // Waits until the own client sees the voice id, because that is the side that sets the
        // volume.
        ASSERT_TRUE(StepUntil([&] { return !Network::Client().Player(actor).Property("agoraID").IsNull(); }));
        // Tests for a null string and not an empty one: a default QString means that the peer has
        // no player object at all.
        if (channel.isNull())
            return;
        const int view = peer.LocalActor() * Wire::kViewsPerActor + 1;
        peer.Send(Wire::Instantiate{"CharacterPrefab", {view}, {x, 0, 0}, {}, 0, false, {}});
        peer.Send(Wire::Stream{view, 0, Time::Now(), PeerStream(id, channel, mode, zone, x)});
        // The value 9 shows that the stream was applied. The position is waited for separately, to
        // within a centimetre, because the expected volume depends on the distance.
        ASSERT_TRUE(StepUntil([&] {
            const PlayerManager* copy = PlayerManager::Find(id + "-id");
            return copy && copy->datasyncer == 9 && std::abs(copy->Object().Position().x() - x) < 0.01f;
        }));
    }

    Ref<PlayerManager> hub;
};

TEST_F(SpatialAudioTest, EachVoiceInTheChannelIsSetByDistanceModeAndSilentZone)
{
    // outside is the volume while the own player is in zone 0, inZone2 while it is in zone 2. In
    // 3D the volume falls from 100 near by to 35 at 5 metres and 0 at 12; mode 0 ignores the
    // distance. Zone 2 is heard only from within and at full volume, and zone 3 is heard from
    // neither.
    const struct {
        const char* who;
        const char* agoraID;
        const char* channel;
        int mode, zone;
        float x;
        int outside, inZone2;
    } cases[] = {
        {"near", "11", "hallID12G1", 1, 0, 0.5f, 100, 0},
        {"at the curve's middle key", "12", "hallID12G1", 1, 0, 5, 35, 0},
        {"beyond the far bound", "13", "hallID12G1", 1, 0, 12, 0, 0},
        {"in 2D, far away", "14", "hallID12G1", 0, 0, 12, 100, 0},
        {"in zone 2, far away", "15", "hallID12G1", 1, 2, 12, 0, 100},
        {"in zone 3", "16", "hallID12G1", 0, 3, 0.5f, 0, 0},
        {"in another channel", "17", "hallID12G2", 0, 0, 0.5f, 55, 55},
        {"without a player object yet", "18", nullptr, 1, 0, 0, 0, 0},
    };
    VoiceClient& engine = *Engine();
    // A null channel has to become a null QString here, since that is what tells AddPeer to leave
    // out the player object.
    for (const auto& c : cases)
        AddPeer(c.who, c.agoraID, c.channel ? QString(c.channel) : QString(), c.mode, c.zone, c.x);
    // Until its object was there, the one in another channel was silenced; from then on it keeps what it has.
    engine.AdjustUserPlaybackSignalVolume(17, 55);
    for (const int zone : {0, 2}) {
        hub->voiceChannelString = kChannel;
        hub->onSilentArea = zone;
        Step(3);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.who << ", own zone " << zone);
            EXPECT_EQ(engine.UserPlaybackSignalVolume(QString(c.agoraID).toUInt()), zone ? c.inZone2 : c.outside);
        }
    }
}

TEST_F(SpatialAudioTest, AVoiceIdThatIsNoNumberIsSkipped)
{
    VoiceClient& engine = *Engine();
    // 0 is also what a failed conversion to a number returns. The value 55 is one the volume rules
    // do not produce in the table above, so a change would show.
    engine.AdjustUserPlaybackSignalVolume(0, 55);
    // Same channel, 2D and close by: apart from its id, this peer would be played at full volume,
    // so only the id can be the reason for skipping it.
    AddPeer("odd", "not a number", kChannel, 0, 0, 0.5f);
    hub->voiceChannelString = kChannel;
    Step(3);
    EXPECT_EQ(engine.UserPlaybackSignalVolume(0), 55) << "the local user, 0, is not touched";
}
