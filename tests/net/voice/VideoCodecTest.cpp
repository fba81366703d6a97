/*
 * Passes drawn pictures through VideoEncoder straight into VideoDecoder, with no network between,
 * and checks likeness, fitting, key frames and recovery from loss. The number given to Decode is
 * the frame's place in the stream, and a jump in it is what tells the decoder that a frame is
 * missing.
 */
#include "net/voice/VideoCodec.h"
#include "engine/media/VideoDevices.h"

#include <gtest/gtest.h>

namespace {

/// The mean difference of the two pictures' channels, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    // Pictures of different sizes count as wholly different, which also keeps the loop below
    // within both.
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int i = 0; i < x.width(); ++i)
            sum += std::abs(qRed(p[i]) - qRed(q[i])) + std::abs(qGreen(p[i]) - qGreen(q[i]))
                   + std::abs(qBlue(p[i]) - qBlue(q[i]));
    }
    // Averages over three channels per pixel: pictures that differ by 6 in red alone give 6 / 3 =
    // 2.
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

TEST(VideoCodec, AMovingPictureComesThroughCloseToWhatWasSent)
{
    VideoEncoder encoder({640, 360}, 15, 800);
    ASSERT_TRUE(encoder.Ready());
    VideoDecoder decoder;
    for (quint32 frame = 0; frame < 30; ++frame) {
        const QImage sent = PatternCamera::Draw(frame, "TEST");
        const CodedFrame coded = encoder.Encode(sent);
        ASSERT_FALSE(coded.data.isEmpty());
        if (frame == 0)
            EXPECT_TRUE(coded.key) << "a stream starts with a key frame";
        const QImage shown = decoder.Decode(coded.data, coded.key, frame);
        ASSERT_FALSE(shown.isNull()) << "frame " << frame;
        EXPECT_EQ(shown.size(), QSize(640, 360));
        // A decoder stuck on the first picture would fail here, since the pattern moves by more
        // than 20 within 15 frames, as checked below.
        EXPECT_LT(MeanDifference(sent, shown), 12) << "frame " << frame;
    }
    // The pattern moves: a second later the picture is another.
    EXPECT_GT(MeanDifference(PatternCamera::Draw(0, "TEST"), PatternCamera::Draw(15, "TEST")), 20);
}

TEST(VideoCodec, APictureOfAnotherSizeIsFittedAndKeyFramesComeOften)
{
    VideoEncoder encoder({320, 180}, 15, 300);
    int keys = 0;
    for (int frame = 0; frame < 3 * VideoEncoder::kKeyInterval; ++frame) {
        // A square picture matches neither the size nor the shape the encoder was made for, so the
        // encoder has to fit it itself.
        const CodedFrame coded = encoder.Encode(PatternCamera::Draw(quint64(frame), "FIT").scaled(500, 500));
        ASSERT_FALSE(coded.data.isEmpty());
        keys += coded.key ? 1 : 0;
    }
    // At least one key frame for each of the three intervals, counting the one that opens the
    // stream.
    EXPECT_GE(keys, 3);
}

TEST(VideoCodec, AfterALostFrameNothingIsShownUntilTheNextKeyFrame)
{
    VideoEncoder encoder({320, 180}, 15, 300);
    std::vector<CodedFrame> frames;
    // The encoder is asked for a key frame at frame 5, which gives the decoder below a place to
    // start.
    for (int frame = 0; frame < VideoEncoder::kKeyInterval + 2; ++frame)
        frames.push_back(encoder.Encode(PatternCamera::Draw(quint64(frame), "GAP"), frame == 5));
    VideoDecoder decoder;
    // Joining late: the frames before a key frame show nothing.
    EXPECT_TRUE(frames[1].key ? false : decoder.Decode(frames[1].data, false, 1).isNull());
    for (quint32 i = 5; i < 8; ++i)
        EXPECT_FALSE(decoder.Decode(frames[i].data, frames[i].key, i).isNull()) << "frame " << i;
    // Frame 8 is lost on the way.
    for (quint32 i = 9; i < 12; ++i) {
        // A key frame among these would rightly bring the picture back, so only the others must
        // show nothing.
        if (!frames[i].key)
            EXPECT_TRUE(decoder.Decode(frames[i].data, false, i).isNull()) << "frame " << i;
    }
}
