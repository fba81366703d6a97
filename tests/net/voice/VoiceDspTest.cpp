/*
 * Checks the voice path piece by piece without devices or a service: codec, wire messages, level
 * scale, the buffer for a remote speaker, and the chain that cleans and gates the microphone. The
 * signals are computed, and ToneLevel measures one frequency in the result, which tells the wanted
 * sound from what should be gone. Encoders, speakers and chains keep state from frame to frame, so
 * the loops feed them in order.
 */
#include "net/voice/VoiceDsp.h"
#include "engine/media/GeneratedAudio.h"
#include "net/voice/wire/VoiceMessages.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <opus/opus.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

// Time is counted from the start of the stream, not of the frame: index 1 begins at sample kFrame,
// so consecutive frames join into one unbroken sine. An amplitude of 1 peaks at 32767, the most a
// sample can hold.
VoiceFrame Tone(float frequency, float amplitude, int index)
{
    VoiceFrame frame;
    for (int i = 0; i < Audio::kFrame; ++i) {
        const double t = double(index * Audio::kFrame + i) / Audio::kRate;
        frame[size_t(i)] = qint16(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * frequency * t)));
    }
    return frame;
}

std::vector<qint16> Samples(const VoiceFrame& frame)
{
    return {frame.begin(), frame.end()};
}

QByteArray Packet(VoiceEncoder& encoder, int index)
{
    return encoder.Encode(Tone(500, 0.3f, index));
}

} // namespace

TEST(VoiceCodec, CarriesATonePacketByPacketAndRefusesWhatIsNotOneFrame)
{
    VoiceEncoder encoder;
    VoiceDecoder decoder;
    VoiceFrame out{};
    QElapsedTimer clock;
    qint64 encodeNs = 0, decodeNs = 0;
    // Frames last 20 ms, so this is five seconds of sound.
    constexpr int kFrames = 250;
    for (int i = 0; i < kFrames; ++i) {
        clock.start();
        const QByteArray packet = Packet(encoder, i);
        encodeNs += clock.nsecsElapsed();
        ASSERT_FALSE(packet.isEmpty());
        ASSERT_LE(packet.size(), VoiceWire::kMaxPacket);
        clock.start();
        ASSERT_TRUE(decoder.Decode(packet, out));
        decodeNs += clock.nsecsElapsed();
    }
    RecordProperty("encodeMicroseconds", int(encodeNs / kFrames / 1000));
    RecordProperty("decodeMicroseconds", int(decodeNs / kFrames / 1000));
    std::printf("voice.encode_ms %.3f\nvoice.decode_ms %.3f\n", encodeNs / kFrames / 1e6, decodeNs / kFrames / 1e6);
    // Only the last frame is left in out, when the codec has long settled.
    EXPECT_NEAR(ToneLevel(Samples(out), 500), 0.3, 0.06);
    // 1500 Hz is the third harmonic of 500 Hz, where distortion of the tone would show.
    EXPECT_LT(ToneLevel(Samples(out), 1500), 0.02);

    // A 10 ms packet, an empty one, one over the largest Opus packet and noise all leave silence.
    std::array<qint16, Audio::kFrame / 2> shortFrame{};
    const QByteArray oversized(VoiceWire::kMaxPacket + 1, '\x08');
    QByteArray tenMs(VoiceWire::kMaxPacket, Qt::Uninitialized);
    {
        int error = 0;
        OpusEncoder* small = opus_encoder_create(Audio::kRate, 1, OPUS_APPLICATION_VOIP, &error);
        // Starts as a buffer of the largest size and is cut to the number of bytes opus_encode
        // reports. The result is a valid Opus packet, wrong only in its duration.
        tenMs.resize(opus_encode(small, shortFrame.data(), int(shortFrame.size()),
                                 reinterpret_cast<unsigned char*>(tenMs.data()), int(tenMs.size())));
        opus_encoder_destroy(small);
    }
    for (const QByteArray& bad : {QByteArray(), oversized, tenMs}) {
        // Filled with ones so that a level of 0 afterwards proves Decode cleared the frame and did
        // not merely leave it alone.
        out.fill(1);
        EXPECT_FALSE(decoder.Decode(bad, out)) << bad.size() << " bytes";
        EXPECT_EQ(VoiceLevel(out), 0);
    }
}

