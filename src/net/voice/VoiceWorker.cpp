/*
 * Runs one engine's voice session on a thread of its own, driven by socket signals and timers.
 * Join records the wanted channel and opens the devices and the link; OnConnected then introduces
 * the client, and Receive passes each notice to its Handle. Tick cleans and sends microphone
 * frames, and mixes the speakers' jitter buffers into VoicePlayback, which the sound mixer drains.
 * News for the client goes through Post. The members wanted, leaving, joined and everJoined
 * together decide whether a lost link ends the session, is retried quietly or is reported.
 */
#include "net/voice/VoiceWorker.h"

#include "engine/core/Log.h"
#include "engine/media/SoundMixer.h"

#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <mutex>

namespace {

constexpr int kTickMs = 5;
constexpr int kRetryMs = 2000;
/// A leave that the service does not answer within this ends anyway.
constexpr int kLeaveDeadlineMs = 1000;
/// The mix may run this many frames behind before it skips ahead rather than catching up.
constexpr int kMaxLateFrames = 5;
/// Frames from the mix that may wait for the speaker; more, and the oldest go.
constexpr size_t kMaxQueuedSamples = Audio::kFrame * 3;

VoiceWire::Role WireRole(Voice::ClientRole role)
{
    return role == Voice::ClientRole::Audience ? VoiceWire::Role::Audience : VoiceWire::Role::Broadcaster;
}

Voice::ClientRole ClientRoleOf(quint8 byte)
{
    // Any other byte reads as Broadcaster, so an unknown value still gives a named role.
    return byte == quint8(VoiceWire::Role::Audience) ? Voice::ClientRole::Audience : Voice::ClientRole::Broadcaster;
}

} // namespace

/// The voice mix on its way to the speaker, through the program's sound mixer.
class VoicePlayback : public SoundStream {
public:
    void Push(const VoiceFrame& frame)
    {
        std::lock_guard guard(lock);
        queued.insert(queued.end(), frame.begin(), frame.end());
        // The limit is 2880 samples, or 60 ms: a fourth frame makes 3840, and the oldest 960 go.
        if (queued.size() > kMaxQueuedSamples)
            queued.erase(queued.begin(), queued.begin() + qsizetype(queued.size() - kMaxQueuedSamples));
    }
    void MixInto(float* mix, int count) override
    {
        std::lock_guard guard(lock);
        // With too few samples queued, the rest of the mix stays as it was. Samples are added, not
        // assigned, because other streams share the mix.
        const int available = std::min<int>(count, int(queued.size()));
        for (int i = 0; i < available; ++i)
            mix[i] += float(queued[size_t(i)]) / 32768.0f;
        queued.erase(queued.begin(), queued.begin() + available);
    }

private:
    // Guards the queue between the worker, which pushes, and the sound mixer, which drains it.
    std::mutex lock;
    std::deque<qint16> queued;
};

// The generation is copied once, while the client's thread is making the worker; the copy marks
// every event of this engine.
VoiceWorker::VoiceWorker(VoiceClient& client, Voice::Settings settings, std::map<quint32, int> volumes)
    : client(client), generation(client.generation), settings(std::move(settings)), volumes(std::move(volumes))
{
    // Timers must be made on the thread that runs them, so Start goes there.
    thread.Await([this] { Start(); });
}

VoiceWorker::~VoiceWorker()
{
    // The timers and the socket belong to the worker's thread, so they are taken down there as
    // well.
    thread.Stop([this] { Stop(); });
}

void VoiceWorker::Run(std::function<void()> work)
{
    thread.Post(std::move(work));
}

void VoiceWorker::Post(std::function<void(VoiceClient&)> event)
{
    // The closure may run after this worker is gone, so it captures the client and the number but
    // never the worker itself.
    VoiceClient* target = &client;
    const quint64 from = generation;
    // The client drops what an earlier engine posted; the event loop drops it all if the client is gone.
    QMetaObject::invokeMethod(
        target,
        [target, from, event = std::move(event)] {
            // Compared on the client's thread, the one that changes the number, so no lock is
            // needed.
            if (target->generation == from)
                event(*target);
        },
        Qt::QueuedConnection);
}

void VoiceWorker::Follow(Voice::ConnectionState next)
{
    // Posting a state twice does no harm, as the client ignores the one it already has.
    Post([next](VoiceClient& c) { c.Follow(next); });
}

