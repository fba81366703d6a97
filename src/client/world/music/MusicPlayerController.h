#pragma once

#include "net/rooms/NetworkBehaviour.h"

class AudioSource;
Q_MOC_INCLUDE("engine/media/AudioSource.h")

/// The music of an area, the same for everyone in the room: the master client plays the songs in turn and streams
/// which one plays and how far in it is, so that a late joiner starts where the room is. The music is heard only by
/// a player standing in the component's trigger.
class MusicPlayerController : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AudioSource, musicPlayer)
    /// The songs, as file names in the program's sound folder; the first `kSongCount` are played.
    SCENE_VALUE(QStringList, musicList)
    /// The volume inside the area.
    SCENE_VALUE(float, areaVolume, 0.1f)

public:
    static constexpr int kSongCount = 8;
    /// No song yet.
    static constexpr int kNoSong = 100;

    int songIndex = kNoSong;
    float musicTimer = 0;
    bool firstSync = false;

    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override;
    void OnReadStream(StreamReader& stream) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(GameObject other) override;
    void OnTriggerExit(GameObject other) override;

    bool IsLocalPlayer(GameObject other) const;
    void PlaySong(float from);
};
