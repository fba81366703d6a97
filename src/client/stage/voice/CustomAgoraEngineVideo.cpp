/*
 * Passes the stage's video calls on to the loaded client and binds users' pictures to scene
 * objects. The camera, screen and video module calls do nothing while `mRtcEngine` is null. The
 * surface functions do not touch the client: they work through a `VideoSurface` component on the
 * given object.
 */
#include "client/stage/voice/CustomAgoraEngine.h"
#include "client/stage/voice/VideoSurface.h"

#include "engine/core/Log.h"

// The engine's video calls, as the stage uses them: the video module, its observer (which lets pictures reach the
// surfaces), the local camera, the screen capture and the surfaces bound to a user.

void CustomAgoraEngine::EnableVideo()
{
    if (mRtcEngine)
        mRtcEngine->EnableVideo();
}

void CustomAgoraEngine::DisableVideo()
{
    if (mRtcEngine)
        mRtcEngine->DisableVideo();
}

void CustomAgoraEngine::EnableVideoObserver()
{
    // Only a flag of this wrapper changes, so it can be set before an engine is loaded and stays
    // set after an unload.
    videoObserver = true;
}

void CustomAgoraEngine::DisableVideoObserver()
{
    videoObserver = false;
}

void CustomAgoraEngine::EnableLocalVideo(bool enabled)
{
    if (mRtcEngine)
        mRtcEngine->EnableLocalVideo(enabled);
}

void CustomAgoraEngine::MuteLocalVideoStream(bool muted)
{
    if (mRtcEngine)
        mRtcEngine->MuteLocalVideoStream(muted);
}

void CustomAgoraEngine::StartScreenCapture()
{
    if (mRtcEngine)
        mRtcEngine->StartScreenCapture();
}

void CustomAgoraEngine::StopScreenCapture()
{
    if (mRtcEngine)
        mRtcEngine->StopScreenCapture();
}

Ref<VideoSurface> CustomAgoraEngine::ShowVideo(GameObject surface, quint32 uid, Voice::VideoSource source)
{
    if (!surface) {
        Log::Warning("No surface to show the video of user " + QString::number(uid) + " on");
        return {};
    }
    // An object that showed a video before keeps its component and is bound anew, so showing
    // another user there does not stack a second one. Binding comes before activation, so the
    // object is switched on with its user already set.
    const Ref<VideoSurface> shown = surface.GetOrAdd<VideoSurface>();
    shown->Bind(uid, source);
    surface.SetActive(true);
    return shown;
}

Ref<VideoSurface> CustomAgoraEngine::CreateAnnouncerCam(quint32 uid, GameObject surface)
{
    return ShowVideo(surface, uid, Voice::VideoSource::Camera);
}

Ref<VideoSurface> CustomAgoraEngine::CreateAnnouncerScrenShare(quint32 uid, GameObject surface)
{
    return ShowVideo(surface, uid, Voice::VideoSource::Screen);
}

void CustomAgoraEngine::RemoveVideo(GameObject surface)
{
    if (!surface)
        return;
    // An object that never showed a video has no component and is left as it is. The object itself
    // is not switched off here.
    if (const Ref<VideoSurface> shown = surface.Get<VideoSurface>())
        shown->Remove();
}
