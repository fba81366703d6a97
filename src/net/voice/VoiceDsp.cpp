/*
 * Turns microphone frames into Opus packets and packets back into frames, in fixed 20 ms steps. On
 * the way out CaptureChain takes the speaker's echo from a frame and decides whether it is worth
 * sending, and VoiceEncoder packs it. On the way in RemoteSpeaker orders packets in a jitter
 * buffer and decodes or conceals one frame per Next. The codec, echo and jitter states carry
 * history from call to call, so one object serves one stream, and calls on it must not overlap, as
 * nothing here locks.
 */
#include "net/voice/VoiceDsp.h"

#include "net/voice/wire/VoiceMessages.h"

#include <opus/opus.h>
#include <speex/speex_echo.h>
#include <speex/speex_jitter.h>
#include <speex/speex_preprocess.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Bits per second: at 50 packets a second this averages 80 bytes a packet.
constexpr int kBitrate = 32000;
// The jitter buffer counts time in samples, so consecutive frames lie 960 apart.
constexpr spx_uint32_t kSpan = Audio::kFrame;

} // namespace

int VoiceLevel(std::span<const qint16> frame)
{
    // An empty frame would divide by zero below.
    if (frame.empty())
        return 0;
    // The squares of a full-scale frame add up to about 10^12, beyond 32 bits.
    double sum = 0;
    for (qint16 sample : frame)
        sum += double(sample) * sample;
    const double rms = std::sqrt(sum / double(frame.size())) / 32768.0;
    // Silence has no logarithm, so it leaves before the conversion.
    if (rms <= 0)
        return 0;
    const double decibels = 20 * std::log10(rms);
    // An rms of 0.1 is -20 dB, and (-20 + 60) / 60 * 255 gives 170.
    return std::clamp(int(std::lround((decibels + 60) / 60 * 255)), 0, 255);
}

VoiceEncoder::VoiceEncoder()
{
    int error = 0;
    state = opus_encoder_create(Audio::kRate, 1, OPUS_APPLICATION_VOIP, &error);
    // Opus hands back no state when it fails, so throwing leaks nothing although the destructor
    // will not run.
    if (error != OPUS_OK)
        throw std::runtime_error(std::string("Opus cannot make an encoder: ") + opus_strerror(error));
    opus_encoder_ctl(state, OPUS_SET_BITRATE(kBitrate));
    opus_encoder_ctl(state, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
    opus_encoder_ctl(state, OPUS_SET_INBAND_FEC(1));
    opus_encoder_ctl(state, OPUS_SET_PACKET_LOSS_PERC(5));
}

VoiceEncoder::~VoiceEncoder()
{
    opus_encoder_destroy(state);
}

QByteArray VoiceEncoder::Encode(const VoiceFrame& frame)
{
    // Opus takes the buffer's size as a hard limit, so no packet passes the size that Decode and
    // RemoteSpeaker::Put accept.
    QByteArray packet(VoiceWire::kMaxPacket, Qt::Uninitialized);
    const opus_int32 size = opus_encode(state, frame.data(), Audio::kFrame,
                                        reinterpret_cast<unsigned char*>(packet.data()), opus_int32(packet.size()));
    if (size < 0)
        return {};
    packet.resize(size);
    return packet;
}

VoiceDecoder::VoiceDecoder()
{
    int error = 0;
    state = opus_decoder_create(Audio::kRate, 1, &error);
    if (error != OPUS_OK)
        throw std::runtime_error(std::string("Opus cannot make a decoder: ") + opus_strerror(error));
}

VoiceDecoder::~VoiceDecoder()
{
    opus_decoder_destroy(state);
}

bool VoiceDecoder::Decode(QByteArrayView packet, VoiceFrame& frame)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(packet.data());
    // A packet that would decode to anything but one 20 ms frame would not fit the frame, or the clock of the mix.
    if (packet.isEmpty() || packet.size() > VoiceWire::kMaxPacket
        || opus_packet_get_nb_samples(bytes, opus_int32(packet.size()), Audio::kRate) != Audio::kFrame) {
        frame.fill(0);
        return false;
    }
    const int decoded = opus_decode(state, bytes, opus_int32(packet.size()), frame.data(), Audio::kFrame, 0);
    // A packet may pass the checks on its header and still fail inside; the caller then gets
    // silence rather than a half-written frame.
    if (decoded != Audio::kFrame) {
        frame.fill(0);
        return false;
    }
    return true;
}

void VoiceDecoder::Conceal(VoiceFrame& frame)
{
    // A null packet asks Opus to carry on from its own history, so this must be the decoder that
    // played the speaker's earlier packets.
    if (opus_decode(state, nullptr, 0, frame.data(), Audio::kFrame, 0) != Audio::kFrame)
        frame.fill(0);
}