TEST(VoiceWire, RefusesShortAndTrailingMessages)
{
    const QByteArray speak = Wire::Encode(VoiceWire::Request(VoiceWire::Speak{7, QByteArray("\x08\x01\x02", 3)}));
    // The whole message must decode first, so that the refusals below can be put down to the
    // changes made to it.
    const auto whole = Wire::Decode<VoiceWire::Request>(speak);
    ASSERT_TRUE(whole.message);
    EXPECT_EQ(std::get<VoiceWire::Speak>(*whole.message).frame, 7u);
    EXPECT_EQ(std::get<VoiceWire::Speak>(*whole.message).packet, QByteArray("\x08\x01\x02", 3));

    // One message is a byte short and one a byte too long. The lone byte equals the number of
    // request types, one past the last valid index.
    const QByteArray cases[] = {
        speak.left(speak.size() - 1),
        speak + '\0',
        QByteArray(1, char(std::variant_size_v<VoiceWire::Request>)),
        // A packet whose length claims more bytes than follow.
        QByteArray::fromHex("04070000007f01"),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_FALSE(Wire::Decode<VoiceWire::Request>(bytes).message);
    }
}

TEST(VoiceLevel, FollowsTheServiceScale)
{
    EXPECT_EQ(VoiceLevel(VoiceFrame{}), 0);
    EXPECT_EQ(VoiceLevel(Tone(440, 1.0f, 0)), 242); // -3 dBFS
    // A sine's level lies 3 dB below its peak, so this one is near -63 dBFS and the next near -33
    // dBFS, with 20 as the border of talking between them.
    EXPECT_LT(VoiceLevel(Tone(440, 0.001f, 0)), 20);
    EXPECT_GE(VoiceLevel(Tone(440, 0.03f, 0)), 20); // quiet speech is talking
}

TEST(RemoteSpeaker, DropsLatePacketsAndCatchesUpInsteadOfBuildingDelay)
{
    VoiceEncoder encoder;
    RemoteSpeaker speaker;
    VoiceFrame out{};
    // One frame in and one out, so nothing piles up and nothing may be dropped.
    for (quint32 frame = 100; frame < 110; ++frame) {
        speaker.Put(frame, Packet(encoder, int(frame)));
        speaker.Next(out);
    }
    EXPECT_EQ(speaker.Dropped(), 0);
    EXPECT_GT(ToneLevel(Samples(out), 500), 0.1);

    // Frames from before what was already played are of no use any more.
    speaker.Put(103, Packet(encoder, 103));
    speaker.Put(90, Packet(encoder, 90));
    EXPECT_EQ(speaker.Dropped(), 2);

    // A burst far more than the buffer holds: the old part goes, and what plays next is from its end.
    for (quint32 frame = 110; frame < 140; ++frame)
        speaker.Put(frame, Packet(encoder, int(frame)));
    // The count includes the two late packets above, so at least 18 of the 30 burst frames must
    // go.
    EXPECT_GE(speaker.Dropped(), 20);
    int played = 0;
    // The limit of 40 ends the loop even if the speaker never falls silent.
    while (speaker.Next(out) && played < 40)
        ++played;
    // Next succeeds for buffered frames and then for a few concealed ones, so the two limits
    // together bound the count.
    EXPECT_LE(played, RemoteSpeaker::kMaxBufferedFrames + RemoteSpeaker::kConcealFrames);

    // Then silence, not an endless guess.
    EXPECT_FALSE(speaker.Next(out));
    EXPECT_EQ(VoiceLevel(out), 0);
}

