/*
 * Fetches a whole video over HTTP, keeps it in a temporary file and lets a QMediaPlayer play that
 * file, copying frame after frame into the model's texture. Play starts the fetching routine,
 * which creates the player when the first video has arrived and reuses it later. Stop ends both
 * the fetch and the playback.
 */
#include "client/content/media/VideoPlayer.h"

#include "engine/render/Mesh.h"
#include "net/http/Http.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

/// A video file larger than this is not fetched.
constexpr qint64 kLargestVideo = 64 << 20;

} // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer()
{
    // The sink and the audio output are children of the player and go with it. The temporary file
    // is a member, destroyed after this body, so the player is gone before its file is.
    delete player;
}

void VideoPlayer::SetDirectAudioVolume(int track, float level)
{
    // Only track 0 has a volume here. The level is remembered even without a player, and
    // FetchAndPlay applies it once there is one.
    if (track != 0)
        return;
    volume = level;
    if (player && player->audioOutput())
        player->audioOutput()->setVolume(volume);
}

void VideoPlayer::Play()
{
    // Ends a fetch still under way, so that an earlier link cannot arrive later and replace this
    // one.
    fetching.Stop();
    playing = true;
    fetching = StartRoutine(FetchAndPlay(url));
}

void VideoPlayer::Stop()
{
    fetching.Stop();
    playing = false;
    if (player)
        player->stop();
}

Routine VideoPlayer::FetchAndPlay(QString link)
{
    Http::Request request;
    request.url = link;
    request.replyLimit = kLargestVideo;
    const Reply reply = co_await Http::Send(request);
    if (reply.Failed()) {
        Log::Warning("A video could not be fetched: " + reply.error);
        co_return;
    }
    file = std::make_unique<QTemporaryFile>(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                            + "/video-XXXXXX");
    // The player opens the file by name, so all bytes must have left the write buffer first; a
    // short write counts as a failure.
    if (!file->open() || file->write(reply.body) != reply.body.size() || !file->flush()) {
        Log::Warning("A video could not be kept in the cache folder");
        co_return;
    }
    if (!player) {
        player = new QMediaPlayer;
        sink = new QVideoSink(player);
        player->setVideoSink(sink);
        player->setAudioOutput(new QAudioOutput(player));
        QObject::connect(sink, &QVideoSink::videoFrameChanged, this, [this] { ShowFrame(); });
    }
    player->audioOutput()->setVolume(volume);
    player->setLoops(isLooping ? QMediaPlayer::Infinite : 1);
    player->setSource(QUrl::fromLocalFile(file->fileName()));
    player->play();
}

void VideoPlayer::ShowFrame()
{
    Guarded(this, [&] {
        const QImage picture = sink->videoFrame().toImage();
        if (!picture.isNull())
            Mesh(Object()).SetTexture("_MainTex", picture);
    });
}
