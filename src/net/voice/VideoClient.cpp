#include "net/voice/VideoWorker.h"
#include "net/voice/VoiceClient.h"

// The video side of the voice client: it keeps what the user wants of the video layer and hands it to the video
// worker, which is made the first time video is wanted in an engine's life and ends with the engine.

void VoiceClient::EnableVideo()
{
    if (!videoEnabled)
        camera = true;
    videoEnabled = true;
    UpdateVideo();
}

void VoiceClient::DisableVideo()
{
    videoEnabled = false;
    screenCapture = false;
    UpdateVideo();
}

void VoiceClient::EnableLocalVideo(bool enabled)
{
    if (enabled && !localVideo)
        camera = true;
    localVideo = enabled;
    UpdateVideo();
}

void VoiceClient::MuteLocalVideoStream(bool muted)
{
    videoMuted = muted;
    UpdateVideo();
}

void VoiceClient::StartScreenCapture()
{
    screenCapture = true;
    UpdateVideo();
}

void VoiceClient::StopScreenCapture()
{
    screenCapture = false;
    UpdateVideo();
}

void VoiceClient::SetVideoTicket(const QByteArray& ticket)
{
    if (video)
        video->Run([w = video.get(), ticket] { w->SetTicket(ticket); });
    videoTicket = ticket;
}

void VoiceClient::UpdateVideo()
{
    if (!worker)
        return;
    VideoWorker::Wanted wanted;
    wanted.receive = videoEnabled;
    wanted.camera = videoEnabled && localVideo;
    wanted.sendCamera = wanted.camera && publishVideo && !videoMuted;
    wanted.screen = screenCapture;
    if (!video) {
        if (!wanted.receive && !wanted.screen)
            return;
        video = std::make_unique<VideoWorker>(*this, settings);
        video->Run([w = video.get(), ticket = videoTicket] { w->SetTicket(ticket); });
    }
    video->Run([w = video.get(), wanted] { w->Want(wanted); });
}
