#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

/// One coded VP8 frame.
struct CodedFrame {
    QByteArray data;
    bool key = false;
};

/// Codes pictures of one size as VP8 for live sending: real-time speed, no frames held back, a key frame at least
/// every `kKeyInterval` frames so that a watcher who comes late sees a picture soon. A picture of another size is
/// scaled to fit, with black bars.
class VideoEncoder {
public:
    static constexpr int kKeyInterval = 20;

    VideoEncoder(QSize size, int framesPerSecond, int kilobitsPerSecond);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    bool Ready() const { return ready; }
    QSize Size() const { return size; }
    /// An empty frame when the coder failed or had nothing to give.
    CodedFrame Encode(const QImage& picture, bool forceKey = false);

private:
    struct Codec;
    std::unique_ptr<Codec> codec;
    QSize size;
    qint64 pts = 0;
    bool ready = false;
};

/// Decodes one sender's VP8 frames. It waits for a key frame at the start and after any frame that went missing, so
/// that it never shows a broken picture.
class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// The picture, or a null one when the frame could not be shown. `frame` is the sender's number of it.
    QImage Decode(const QByteArray& data, bool key, quint32 frame);

private:
    struct Codec;
    std::unique_ptr<Codec> codec;
    bool haveKey = false;
    quint32 expected = 0;
};

/// The picture in the planes of a 4:2:0 image, and back; shared by the coder and the decoder.
QImage PictureFromI420(const unsigned char* const planes[3], const int strides[3], int width, int height);
