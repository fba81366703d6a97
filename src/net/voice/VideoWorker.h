#pragma once

#include "engine/core/WorkerThread.h"
#include "net/voice/VideoCodec.h"
#include "net/voice/VoiceClient.h"
#include "net/voice/wire/VideoMessages.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>

class QTimer;
class QWebSocket;
class VideoInput;

/// The video half of `VoiceClient`, on a thread of its own beside the audio one: the video link to the service, the
/// camera and the screen grab with their VP8 coders, and a decoder per remote picture. The client tells it what to
/// capture and what to send; it hands pictures back with `Post`, which the client's thread delivers later.
/// Everything below `Run` is touched only on the worker's thread.
class VideoWorker {
public:
    /// What the client wants of the video layer as a whole.
    struct Wanted {
        /// Pictures of others are received and decoded.
        bool receive = false;
        /// The camera runs, and its pictures are shown here as the local user's.
        bool camera = false;
        /// The camera's pictures go to the channel.
        bool sendCamera = false;
        /// The screen is grabbed and sent.
        bool screen = false;
    };

    VideoWorker(VoiceClient& client, Voice::Settings settings);
    ~VideoWorker();

    void Run(std::function<void()> work);

    // On the worker's thread
    /// The audio link's ticket; empty while it has none, and then the video link closes.
    void SetTicket(QByteArray ticket);
    void Want(Wanted wanted);

private:
    struct Capture {
        std::unique_ptr<VideoInput> input;
        std::unique_ptr<VideoEncoder> encoder;
        quint64 lastNumber = 0;
        quint32 frame = 0;
        bool failed = false;
    };

    void Start();
    void Stop();
    void Post(std::function<void(VoiceClient&)> event);

    void UpdateLink();
    void Open();
    void Close();
    void Receive(const QByteArray& bytes);
    void Send(const VideoWire::Request& request);

    void UpdateCaptures();
    void OpenCapture(Capture& capture, VideoWire::Source source);
    void CloseCapture(Capture& capture);
    void Tick();
    void Take(Capture& capture, VideoWire::Source source, bool send);

    VoiceClient& client;
    quint64 generation;
    Voice::Settings settings;
    WorkerThread thread{"video", QThread::NormalPriority};

    QPointer<QWebSocket> socket;
    QTimer* retry = nullptr;
    QTimer* ticker = nullptr;
    QByteArray ticket;
    bool linked = false;
    Wanted wanted;

    Capture camera;
    Capture screen;
    std::map<std::pair<quint32, quint8>, std::unique_ptr<VideoDecoder>> decoders;
};