void VoiceWorker::Start()
{
    retry = new QTimer(thread.Context());
    // Fires once for each lost link; OnDisconnected starts it again if the next try fails too.
    retry->setSingleShot(true);
    retry->setInterval(kRetryMs);
    QObject::connect(retry, &QTimer::timeout, thread.Context(), [this] { Open(); });
    leaveDeadline = new QTimer(thread.Context());
    leaveDeadline->setSingleShot(true);
    leaveDeadline->setInterval(kLeaveDeadlineMs);
    QObject::connect(leaveDeadline, &QTimer::timeout, thread.Context(), [this] { Finish(); });
    ticker = new QTimer(thread.Context());
    ticker->setTimerType(Qt::PreciseTimer);
    // Four ticks to a 20 ms frame, so a frame normally waits no more than one tick beyond its
    // time.
    ticker->setInterval(kTickMs);
    QObject::connect(ticker, &QTimer::timeout, thread.Context(), [this] { Tick(); });
    QObject::connect(&AudioDevices::Instance(), &AudioDevices::microphoneChanged, thread.Context(), [this] {
        // Before the first join there is nothing to replace; OpenDevices will open a microphone
        // then.
        if (devicesOpen)
            OpenMicrophone();
    });
}

void VoiceWorker::Stop()
{
    // An engine that never joined has opened no devices, so each is tested before it is let go.
    if (playback)
        SoundMixer::Instance().Remove(playback);
    if (played)
        SoundMixer::Instance().StopListening(played);
    if (microphone)
        microphone->Stop();
    microphone.reset();
    if (socket) {
        // Cut off first, because aborting can signal a disconnect, and OnDisconnected would then
        // start a retry in the middle of the teardown.
        socket->disconnect(thread.Context());
        socket->abort();
    }
}

// Link

void VoiceWorker::Join(QString channel, Voice::ClientRole next)
{
    wanted = std::move(channel);
    role = next;
    // A join overtakes a leave that is still unanswered: the late answer and the deadline then
    // find leaving false and do nothing.
    leaving = false;
    leaveDeadline->stop();
    // Measured from the request, so the elapsed times reported later include connecting and any
    // retries.
    joinClock.start();
    OpenDevices();
    // An open link is used again and only needs the new join; otherwise OnConnected sends it once
    // the link is up.
    if (socket && socket->state() == QAbstractSocket::ConnectedState) {
        // The service leaves the channel it is in before it joins the next.
        if (joined) {
            // Cleared before the answer comes, so that a refusal of the new channel counts as a
            // refused join and not as an error within a channel.
            joined = false;
            Post([](VoiceClient& c) { emit c.leftChannel(); });
        }
        Follow(Voice::ConnectionState::Connecting);
        Send(VoiceWire::Join{wanted, quint8(WireRole(role))});
        return;
    }
    // Makes a failure from here on count as an unreachable service rather than a dropped link.
    everJoined = false;
    Follow(Voice::ConnectionState::Connecting);
    Open();
}

void VoiceWorker::Open()
{
    // A retry may come due after a leave or a refusal, when no channel is wanted any more.
    if (wanted.isEmpty() || leaving)
        return;
    if (settings.address.scheme() != "wss" || settings.address.host().isEmpty()) {
        const QString address = settings.address.toString();
        Post([address](VoiceClient& c) {
            emit c.error(Voice::InvalidAddress, Voice::Describe(Voice::InvalidAddress) + ": " + address);
        });
        // Fails without a retry, since the address stays the same for the life of this engine.
        Follow(Voice::ConnectionState::Failed);
        return;
    }
    if (socket) {
        // The old socket is silenced before it is aborted, so that its end is not taken for the
        // end of the new link.
        socket->disconnect(thread.Context());
        socket->abort();
        socket->deleteLater();
    }
    socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, thread.Context());
    // The default configuration carries the deployment's extra certificate; verification is never relaxed.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(tls);
    socket->setMaxAllowedIncomingMessageSize(Wire::kMaxMessage);
    // The handlers keep the pointer itself, to tell this link from one that has since replaced it.
    QWebSocket* link = socket;
    QObject::connect(link, &QWebSocket::connected, thread.Context(), [this] { OnConnected(); });
    QObject::connect(link, &QWebSocket::binaryMessageReceived, thread.Context(),
                     [this](const QByteArray& b) { Receive(b); });
    // The protocol is binary, so a text message is an error and ends the link.
    QObject::connect(link, &QWebSocket::textMessageReceived, thread.Context(), [this, link] {
        Post([](VoiceClient& c) { emit c.error(Voice::ProtocolError, Voice::Describe(Voice::ProtocolError)); });
        link->abort();
    });
    QObject::connect(link, &QWebSocket::disconnected, thread.Context(), [this, link] {
        if (link == socket)
            OnDisconnected();
    });
    link->open(settings.address);
}