TEST(CaptureChain, CancelsTheSpeakersEchoAndStillHearsTheTalker)
{
    CaptureChain chain;
    // A fixed seed gives the same noise on each run.
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0, 0.1f);
    // Far speech as noise shaped by a slow beat, its echo 60 ms later (the speaker's buffers and the room) at a
    // third of its strength.
    constexpr int kDelay = Audio::kRate * 6 / 100;
    std::vector<qint16> far(size_t(Audio::kRate) * 8);
    // The beat can double the noise, so the product is clamped before it is scaled to 16 bits.
    for (size_t i = 0; i < far.size(); ++i)
        far[i] = qint16(std::clamp(noise(random) * (1 + std::sin(i * 0.0007f)), -1.0f, 1.0f) * 32767);
    double echoEnergy = 0, leftEnergy = 0;
    const int frames = int(far.size()) / Audio::kFrame;
    for (int f = 0; f < frames; ++f) {
        VoiceFrame played, heard;
        for (int i = 0; i < Audio::kFrame; ++i) {
            const int at = f * Audio::kFrame + i;
            played[size_t(i)] = far[size_t(at)];
            // The echo starts only after kDelay samples, three frames, with far[0] / 3; before
            // that the index would be negative.
            heard[size_t(i)] = at >= kDelay ? qint16(far[size_t(at - kDelay)] / 3) : 0;
        }
        // The chain is told what the speaker plays before it gets the microphone frame, as it
        // needs the one to find its echo in the other.
        chain.Played(played);
        // Capture rewrites the frame in place, so the echo as it came in is copied for the
        // comparison.
        const VoiceFrame before = heard;
        chain.Capture(heard);
        // Only the last 100 of 400 frames are measured, which leaves the canceller six seconds to
        // adapt.
        if (f >= frames - 100) {
            for (int i = 0; i < Audio::kFrame; ++i) {
                echoEnergy += double(before[size_t(i)]) * before[size_t(i)];
                leftEnergy += double(heard[size_t(i)]) * heard[size_t(i)];
            }
        }
    }
    // These are energies, so 20 dB means a hundredth is left. The lower bound of 1 avoids dividing
    // by zero when nothing remains.
    const double attenuation = 10 * std::log10(echoEnergy / std::max(leftEnergy, 1.0));
    std::printf("voice.echo_attenuation_db %.1f\n", attenuation);
    EXPECT_GT(attenuation, 20);

    // A talker over the same echo comes through.
    VoiceFrame played{}, heard;
    double talk = 0;
    for (int f = 0; f < 25; ++f) {
        played = Tone(300, 0.2f, f);
        heard = Tone(900, 0.2f, f);
        for (int i = 0; i < Audio::kFrame; ++i)
            heard[size_t(i)] = qint16(heard[size_t(i)] + played[size_t(i)] / 3);
        chain.Played(played);
        chain.Capture(heard);
        // Overwritten each time, so the last of the 25 frames decides. The talker's 900 Hz is
        // apart from the speaker's 300 Hz, so the echo does not count as talk.
        talk = ToneLevel(Samples(heard), 900);
    }
    EXPECT_GT(talk, 0.1);
}

TEST(CaptureChain, SendsSpeechWithAHangoverAndNotSilence)
{
    CaptureChain chain;
    VoiceFrame frame{};
    for (int f = 0; f < 50; ++f) {
        frame.fill(0);
        const CaptureChain::Result silent = chain.Capture(frame);
        ASSERT_FALSE(silent.send) << "silent frame " << f;
        EXPECT_EQ(silent.level, 0);
    }
    int sent = 0;
    for (int f = 0; f < 50; ++f) {
        frame = Tone(400 + 50 * (f % 4), 0.3f, f);
        sent += chain.Capture(frame).send ? 1 : 0;
    }
    // Allows up to nine of the 50 frames to be lost while speech is being detected.
    EXPECT_GT(sent, 40);
    std::vector<bool> trailing;
    for (int f = 0; f < 50; ++f) {
        frame.fill(0);
        trailing.push_back(chain.Capture(frame).send);
    }
    // The word's end is kept, and then sending stops.
    EXPECT_TRUE(trailing.front());
    // Sending may run on for at most 35 frames, or 700 ms, after the last speech; the final 15
    // must all be held back.
    EXPECT_EQ(std::count(trailing.end() - 15, trailing.end(), true), 0);
}
