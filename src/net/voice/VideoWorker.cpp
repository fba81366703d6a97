/*
 * Captures the camera and screen, sends them coded over a web socket, and decodes the pictures
 * that others send. The ticket and the `Wanted` flags are the inputs: `UpdateLink` and
 * `UpdateCaptures` compare them with what is open and open or close the rest. A ticker polls the
 * captures, and a retry timer brings back a lost link. Work enters through `Run` and results leave
 * through `Post`, so the worker's state stays on its thread and the client's on its own.
 */
#include "net/voice/VideoWorker.h"

#include "engine/media/VideoDevices.h"

#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

namespace {

constexpr int kRetryMs = 2000;
// 33 ms by integer division. This is only how often captures are polled; a tick without a new
// picture does nothing.
constexpr int kTickMs = 1000 / 30;
constexpr QSize kCameraSize{640, 360};
constexpr int kCameraFramesPerSecond = 15;
constexpr int kCameraKilobits = 700;
constexpr QSize kScreenSize{1280, 720};
constexpr int kScreenFramesPerSecond = 5;
constexpr int kScreenKilobits = 1500;

} // namespace

VideoWorker::VideoWorker(VoiceClient& client, Voice::Settings settings)
    : client(client), generation(client.generation), settings(std::move(settings))
{
    thread.Await([this] { Start(); });
}

VideoWorker::~VideoWorker()
{
    // The captures, timers and socket are used on the worker's thread, so they are closed there
    // too.
    thread.Stop([this] { Stop(); });
}

void VideoWorker::Run(std::function<void()> work)
{
    thread.Post(std::move(work));
}

void VideoWorker::Post(std::function<void(VoiceClient&)> event)
{
    // The event holds the client and the number, not `this`, because the worker may be gone when
    // it runs.
    VoiceClient* target = &client;
    const quint64 from = generation;
    QMetaObject::invokeMethod(
        target,
        [target, from, event = std::move(event)] {
            // An event posted under generation 3 is dropped once the client has moved on to 4.
            if (target->generation == from)
                event(*target);
        },
        Qt::QueuedConnection);
}

void VideoWorker::Start()
{
    // The timers are made here and not in the constructor, since a QTimer must be started and
    // stopped on the thread it belongs to.
    retry = new QTimer(thread.Context());
    retry->setSingleShot(true);
    retry->setInterval(kRetryMs);
    QObject::connect(retry, &QTimer::timeout, thread.Context(), [this] { UpdateLink(); });
    ticker = new QTimer(thread.Context());
    ticker->setInterval(kTickMs);
    QObject::connect(ticker, &QTimer::timeout, thread.Context(), [this] { Tick(); });
    QObject::connect(&VideoDevices::Instance(), &VideoDevices::cameraChanged, thread.Context(), [this] {
        if (camera.input || camera.failed) {
            CloseCapture(camera);
            UpdateCaptures();
        }
    });
}

void VideoWorker::Stop()
{
    CloseCapture(camera);
    CloseCapture(screen);
    Close();
}

// Link

void VideoWorker::SetTicket(QByteArray next)
{
    if (next == ticket)
        return;
    ticket = std::move(next);
    // The ticket is sent only in the hello of a new connection, so a changed one needs a new link.
    Close();
    UpdateLink();
}

void VideoWorker::Want(Wanted next)
{
    wanted = next;
    // Pictures are ignored from now on, so the old decoders would miss frames; new ones start at a
    // key frame when receiving resumes.
    if (!wanted.receive)
        decoders.clear();
    UpdateCaptures();
    UpdateLink();
}

void VideoWorker::UpdateLink()
{
    // A camera that is only previewed needs no link; it counts once its pictures are to be sent.
    const bool needed = !ticket.isEmpty() && (wanted.receive || wanted.sendCamera || wanted.screen);
    if (!needed) {
        Close();
        return;
    }
    // A socket that exists is left alone, even while still connecting, so this can be called at
    // any change. It may also reopen a lost link before the retry timer fires, which then finds
    // nothing to do.
    if (!socket)
        Open();
}

void VideoWorker::Open()
{
    QUrl address = settings.address;
    address.setPath(VideoWire::kVideoPath);
    socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, thread.Context());
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(tls);
    socket->setMaxAllowedIncomingMessageSize(Wire::kMaxMessage);
    // The handlers compare this pointer with `socket`, so a late signal from a replaced socket
    // cannot change the state of the new link.
    QWebSocket* link = socket;
    QObject::connect(link, &QWebSocket::connected, thread.Context(), [this, link] {
        if (link != socket)
            return;
        // Must be set before the hello, because `Send` drops everything while `linked` is false.
        linked = true;
        Send(VideoWire::Hello{VideoWire::kProtocol, settings.appId, ticket});
    });
    QObject::connect(link, &QWebSocket::binaryMessageReceived, thread.Context(),
                     [this](const QByteArray& b) { Receive(b); });
    QObject::connect(link, &QWebSocket::disconnected, thread.Context(), [this, link] {
        if (link != socket)
            return;
        // Deleted later, not now, because this runs inside a signal of the same socket.
        socket->deleteLater();
        socket = nullptr;
        linked = false;
        decoders.clear();
        retry->start();
    });
    link->open(address);
}