void VoiceWorker::OnConnected()
{
    // Sent on every connection, reconnects included. The join uses the current channel and role,
    // so changes made while the link was down take effect here.
    Send(VoiceWire::Hello{VoiceWire::kProtocol, settings.appId});
    Send(VoiceWire::Join{wanted, quint8(WireRole(role))});
}

void VoiceWorker::OnDisconnected()
{
    const QString why = socket ? socket->errorString() : QString();
    // During a leave, losing the link serves as well as the service's answer.
    if (leaving) {
        Finish();
        return;
    }
    // Kept so that a drop is warned of once: retries that fail before the next join find it false
    // and stay quiet.
    const bool wasJoined = joined;
    joined = false;
    // The service forgets the link's ticket with the link.
    Post([](VoiceClient& c) { c.SetVideoTicket({}); });
    // Every remote user is reported gone, since the next Joined notice lists the channel's
    // broadcasters afresh.
    for (const auto& entry : speakers) {
        const quint32 other = entry.first;
        Post([other](VoiceClient& c) { emit c.userOffline(other, Voice::OfflineReason::Dropped); });
    }
    speakers.clear();
    // A refused join has emptied this, and is not retried.
    if (wanted.isEmpty())
        return;
    if (everJoined) {
        if (wasJoined)
            Post([why](VoiceClient& c) {
                emit c.warning(Voice::LinkDropped, Voice::Describe(Voice::LinkDropped) + ": " + why);
            });
        Follow(Voice::ConnectionState::Reconnecting);
    } else {
        // Until a first join succeeds, every failed try reports this error again, and the retry
        // below still follows.
        Post([why](VoiceClient& c) {
            emit c.error(Voice::ServiceUnreachable, Voice::Describe(Voice::ServiceUnreachable) + ": " + why);
        });
        Follow(Voice::ConnectionState::Failed);
    }
    retry->start();
}

void VoiceWorker::Send(const VoiceWire::Request& request)
{
    // Nothing is queued while the link is down; the message is simply lost, and OnConnected later
    // states the channel and role anew.
    if (socket && socket->state() == QAbstractSocket::ConnectedState)
        socket->sendBinaryMessage(Wire::Encode(request));
}

void VoiceWorker::Receive(const QByteArray& bytes)
{
    Wire::Decoded<VoiceWire::Notice> decoded = Wire::Decode<VoiceWire::Notice>(bytes);
    if (!decoded.message) {
        const QString why = decoded.error;
        Post([why](VoiceClient& c) {
            emit c.error(Voice::ProtocolError, Voice::Describe(Voice::ProtocolError) + ": " + why);
        });
        // The end of the link leads to OnDisconnected, which arranges a new one.
        socket->abort();
        return;
    }
    // Picks the Handle overload by the notice's type; a type with no matching overload does not
    // compile.
    std::visit([&](const auto& notice) { Handle(notice); }, *decoded.message);
}

void VoiceWorker::Handle(const VoiceWire::Refused& notice)
{
    const int code = notice.code;
    const QString text = Voice::Describe(code) + (notice.reason.isEmpty() ? QString() : ": " + notice.reason);
    Post([code, text](VoiceClient& c) { emit c.error(code, text); });
    // Within a channel a refusal only reports its error, and the channel goes on.
    if (!joined) {
        // A refused join is not tried again until asked.
        wanted.clear();
        Follow(Voice::ConnectionState::Failed);
    }
}

