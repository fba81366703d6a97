/*
 * Plays three tones through the shared SoundMixer and compares two recordings: what the speaker
 * got, and the reference a voice client takes through PlayedSound. Each tone has its own
 * frequency, so its level can be read out of the mixed samples.
 */
#include "engine/media/SoundMixer.h"
#include "engine/media/GeneratedAudio.h"
#include "support/Support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

/// A steady tone, as a stream.
struct Hum : SoundStream {
    explicit Hum(float frequency) : frequency(frequency) { }
    void MixInto(float* mix, int count) override
    {
        // Adds to the buffer instead of overwriting it, as other streams share it. The count in
        // `at` runs on between calls, so the sine has no break from block to block.
        for (int i = 0; i < count; ++i, ++at)
            mix[i] += 0.2f * float(std::sin(2 * std::numbers::pi * frequency * double(at) / Audio::kRate));
    }
    float frequency;
    qint64 at = 0;
};

} // namespace

TEST(SoundMixer, PlaysEveryStreamAndGivesEachVoiceClientTheWorldAndItsOwnVoicesOnly)
{
    const auto tap = std::make_shared<AudioTap>();
    AudioDevices::Instance().UseSpeaker([tap] { return std::make_unique<PacedOutput>(tap); });
    SoundMixer& mixer = SoundMixer::Instance();
    mixer.Start();
    // Three tones of 0.2 add up to 0.6 at most, so the mix stays below full scale.
    const auto world = std::make_shared<Hum>(300), mine = std::make_shared<Hum>(700),
               theirs = std::make_shared<Hum>(1100);
    mixer.Add(world);
    mixer.Add(mine, true);
    mixer.Add(theirs, true);
    // The reference belongs to `mine`: it carries that voice and the world, but not 1100 Hz, which
    // was added as another voice.
    const auto played = std::make_shared<PlayedSound>(mine);
    mixer.Listen(played);

    std::vector<qint16> reference;
    ASSERT_TRUE(Eventually([&] { return reference.size() >= size_t(Audio::kRate / 2); }, 10s,
                           [&] {
                               qint16 frame[Audio::kFrame];
                               // Empties the reference frame by frame on each poll until Take
                               // refuses, which keeps the wait from falling behind the mixer.
                               while (played->Take(frame, Audio::kFrame))
                                   reference.insert(reference.end(), frame, frame + Audio::kFrame);
                           }));
    const std::vector<qint16> speaker = tap->Last(500);
    const struct {
        float frequency;
        bool inSpeaker, inReference;
    } cases[] = {{300, true, true}, {700, true, true}, {1100, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        EXPECT_NEAR(ToneLevel(speaker, c.frequency), 0.2, 0.02);
        EXPECT_NEAR(ToneLevel(reference, c.frequency), c.inReference ? 0.2 : 0, 0.02);
    }

    // Nobody taking the played sound does not make it grow.
    mixer.StopListening(played);
    mixer.Remove(theirs);
    EXPECT_FALSE(played->Take(reference.data(), int(PlayedSound::kKeptSamples) + 1));
}