void VideoWorker::Close()
{
    retry->stop();
    linked = false;
    decoders.clear();
    if (!socket)
        return;
    // The handlers are cut off before closing; otherwise the `disconnected` handler would start
    // the retry timer for a link that was closed on purpose.
    socket->disconnect(thread.Context());
    socket->close();
    socket->deleteLater();
    socket = nullptr;
}

void VideoWorker::Send(const VideoWire::Request& request)
{
    // A message that cannot go out now is dropped, not queued, so no stale pictures pile up for
    // the next link.
    if (socket && linked && socket->state() == QAbstractSocket::ConnectedState)
        socket->sendBinaryMessage(Wire::Encode(request));
}

void VideoWorker::Receive(const QByteArray& bytes)
{
    Wire::Decoded<VideoWire::Notice> decoded = Wire::Decode<VideoWire::Notice>(bytes);
    if (!decoded.message || !wanted.receive)
        return;
    const VideoWire::Seen& seen = std::get<VideoWire::Seen>(*decoded.message);
    if (!VideoWire::IsSource(seen.source))
        return;
    // Each sender's camera and screen are separate streams with their own frame numbers, so each
    // pair gets its own decoder. The source is checked first, so an unknown value never makes one.
    std::unique_ptr<VideoDecoder>& decoder = decoders[{seen.uid, seen.source}];
    if (!decoder)
        decoder = std::make_unique<VideoDecoder>();
    QImage picture = decoder->Decode(seen.data, seen.key, seen.frame);
    if (picture.isNull())
        return;
    const quint32 uid = seen.uid;
    const auto source = Voice::VideoSource(seen.source);
    Post([uid, source, picture = std::move(picture)](VoiceClient& c) { emit c.videoFrame(uid, source, picture); });
}

// Capture

void VideoWorker::UpdateCaptures()
{
    // `failed` keeps a device that would not start from being tried again, with a new warning, at
    // each update. It is cleared when the device is no longer wanted.
    if (wanted.camera && !camera.input && !camera.failed)
        OpenCapture(camera, VideoWire::Source::Camera);
    if (!wanted.camera) {
        CloseCapture(camera);
        camera.failed = false;
    }
    if (wanted.screen && !screen.input && !screen.failed)
        OpenCapture(screen, VideoWire::Source::Screen);
    if (!wanted.screen) {
        CloseCapture(screen);
        screen.failed = false;
    }
    if (camera.input || screen.input)
        ticker->start();
    else
        ticker->stop();
}

void VideoWorker::OpenCapture(Capture& capture, VideoWire::Source source)
{
    const bool isCamera = source == VideoWire::Source::Camera;
    capture.input = isCamera ? VideoDevices::Instance().OpenCamera() : VideoDevices::Instance().OpenScreen();
    QString problem;
    if (!capture.input->Start(problem)) {
        capture.input.reset();
        capture.failed = true;
        const int code = isCamera ? Voice::NoCamera : Voice::NoScreen;
        Post([code, problem, isCamera](VoiceClient& c) {
            // Runs on the client's thread, the place to change the client's own flag.
            if (isCamera)
                c.camera = false;
            emit c.warning(code, Voice::Describe(code) + ": " + problem);
        });
        return;
    }
    capture.encoder = isCamera ? std::make_unique<VideoEncoder>(kCameraSize, kCameraFramesPerSecond, kCameraKilobits)
                               : std::make_unique<VideoEncoder>(kScreenSize, kScreenFramesPerSecond, kScreenKilobits);
    // A picture is new when its number differs from the last one, so after opening a picture
    // numbered 0 is passed over.
    capture.lastNumber = 0;
}

// May be called for a capture that is already closed. `frame` is not reset, so the numbers sent go
// on where they stopped when the capture is opened again.
void VideoWorker::CloseCapture(Capture& capture)
{
    if (capture.input)
        capture.input->Stop();
    capture.input.reset();
    capture.encoder.reset();
}

void VideoWorker::Tick()
{
    Take(camera, VideoWire::Source::Camera, wanted.sendCamera);
    Take(screen, VideoWire::Source::Screen, true);
}

void VideoWorker::Take(Capture& capture, VideoWire::Source source, bool send)
{
    if (!capture.input)
        return;
    quint64 number = 0;
    QImage picture = capture.input->Latest(number);
    if (picture.isNull() || number == capture.lastNumber)
        return;
    capture.lastNumber = number;
    // The local user sees what is sent, as the others will.
    const QImage shown = picture.size() == capture.encoder->Size()
                             ? picture
                             : picture.scaled(capture.encoder->Size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const auto kind = Voice::VideoSource(source);
    Post([kind, shown](VoiceClient& c) { emit c.videoFrame(0, kind, shown); });
    // Tested after the preview is posted, so a muted camera or a missing link still shows the user
    // their own picture.
    if (!send || !linked)
        return;
    const CodedFrame coded = capture.encoder->Encode(picture);
    if (coded.data.isEmpty() || coded.data.size() > VideoWire::kMaxPicture)
        return;
    const QSize size = capture.encoder->Size();
    Send(VideoWire::Show{quint8(source), capture.frame++, coded.key, quint16(size.width()), quint16(size.height()),
                         coded.data});
}