void VoiceWorker::Handle(const VoiceWire::Joined& notice)
{
    // A join confirmed after the user asked to leave is not announced.
    if (leaving)
        return;
    joined = true;
    everJoined = true;
    uid = notice.uid;
    const QString channel = notice.channel;
    const int elapsed = int(joinClock.elapsed());
    const quint32 id = uid;
    // Connected before the join is told, so that whoever hears of the join reads the state it brought.
    Follow(Voice::ConnectionState::Connected);
    Post([channel, id, elapsed](VoiceClient& c) {
        // Stored before the signal, so that a slot reading LocalUid() or Channel() finds the new
        // values.
        c.localUid = id;
        c.channel = channel;
        emit c.joinChannelSuccess(channel, id, elapsed);
    });
    // After a direct switch the old channel's speakers go without a userOffline each; leftChannel
    // has already covered them.
    speakers.clear();
    for (quint32 other : notice.broadcasters) {
        // Indexing alone makes the entry, without which Heard packets of this user would be
        // dropped. Those already present are reported with an elapsed time of 0.
        speakers[other];
        Post([other](VoiceClient& c) { emit c.userJoined(other, 0); });
    }
}

void VoiceWorker::Handle(const VoiceWire::UserJoined& notice)
{
    if (!joined)
        return;
    // A user already listed keeps the existing entry and whatever it has buffered.
    speakers[notice.uid];
    const quint32 other = notice.uid;
    const int elapsed = int(joinClock.elapsed());
    Post([other, elapsed](VoiceClient& c) { emit c.userJoined(other, elapsed); });
}

void VoiceWorker::Handle(const VoiceWire::UserOffline& notice)
{
    // Erasing an unlisted user yields 0, so a repeated or unknown notice gives no signal.
    if (!joined || !speakers.erase(notice.uid))
        return;
    const quint32 other = notice.uid;
    // Reasons above the known ones become BecameAudience, for example 7 becomes 2, so the cast
    // gives a named value.
    const auto reason =
        Voice::OfflineReason(std::min<quint8>(notice.reason, quint8(Voice::OfflineReason::BecameAudience)));
    Post([other, reason](VoiceClient& c) { emit c.userOffline(other, reason); });
}

void VoiceWorker::Handle(const VoiceWire::Left&)
{
    if (leaving)
        Finish();
}

void VoiceWorker::Handle(const VoiceWire::RoleChanged& notice)
{
    const Voice::ClientRole previous = ClientRoleOf(notice.previous), next = ClientRoleOf(notice.next);
    Post([previous, next](VoiceClient& c) { emit c.clientRoleChanged(previous, next); });
}

void VoiceWorker::Handle(const VoiceWire::Heard& notice)
{
    // Looked up with find, as indexing would let a stray packet create a speaker.
    const auto found = speakers.find(notice.uid);
    if (joined && found != speakers.end())
        found->second.stream->Put(notice.frame, notice.packet);
}

void VoiceWorker::Handle(const VoiceWire::VideoTicket& notice)
{
    const QByteArray ticket = notice.ticket;
    // The video link belongs to another worker, so its ticket goes by way of the client.
    Post([ticket](VoiceClient& c) { c.SetVideoTicket(ticket); });
}

void VoiceWorker::Leave()
{
    // Stopped first, so that no retry opens a link while leaving.
    retry->stop();
    wanted.clear();
    speakers.clear();
    // A second leave relies on the first, which is still waiting for its answer or its deadline.
    if (leaving)
        return;
    leaving = true;
    // Only a joined channel needs the service's answer. Otherwise Finish runs at once, so the
    // caller hears leftChannel either way.
    if (socket && socket->state() == QAbstractSocket::ConnectedState && joined) {
        Send(VoiceWire::Leave{});
        leaveDeadline->start();
        return;
    }
    Finish();
}

void VoiceWorker::Finish()
{
    leaveDeadline->stop();
    // The answer, the deadline and a lost link can all lead here; the first clears the flag and
    // the others do nothing.
    if (!leaving)
        return;
    leaving = false;
    joined = false;
    everJoined = false;
    if (socket) {
        // Silenced so that closing does not come back through OnDisconnected. Deletion is put off
        // because this may be running inside one of the socket's own signals.
        socket->disconnect(thread.Context());
        socket->close();
        socket->deleteLater();
        socket = nullptr;
    }
    Post([](VoiceClient& c) {
        // Cleared before the signal, so that a slot asking for Channel() finds none; the state
        // change follows after it.
        c.channel.clear();
        c.SetVideoTicket({});
        emit c.leftChannel();
    });
    Follow(Voice::ConnectionState::Disconnected);
}

