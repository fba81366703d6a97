#pragma once

#include "engine/media/AudioDevices.h"

#include <QByteArray>

#include <array>
#include <deque>
#include <optional>
#include <span>

struct OpusEncoder;
struct OpusDecoder;
struct SpeexEchoState_;
struct SpeexPreprocessState_;
struct JitterBuffer_;

/// One 20 ms frame of the voice layer.
using VoiceFrame = std::array<qint16, Audio::kFrame>;

/// The level of a frame on the voice service's scale, 0 to 255: 0 at -60 dBFS and below, 255 at full scale,
/// evenly in decibels between.
int VoiceLevel(std::span<const qint16> frame);

/// Opus at 48 kHz mono for speech, one 20 ms frame a packet.
class VoiceEncoder {
public:
    VoiceEncoder();
    ~VoiceEncoder();
    VoiceEncoder(const VoiceEncoder&) = delete;
    VoiceEncoder& operator=(const VoiceEncoder&) = delete;

    /// A packet of at most `VoiceWire::kMaxPacket` bytes; empty when Opus fails.
    QByteArray Encode(const VoiceFrame& frame);

private:
    OpusEncoder* state = nullptr;
};

class VoiceDecoder {
public:
    VoiceDecoder();
    ~VoiceDecoder();
    VoiceDecoder(const VoiceDecoder&) = delete;
    VoiceDecoder& operator=(const VoiceDecoder&) = delete;

    /// False when the packet is not one 20 ms Opus frame (the frame is then silence).
    bool Decode(QByteArrayView packet, VoiceFrame& frame);
    /// Fills a lost frame from what came before.
    void Conceal(VoiceFrame& frame);

private:
    OpusDecoder* state = nullptr;
};

/// The microphone's path before it is sent: the echo of what the speaker played is taken out, and the voice-activity
/// detector decides whether the frame carries speech. Played frames wait in a short queue, and each captured frame
/// is cleaned against the oldest; so the reference always leads the echo, whose path through the speaker's buffers
/// is longer than the queue, and a microphone that delivers in bursts does not put the two out of step.
class CaptureChain {
public:
    /// The echo is cancelled over this much of the speaker's past.
    static constexpr int kEchoTailMs = 200;
    /// Speech goes on being sent this long after the detector last heard it, so that word endings are not cut.
    static constexpr int kHangoverFrames = 15;

    CaptureChain();
    ~CaptureChain();
    CaptureChain(const CaptureChain&) = delete;
    CaptureChain& operator=(const CaptureChain&) = delete;

    void Played(const VoiceFrame& frame);
    struct Result {
        /// The detector heard speech in this frame.
        bool voice = false;
        /// The frame should be sent: speech, or its hangover.
        bool send = false;
        int level = 0;
    };
    /// Cleans `frame` in place.
    Result Capture(VoiceFrame& frame);

private:
    /// Played frames that no captured frame has met yet; the oldest go beyond this many.
    static constexpr size_t kMaxWaiting = 2;

    SpeexEchoState_* echo = nullptr;
    SpeexPreprocessState_* preprocess = nullptr;
    std::deque<VoiceFrame> waiting;
    int hangover = 0;
    bool played = false;
};

/// One remote speaker: its packets wait in a jitter buffer and are decoded one frame a tick. Packets that come too
/// late for their place are dropped, and when more than `kMaxBufferedFrames` wait, the oldest go, so a slow
/// receiver catches up instead of building delay.
class RemoteSpeaker {
public:
    static constexpr int kMaxBufferedFrames = 10;
    /// Lost frames are filled from the last speech for this long, then it is silence.
    static constexpr int kConcealFrames = 5;

    RemoteSpeaker();
    ~RemoteSpeaker();
    RemoteSpeaker(const RemoteSpeaker&) = delete;
    RemoteSpeaker& operator=(const RemoteSpeaker&) = delete;

    void Put(quint32 frame, QByteArrayView packet);
    /// The next 20 ms; true when it carries sound from a packet or its concealment.
    bool Next(VoiceFrame& frame);
    /// Packets dropped so far because they came too late or the buffer was too full.
    int Dropped() const { return dropped; }

private:
    JitterBuffer_* jitter = nullptr;
    VoiceDecoder decoder;
    int missing = kConcealFrames;
    int dropped = 0;
    /// The frame after the last one played from a packet; anything before it is too late.
    std::optional<quint32> nextFrame;
};
