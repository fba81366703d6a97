/*
 * Converts between Qt pictures and VP8 frames through libvpx. `Encode` fits a picture to the
 * coder's fixed size, turns it into I420 planes and gathers the packets that come out; `Decode`
 * feeds frames in and turns the resulting planes back into a picture. Both codecs carry state from
 * one frame to the next, so frames must be handed over in order, and the decoder falls back to
 * waiting for a key frame when that order breaks.
 */
#include "net/voice/VideoCodec.h"

#include <QPainter>

#include <vpx/vp8cx.h>
#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>
#include <vpx/vpx_encoder.h>

#include <algorithm>

namespace {

unsigned char Clamp(int value)
{
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

/// BT.601 studio range, which VP8 assumes.
void FillI420(const QImage& rgb, vpx_image_t& image)
{
    // The picture must be 32-bit RGB and at least as large as the planes; `Encode` sees to both.
    const int width = int(image.d_w), height = int(image.d_h);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        unsigned char* luma = image.planes[VPX_PLANE_Y] + y * image.stride[VPX_PLANE_Y];
        for (int x = 0; x < width; ++x) {
            const int r = qRed(row[x]), g = qGreen(row[x]), b = qBlue(row[x]);
            // The weights are fractions of 256 and the 128 rounds. White gives 56228 >> 8 = 219,
            // plus 16 is 235; black gives 16.
            luma[x] = Clamp(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
        }
    }
    for (int y = 0; y < height / 2; ++y) {
        const QRgb* top = reinterpret_cast<const QRgb*>(rgb.constScanLine(2 * y));
        const QRgb* bottom = reinterpret_cast<const QRgb*>(rgb.constScanLine(2 * y + 1));
        unsigned char* u = image.planes[VPX_PLANE_U] + y * image.stride[VPX_PLANE_U];
        unsigned char* v = image.planes[VPX_PLANE_V] + y * image.stride[VPX_PLANE_V];
        for (int x = 0; x < width / 2; ++x) {
            // One colour sample covers a block of 2 by 2 pixels. Width and height are even, so no
            // block crosses the edge.
            const QRgb p[4] = {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
            int r = 0, g = 0, b = 0;
            for (const QRgb q : p) {
                r += qRed(q);
                g += qGreen(q);
                b += qBlue(q);
            }
            r /= 4;
            g /= 4;
            b /= 4;
            // The weights in each row add up to zero, so any grey gives exactly 128 in both
            // planes.
            u[x] = Clamp(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
            v[x] = Clamp(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
    }
}

} // namespace

QImage PictureFromI420(const unsigned char* const planes[3], const int strides[3], int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // Rows are found by stride, not by width, because the decoder may pad them.
        const unsigned char* luma = planes[0] + y * strides[0];
        const unsigned char* u = planes[1] + (y / 2) * strides[1];
        const unsigned char* v = planes[2] + (y / 2) * strides[2];
        for (int x = 0; x < width; ++x) {
            // Undoes the studio range: luma 235 without colour gives (298 * 219 + 128) >> 8 = 255.
            // Halving x and y lets one colour sample serve four pixels.
            const int c = 298 * (luma[x] - 16), d = u[x / 2] - 128, e = v[x / 2] - 128;
            row[x] = qRgb(Clamp((c + 409 * e + 128) >> 8), Clamp((c - 100 * d - 208 * e + 128) >> 8),
                          Clamp((c + 516 * d + 128) >> 8));
        }
    }
    return picture;
}

struct VideoEncoder::Codec {
    vpx_codec_ctx_t context{};
    vpx_image_t image{};
    bool open = false;
    ~Codec()
    {
        // A context is destroyed only if its set-up succeeded. The image starts zeroed, so there
        // is nothing to free when it was never allocated.
        if (open)
            vpx_codec_destroy(&context);
        vpx_img_free(&image);
    }
};

// Odd sizes are rounded down, so 641 becomes 640, because the colour planes have half the width
// and height. If any step fails, `ready` stays false and `Encode` returns empty frames.
VideoEncoder::VideoEncoder(QSize wanted, int framesPerSecond, int kilobitsPerSecond)
    : codec(std::make_unique<Codec>()), size(wanted.width() & ~1, wanted.height() & ~1)
{
    vpx_codec_enc_cfg_t config;
    if (vpx_codec_enc_config_default(vpx_codec_vp8_cx(), &config, 0) != VPX_CODEC_OK)
        return;
    config.g_w = unsigned(size.width());
    config.g_h = unsigned(size.height());
    // One tick is one frame, so `pts` simply counts frames and each lasts 1.
    config.g_timebase = {1, framesPerSecond};
    config.rc_target_bitrate = unsigned(kilobitsPerSecond);
    // With no look-ahead, a picture's packet comes out of the same `Encode` call.
    config.g_lag_in_frames = 0;
    config.g_error_resilient = VPX_ERROR_RESILIENT_DEFAULT;
    config.rc_end_usage = VPX_CBR;
    config.kf_mode = VPX_KF_AUTO;
    config.kf_max_dist = kKeyInterval;
    config.g_threads = 1;
    if (vpx_codec_enc_init(&codec->context, vpx_codec_vp8_cx(), &config, 0) != VPX_CODEC_OK)
        return;
    // Set before the image is allocated, so the context is still released if that allocation
    // fails.
    codec->open = true;
    vpx_codec_control(&codec->context, VP8E_SET_CPUUSED, 12);
    if (!vpx_img_alloc(&codec->image, VPX_IMG_FMT_I420, config.g_w, config.g_h, 16))
        return;
    ready = true;
}

VideoEncoder::~VideoEncoder() = default;

CodedFrame VideoEncoder::Encode(const QImage& picture, bool forceKey)
{
    if (!ready || picture.isNull())
        return {};
    QImage fitted(size, QImage::Format_RGB32);
    if (picture.size() == size) {
        fitted = picture.convertToFormat(QImage::Format_RGB32);
    } else {
        fitted.fill(Qt::black);
        // A 640x480 picture for a 640x360 coder is scaled to 480x360 and leaves black bars 80
        // pixels wide on each side.
        const QImage scaled = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&fitted);
        painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
    }
    FillI420(fitted, codec->image);
    const vpx_enc_frame_flags_t flags = forceKey ? VPX_EFLAG_FORCE_KF : 0;
    if (vpx_codec_encode(&codec->context, &codec->image, pts++, 1, flags, VPX_DL_REALTIME) != VPX_CODEC_OK)
        return {};
    CodedFrame coded;
    vpx_codec_iter_t iterator = nullptr;
    while (const vpx_codec_cx_pkt_t* packet = vpx_codec_get_cx_data(&codec->context, &iterator)) {
        if (packet->kind != VPX_CODEC_CX_FRAME_PKT)
            continue;
        coded.data.append(static_cast<const char*>(packet->data.frame.buf), qsizetype(packet->data.frame.sz));
        coded.key = coded.key || (packet->data.frame.flags & VPX_FRAME_IS_KEY);
    }
    return coded;
}

struct VideoDecoder::Codec {
    vpx_codec_ctx_t context{};
    bool open = false;
    ~Codec()
    {
        if (open)
            vpx_codec_destroy(&context);
    }
};

VideoDecoder::VideoDecoder() : codec(std::make_unique<Codec>())
{
    vpx_codec_dec_cfg_t config{};
    config.threads = 1;
    codec->open = vpx_codec_dec_init(&codec->context, vpx_codec_vp8_dx(), &config, 0) == VPX_CODEC_OK;
}

VideoDecoder::~VideoDecoder() = default;

QImage VideoDecoder::Decode(const QByteArray& data, bool key, quint32 frame)
{
    if (!codec->open)
        return {};
    // After frame 7, 8 is expected. If 9 comes instead and is no key frame, it and those after it
    // are dropped until a key frame arrives.
    if (haveKey && frame != expected && !key)
        haveKey = false;
    // Moves on even when this frame is dropped, so the next number is compared with the latest
    // frame received.
    expected = frame + 1;
    if (!haveKey && !key)
        return {};
    if (vpx_codec_decode(&codec->context, reinterpret_cast<const uint8_t*>(data.constData()), unsigned(data.size()),
                         nullptr, 0)
        != VPX_CODEC_OK) {
        // The decoder's state is in doubt after an error, so it waits for a key frame again.
        haveKey = false;
        return {};
    }
    haveKey = true;
    QImage picture;
    vpx_codec_iter_t iterator = nullptr;
    while (vpx_image_t* image = vpx_codec_get_frame(&codec->context, &iterator)) {
        if (image->fmt != VPX_IMG_FMT_I420)
            continue;
        const unsigned char* const planes[3] = {image->planes[0], image->planes[1], image->planes[2]};
        const int strides[3] = {image->stride[0], image->stride[1], image->stride[2]};
        // Copies the pixels out, since the planes belong to the decoder. If several frames come
        // out, the last one is returned.
        picture = PictureFromI420(planes, strides, int(image->d_w), int(image->d_h));
    }
    return picture;
}
