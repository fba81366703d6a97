/*
 * Plays an area's songs in a loop and keeps the room's clients in step through the view's stream.
 * The index starts at `kNoSong`; the master client sets it to 0, while others wait for the stream
 * to name a song. OnFrame then starts playback and moves on when a song ends. The trigger changes
 * only the volume, so the music runs on silently for a player outside.
 */
#include "client/world/music/MusicPlayerController.h"

#include "client/world/Layer.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/player/PlayerManager.h"
#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

void MusicPlayerController::OnStart()
{
    musicPlayer->volume = 0;
    if (Network::Client().IsMasterClient())
        songIndex = 0;
}

void MusicPlayerController::PlaySong(float from)
{
    // This also turns away `kNoSong`, which lies beyond the eight playable songs.
    if (songIndex < 0 || songIndex >= std::min<int>(kSongCount, int(musicList.size())))
        return;
    musicPlayer->clip = UIActionsScript::SoundFile(musicList[songIndex]);
    musicPlayer->PlayFrom(from);
}

void MusicPlayerController::OnFrame()
{
    if (songIndex == kNoSong || musicList.isEmpty())
        return;
    const bool mine = View() && View()->IsMine();
    if (!musicPlayer->IsPlaying()) {
        // The first start resumes at the streamed time; after that, a stopped player means that
        // the song has ended.
        if (!firstSync) {
            // A late joiner starts where the room is.
            PlaySong(musicTimer);
            firstSync = true;
        } else {
            // The index wraps at the shorter of the list and `kSongCount`: with three songs, 2 is
            // followed by 0.
            songIndex = (songIndex + 1) % std::min<int>(kSongCount, int(musicList.size()));
            musicTimer = 0;
            PlaySong(0);
        }
    }
    // Only the view's owner takes the time from its own playback; the other copies receive it by
    // stream.
    if (mine && musicPlayer->IsPlaying())
        musicTimer = musicPlayer->Time();
}

void MusicPlayerController::OnWriteStream(StreamWriter& stream)
{
    stream.Send(qint32(songIndex));
    stream.Send(musicTimer);
}

// Values must be read in the order OnWriteStream sends them. Both are read before the check, so a
// rejected song leaves index and time unchanged together.
void MusicPlayerController::OnReadStream(StreamReader& stream)
{
    const int index = stream.ReceiveInt();
    const float timer = stream.ReceiveFloat();
    // A song the list does not hold is ignored rather than played.
    if (index != kNoSong && (index < 0 || index >= std::min<int>(kSongCount, int(musicList.size())))) {
        Log::Warning(QString("The room's music names song %1, which this area does not have").arg(index));
        return;
    }
    songIndex = index;
    musicTimer = timer;
}

// Other players' avatars enter the trigger too, and must not change what this visitor hears. The
// layer test drops other objects before the search for a hub among the parents.
bool MusicPlayerController::IsLocalPlayer(GameObject other) const
{
    if (other.Layer() != Layer::Player && other.Layer() != Layer::LocalPlayer)
        return false;
    const Ref<PlayerManager> hub = other.GetInParent<PlayerManager>();
    return hub && hub->IsLocal();
}

void MusicPlayerController::OnTriggerEnter(GameObject other)
{
    if (IsLocalPlayer(other))
        musicPlayer->volume = areaVolume;
}

void MusicPlayerController::OnTriggerExit(GameObject other)
{
    if (IsLocalPlayer(other))
        musicPlayer->volume = 0;
}
