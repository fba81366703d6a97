#pragma once

#include "engine/scene/Component.h"

#include <memory>

class QMediaPlayer;
class QVideoSink;
class QTemporaryFile;

/// Plays a video from a link on the model it sits on, as that model's main texture. The file is fetched over the
/// program's verified connection first, then played from the cache folder. Without a playable file it shows
/// nothing and says so once.
class VideoPlayer : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, isLooping, false)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(bool playing READ IsPlaying)

public:
    enum class Source { Clip, Url };

    VideoPlayer();
    ~VideoPlayer() override;

    Source source = Source::Url;
    QString url;

    /// The volume of one audio track, from 0 to 1.
    void SetDirectAudioVolume(int track, float volume);
    float DirectAudioVolume() const { return volume; }

    /// Fetches `url` and plays it; a later call starts over with the current link.
    void Play();
    void Stop();
    /// Asked to play, whether or not the file has arrived yet.
    bool IsPlaying() const { return playing; }

private:
    Routine FetchAndPlay(QString link);
    void ShowFrame();

    float volume = 1;
    bool playing = false;
    std::unique_ptr<QTemporaryFile> file;
    QMediaPlayer* player = nullptr;
    QVideoSink* sink = nullptr;
    RoutineHandle fetching;
};