CaptureChain::CaptureChain()
{
    // The tail is given in samples: 48000 * 200 / 1000 is 9600.
    echo = speex_echo_state_init(Audio::kFrame, Audio::kRate * kEchoTailMs / 1000);
    spx_int32_t rate = Audio::kRate;
    speex_echo_ctl(echo, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    preprocess = speex_preprocess_state_init(Audio::kFrame, Audio::kRate);
    spx_int32_t on = 1, off = 0;
    // Noise suppression would wear down a steady sound as if it were noise; only detection and the echo's rest.
    speex_preprocess_ctl(preprocess, SPEEX_PREPROCESS_SET_DENOISE, &off);
    speex_preprocess_ctl(preprocess, SPEEX_PREPROCESS_SET_AGC, &off);
    speex_preprocess_ctl(preprocess, SPEEX_PREPROCESS_SET_VAD, &on);
    speex_preprocess_ctl(preprocess, SPEEX_PREPROCESS_SET_ECHO_STATE, echo);
}

CaptureChain::~CaptureChain()
{
    // The preprocessor holds a pointer to the echo state, so it goes first.
    speex_preprocess_state_destroy(preprocess);
    speex_echo_state_destroy(echo);
}

void CaptureChain::Played(const VoiceFrame& frame)
{
    waiting.push_back(frame);
    if (waiting.size() > kMaxWaiting)
        waiting.pop_front();
    played = true;
}

CaptureChain::Result CaptureChain::Capture(VoiceFrame& frame)
{
    // Until something has been played there is no echo to remove. After that every frame passes
    // the canceller, against silence when no played frame waits, so that its history has no gaps.
    if (played) {
        VoiceFrame reference{};
        if (!waiting.empty()) {
            reference = waiting.front();
            waiting.pop_front();
        }
        VoiceFrame cleaned;
        speex_echo_cancellation(echo, frame.data(), reference.data(), cleaned.data());
        frame = cleaned;
    }
    Result result;
    result.voice = speex_preprocess_run(preprocess, frame.data()) != 0;
    result.level = VoiceLevel(frame);
    // Speech sets 15 and each frame without it takes one off, so 14 more frames (280 ms) are sent
    // after the last voiced one.
    hangover = result.voice ? kHangoverFrames : std::max(0, hangover - 1);
    result.send = result.voice || hangover > 0;
    return result;
}

RemoteSpeaker::RemoteSpeaker()
{
    jitter = jitter_buffer_init(int(kSpan));
    spx_int32_t margin = 0;
    jitter_buffer_ctl(jitter, JITTER_BUFFER_SET_MARGIN, &margin);
}

RemoteSpeaker::~RemoteSpeaker()
{
    jitter_buffer_destroy(jitter);
}

void RemoteSpeaker::Put(quint32 frame, QByteArrayView packet)
{
    if (packet.isEmpty() || packet.size() > VoiceWire::kMaxPacket)
        return;
    // Frame numbers wrap after about two years of one sender's speech; the difference keeps its sign until then.
    if (nextFrame && qint32(frame - *nextFrame) < 0) {
        // With frame 12 due next, frame 9 gives -3 and is dropped, while 12 gives 0 and passes.
        ++dropped;
        return;
    }
    spx_int32_t waiting = 0;
    jitter_buffer_ctl(jitter, JITTER_BUFFER_GET_AVAILABLE_COUNT, &waiting);
    if (waiting >= kMaxBufferedFrames) {
        // The whole buffer is emptied: with 10 waiting, all 10 count as dropped and the new packet
        // starts it again.
        dropped += waiting;
        jitter_buffer_reset(jitter);
    }
    JitterBufferPacket entry{};
    // Speex copies the bytes when it is given no destroy callback, so the packet need only outlive
    // this call.
    entry.data = const_cast<char*>(packet.data());
    entry.len = spx_uint32_t(packet.size());
    entry.timestamp = frame * kSpan;
    entry.span = kSpan;
    entry.sequence = spx_uint16_t(frame);
    jitter_buffer_put(jitter, &entry);
}

bool RemoteSpeaker::Next(VoiceFrame& frame)
{
    // Large enough for whatever the buffer holds, as Put turns away longer packets.
    char bytes[VoiceWire::kMaxPacket];
    JitterBufferPacket entry{};
    entry.data = bytes;
    entry.len = sizeof bytes;
    spx_int32_t offset = 0;
    const int got = jitter_buffer_get(jitter, &entry, kSpan, &offset);
    // Moves the playing time on by one step, and so follows every get, whether or not a packet
    // came.
    jitter_buffer_tick(jitter);
    if (got == JITTER_BUFFER_OK && decoder.Decode(QByteArrayView(entry.data, entry.len), frame)) {
        missing = 0;
        nextFrame = quint32(entry.timestamp / kSpan) + 1;
        return true;
    }
    // Lost and undecodable packets both end here: five frames (100 ms) are concealed, then it is
    // silence. The count starts at its limit, so a speaker not yet heard is silent rather than
    // concealed.
    if (missing < kConcealFrames) {
        ++missing;
        decoder.Conceal(frame);
        return true;
    }
    frame.fill(0);
    return false;
}