void VoiceWorker::SetRole(Voice::ClientRole next)
{
    role = next;
    // In a channel the service confirms the change with RoleChanged, and the signal comes from
    // there. Outside one nobody would answer, so it is posted here, with the only other role as
    // the previous one.
    if (joined)
        Send(VoiceWire::SetRole{quint8(WireRole(role))});
    else {
        const Voice::ClientRole previous =
            next == Voice::ClientRole::Audience ? Voice::ClientRole::Broadcaster : Voice::ClientRole::Audience;
        Post([previous, next](VoiceClient& c) { emit c.clientRoleChanged(previous, next); });
    }
}

void VoiceWorker::SetMuted(bool next)
{
    muted = next;
}

void VoiceWorker::SetVolume(quint32 id, int volume)
{
    volumes[id] = volume;
}

void VoiceWorker::SetIndication(int intervalMs, int smoothing, bool vad)
{
    // A negative interval counts as 0, which turns the reports off.
    indicationMs = std::max(0, intervalMs);
    // At least 1, or Smoothed would empty its list and divide by zero.
    smooth = std::clamp(smoothing, 1, 10);
    reportVad = vad;
}

// Sound

void VoiceWorker::OpenDevices()
{
    // The first join opens the devices, and they stay open from one channel to the next until the
    // engine ends.
    if (devicesOpen)
        return;
    devicesOpen = true;
    capture = std::make_unique<CaptureChain>();
    encoder = std::make_unique<VoiceEncoder>();
    SoundMixer& mixer = SoundMixer::Instance();
    mixer.Start();
    playback = std::make_shared<VoicePlayback>();
    mixer.Add(playback, true);
    // Gives back what the mixer plays; Tick feeds it to the echo canceller as the reference.
    played = std::make_shared<PlayedSound>(playback);
    mixer.Listen(played);
    const QString problem = mixer.Problem();
    const bool speaker = problem.isEmpty();
    Post([problem, speaker](VoiceClient& c) {
        c.speaker = speaker;
        if (!speaker)
            emit c.warning(Voice::NoSpeaker, Voice::Describe(Voice::NoSpeaker) + ": " + problem);
    });
    OpenMicrophone();
    // The clock and the count of mixed frames start together, because Tick compares them to see
    // how many frames are due.
    clock.start();
    mixedFrames = 0;
    lastIndication = 0;
    ticker->start();
}

void VoiceWorker::OpenMicrophone()
{
    if (microphone)
        microphone->Stop();
    microphone = AudioDevices::Instance().OpenMicrophone();
    QString problem;
    const bool opened = microphone->Start(problem);
    if (!opened) {
        // Without a microphone Tick skips the capture half and goes on mixing the others.
        microphone.reset();
        Post([problem](VoiceClient& c) {
            c.microphone = false;
            emit c.warning(Voice::NoMicrophone, Voice::Describe(Voice::NoMicrophone) + ": " + problem);
        });
        return;
    }
    // Samples left from the previous device go, so that no frame is made of two.
    captured.clear();
    // A new microphone starts a new echo path.
    capture = std::make_unique<CaptureChain>();
    Post([](VoiceClient& c) { c.microphone = true; });
}

void VoiceWorker::Tick()
{
    if (microphone) {
        VoiceFrame reference;
        // Taken before the microphone is read, so that the captured frames below find their
        // reference waiting.
        while (played->Take(reference.data(), Audio::kFrame))
            capture->Played(reference);
        qint16 incoming[Audio::kFrame];
        qsizetype count = 0;
        // Reads may end anywhere within a frame, so samples are gathered first: 700 and then 700
        // make one frame of 960 and leave 440.
        while ((count = microphone->Read(incoming, Audio::kFrame)) > 0)
            captured.insert(captured.end(), incoming, incoming + count);
        while (captured.size() >= size_t(Audio::kFrame)) {
            VoiceFrame frame;
            std::copy_n(captured.begin(), Audio::kFrame, frame.begin());
            captured.erase(captured.begin(), captured.begin() + Audio::kFrame);
            CaptureFrame(frame);
        }
    }
    const qint64 due = clock.elapsed() / Audio::kFrameMs - mixedFrames;
    // After 1000 ms 50 frames should exist; with 42 mixed, 8 are due, so the count jumps to 49 and
    // only one is mixed. Mixing all of them would overfill the playback queue.
    if (due > kMaxLateFrames)
        mixedFrames += due - 1;
    while (mixedFrames < clock.elapsed() / Audio::kFrameMs) {
        MixFrame();
        ++mixedFrames;
    }
    if (indicationMs > 0 && clock.elapsed() - lastIndication >= indicationMs) {
        // Set to the present time rather than moved on by one interval, so a late report is not
        // followed by a burst.
        lastIndication = clock.elapsed();
        Indicate();
    }
}

