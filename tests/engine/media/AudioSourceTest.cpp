/*
 * Drives AudioSource components in loaded QML scenes and measures what reaches the speaker. Tones
 * are built as WAVE bytes, written to the test's home folder and named in the scene by file URL,
 * while the mixer's output runs into a tap that is read back by frequency. Scene frames and sound
 * both have to advance before a level means something, so the tests wait through Listen before
 * they measure.
 */
#include "engine/media/AudioSource.h"
#include "engine/media/AudioClip.h"
#include "engine/media/GeneratedAudio.h"
#include "support/SceneTest.h"

#include <cmath>
#include <numbers>

namespace {

/// A 16-bit WAVE of a tone, the same in each channel.
QByteArray Wave(float frequency, float amplitude, float seconds, int rate, int channels)
{
    QByteArray data;
    const int frames = int(seconds * rate);
    for (int i = 0; i < frames; ++i) {
        // Channels are interleaved, the same value once for each: 0.5 s of stereo at 24000 Hz is
        // 12000 frames of 4 bytes.
        const qint16 value =
            qint16(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * frequency * i / rate)));
        for (int c = 0; c < channels; ++c)
            data.append(reinterpret_cast<const char*>(&value), 2);
    }
    QByteArray wave = "RIFF";
    // The cast at each call sets the width of the field. Bytes go out in host order, which is
    // WAVE's order on a little-endian machine.
    const auto add = [&wave](auto value) { wave.append(reinterpret_cast<const char*>(&value), sizeof value); };
    // The RIFF size does not count the 8 bytes up to and including itself, so the 44-byte header
    // adds 36.
    add(quint32(36 + data.size()));
    wave += "WAVEfmt ";
    add(quint32(16));
    add(quint16(1));
    add(quint16(channels));
    add(quint32(rate));
    add(quint32(rate * channels * 2));
    add(quint16(channels * 2));
    add(quint16(16));
    wave += "data";
    add(quint32(data.size()));
    return wave + data;
}

class AudioSourceTest : public SceneTest {
public:
    AudioSourceTest()
    {
        // The lambda holds its own copy of the pointer, not the fixture, so the tap lives as long
        // as the factory does.
        AudioDevices::Instance().UseSpeaker([tap = tap] { return std::make_unique<PacedOutput>(tap); });
    }

    QString Clip(const QString& name, const QByteArray& bytes)
    {
        WriteFile(home.filePath(name), bytes);
        return QUrl::fromLocalFile(home.filePath(name)).toString();
    }
    /// Frames go by at game time while the mixer plays at the wall clock's pace.
    void Listen(std::chrono::milliseconds time)
    {
        (void)Eventually([] { return false; }, time, [this] { Step(); });
    }
    float Heard(float frequency) const { return ToneLevel(tap->Last(200), frequency); }

    std::shared_ptr<AudioTap> tap = std::make_shared<AudioTap>();
};

} // namespace

TEST_F(AudioSourceTest, PlaysItsClipFadingWithTheListenersDistance)
{
    // The clip holds 500 whole cycles, so the loop joins without a jump in the wave.
    const QString clip = Clip("tone.wav", Wave(1000, 0.5f, 0.5f, 24000, 2));
    ASSERT_TRUE(LoadQml(QString(R"(
        SceneCamera { objectName: "Eye" }
        Node { objectName: "Speaker"; z: -10; AudioSource { clip: "%1"; loop: true; playOnAwake: true; minDistance: 1; maxDistance: 19 } }
    )")
                            .arg(clip)));
    // Qt's z: -10 is 10 m ahead of the camera in the client's space.
    const Ref<AudioSource> source = FindComponent<AudioSource>();
    Step();
    // The fall is linear between the two distances: (19 - 10) / (19 - 1) = 0.5, which brings the
    // tone of 0.5 down to 0.25.
    EXPECT_NEAR(source->Attenuation(), 0.5, 1e-3);
    Listen(400ms);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(Heard(1000), 0.25, 0.03);

    // With the source at z = 10, the camera at 9.5 is inside minDistance and hears the full 0.5;
    // at -20 it is 30 m away, past maxDistance, and hears nothing.
    const struct {
        float z;
        float heard;
    } places[] = {{9.5f, 0.5f}, {-20, 0}, {0, 0.25f}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.z);
        Find("Eye").SetPosition({0, 0, place.z});
        Listen(300ms);
        EXPECT_NEAR(Heard(1000), place.heard, 0.03);
    }

    source->Stop();
    Listen(300ms);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Heard(1000), 0.005);

    // Without looping it ends by itself, and starts again when asked, from where it is asked.
    source->loop = false;
    // A quarter of a second is left to play from here, well within the wait that follows.
    source->PlayFrom(0.25f);
    EXPECT_NEAR(source->Time(), 0.25, 0.01);
    Listen(600ms);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AClipThatCannotBeReadStaysSilent)
{
    // The second case overwrites byte 34, the bits per sample, with 8. The third cuts the samples
    // short while the size field at byte 40 claims far more than follow.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text.wav", "not a sound"},
        {"eight.wav", Wave(1000, 0.5f, 0.1f, 8000, 1).replace(34, 1, "\x08")},
        {"short.wav", Wave(1000, 0.5f, 0.1f, 8000, 1).left(60).replace(40, 4, "\xff\xff\x00\x00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(AudioClip::FromWave(c.bytes, error));
        EXPECT_FALSE(error.isEmpty());
    }
    ASSERT_TRUE(LoadQml(
        QString(R"(Node { AudioSource { clip: "%1"; playOnAwake: true } })").arg(Clip("text.wav", "not a sound"))));
    Listen(200ms);
    EXPECT_FALSE(FindComponent<AudioSource>()->IsPlaying());
    EXPECT_LT(RootMeanSquare(tap->Last(200)), 0.001);
    // The failure is logged once, however many frames pass with the source silent.
    EXPECT_TRUE(Logged().filter("text.wav").size() == 1);
}