void VoiceWorker::CaptureFrame(VoiceFrame& frame)
{
    // Runs even when nothing will be sent, so that the level, the detector and the echo filter
    // keep up while muted.
    const CaptureChain::Result heard = capture->Capture(frame);
    localPeak = std::max(localPeak, heard.level);
    localVoice = localVoice || heard.voice;
    // Unsent frames use up numbers too, so silence keeps its length at the receiver: if 10 and
    // then 31 are sent, they lie 21 frames, or 420 ms, apart.
    const quint32 number = frameNumber++;
    if (!heard.send || muted || !joined || role != Voice::ClientRole::Broadcaster)
        return;
    const QByteArray packet = encoder->Encode(frame);
    if (!packet.isEmpty())
        Send(VoiceWire::Speak{number, packet});
}

void VoiceWorker::MixFrame()
{
    // Summed as int and clamped only at the end: 30000 and 10000 make 40000, which becomes 32767
    // instead of wrapping.
    std::array<int, Audio::kFrame> sum{};
    VoiceFrame frame;
    for (auto& [id, speaker] : speakers) {
        // Called for every speaker, even one at volume 0, so that its jitter buffer keeps
        // draining.
        if (!speaker.stream->Next(frame))
            continue;
        // Measured before the volume is applied, so a speaker turned down here still shows its own
        // level.
        const int level = VoiceLevel(frame);
        speaker.peak = std::max(speaker.peak, level);
        // Remote frames have no detector behind them; any level above the bottom of the scale
        // counts as voice.
        speaker.voice = speaker.voice || level > 0;
        const auto found = volumes.find(id);
        const int volume = found == volumes.end() ? 100 : found->second;
        if (volume <= 0)
            continue;
        for (int i = 0; i < Audio::kFrame; ++i)
            sum[size_t(i)] += frame[size_t(i)] * volume / 100;
    }
    // With nobody speaking the sums are 0 and silence is pushed, which keeps the playback
    // supplied.
    for (int i = 0; i < Audio::kFrame; ++i)
        frame[size_t(i)] = qint16(std::clamp(sum[size_t(i)], -32768, 32767));
    totalPeak = std::max(totalPeak, VoiceLevel(frame));
    playback->Push(frame);
}

int VoiceWorker::Smoothed(std::deque<int>& recent, int peak) const
{
    recent.push_back(peak);
    // May remove several at once, as the smoothing can have been lowered since the last report.
    while (recent.size() > size_t(smooth))
        recent.pop_front();
    int sum = 0;
    for (int value : recent)
        sum += value;
    // Peaks of 90, 60 and 30 with a smoothing of 3 give 60; until the list is full, the mean is
    // over what it holds.
    return sum / int(recent.size());
}

void VoiceWorker::Indicate()
{
    if (!joined)
        return;
    std::vector<Voice::SpeakerLevel> levels;
    levels.push_back({0, Smoothed(localRecent, localPeak), reportVad && localVoice});
    localPeak = 0;
    localVoice = false;
    for (auto& [other, speaker] : speakers) {
        // Updated for silent speakers as well, so a level fades over several reports instead of
        // ending at once.
        const int level = Smoothed(speaker.recent, speaker.peak);
        if (level > 0)
            levels.push_back({other, level, reportVad && speaker.voice});
        // Peaks start again after each report, so that the next covers its own interval.
        speaker.peak = 0;
        speaker.voice = false;
    }
    const int total = Smoothed(totalRecent, totalPeak);
    totalPeak = 0;
    Post([levels = std::move(levels), total](VoiceClient& c) { emit c.audioVolumeIndication(levels, total); });
}
