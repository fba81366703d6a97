/*
 * Takes a share from the button press to the audience in stages. A press swaps the buttons and
 * sets webcamOn or screenOn; Switch then leaves the channel and runs a follow-up that joins again
 * with video and prepares the presenter's surfaces. Only after that does announcerWebcamShared or
 * announcerScreenShared become true. Stopping clears these flags at once and rejoins without
 * video. As the follow-ups run later, the steps that prepare surfaces or announce a share first
 * test whether it is still wanted.
 */
#include "client/stage/presenter/PresentationManager.h"

#include "client/stage/slides/SlideSyncScript.h"
#include "client/stage/voice/AgoraManager.h"
#include "client/stage/voice/CustomAgoraEngine.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "engine/scene/Scenes.h"

// The presenter's webcam and shared screen: the buttons, the channel switches that carry the video, the presenter's
// own surfaces, and the flags that tell the watchers. A share goes on air only while it still runs: a webcam stopped,
// or a stage left, before its delay has passed is not announced afterwards.

namespace {

// An empty object is ignored, so callers can pass any button or surface without testing it.
void Show(const GameObject& object, bool shown)
{
    if (object)
        object.SetActive(shown);
}

} // namespace

// Gives null until the voice manager, its app and the app's mRtcEngine all exist. Callers ask
// again each time and do not keep the pointer.
CustomAgoraEngine* PresentationManager::Engine() const
{
    AgoraManager* voice = AgoraManager::Find();
    return voice && voice->app && voice->app->mRtcEngine ? voice->app.get() : nullptr;
}

bool PresentationManager::UsesAgora() const
{
    // Without scene settings this is false, and a screen share then takes the web-page path.
    return sceneSettings && sceneSettings->voiceSystem == SceneSettings::VOICE_SYSTEM::AGORA;
}

bool PresentationManager::RejoinsAsHost() const
{
    return sceneSettings
           && (sceneSettings->isAudianceModeEnabled || sceneSettings->isAllSilentModeEnabled
               || sceneSettings->isWorkshopPresentationModeEnabled);
}

void PresentationManager::SwitchSurface(GameObject surface, bool on) const
{
    // Every stage surface is a model or a picture; either is switched by being shown.
    Show(surface, on);
}

// Webcam

void PresentationManager::ShareWebcamButton()
{
    // Both share buttons go, so a second share cannot be started from the bar while this one runs.
    // The end button returns only once the webcam is on air or has been stopped.
    Show(goShareCam, false);
    Show(goShareScreen, false);
    Show(goStopCamShare, true);
    Show(goEndPresenetation, false);
    if (!UsesAgora())
        return;
    webcamOn = true;
    AgoraReconnectForWebcamSharing();
}

void PresentationManager::AgoraReconnectForWebcamSharing()
{
    // The follow-up may run after this object has been destroyed with its player, so it holds a
    // QPointer, which turns null then, and not a bare this. The other switches below do the same.
    QPointer<PresentationManager> self = this;
    Switch([self](AgoraManager& voice, PlayerManager&) {
        if (self)
            self->AgoraStartWebcamPresentation(voice);
    });
}

void PresentationManager::AgoraStartWebcamPresentation(AgoraManager& voice)
{
    voice.onJoinButtonClickedwithVideo();
    EnableAgoraWebcamOnScene();
}

void PresentationManager::EnableAgoraWebcamOnScene()
{
    // The webcam may have been stopped while the channel was changing; the camera must not be
    // turned on again then.
    if (!webcamOn)
        return;
    if (CustomAgoraEngine* engine = Engine()) {
        engine->EnableLocalVideo(true);
        engine->MuteLocalVideoStream(false);
        engine->EnableVideo();
        engine->EnableVideoObserver();
        if (localWebcamImage)
            engine->CreateAnnouncerCam(0, localWebcamImage);
    }
    Show(panelFaceCam, false);
    if (agoraQuad && Engine()) {
        Engine()->CreateAnnouncerCam(0, agoraQuad);
        SwitchSurface(agoraQuad, true);
        // A wait that is still running is dropped first. Otherwise, with an older wait already 3
        // seconds in, the webcam would go on air 1 second from now and not after the full 4.
        webcamOnAir.Stop();
        webcamOnAir = StartRoutine(WebcamOnAirLater());
    } else {
        Log::Warning("failed to find Quad");
    }
    playerManager->agoraConnected = false;
}

Routine PresentationManager::WebcamOnAirLater()
{
    co_await Seconds(kWebcamOnAirSeconds);
    AgoraWebcamPresentationDelay();
}

void PresentationManager::AgoraWebcamPresentationDelay()
{
    // Only here do the watchers' flag and the end button change, 4 seconds after the surfaces were
    // prepared.
    if (!webcamOn)
        return;
    announcerWebcamShared = true;
    Show(goEndPresenetation, true);
}

void PresentationManager::StopWebcamButton()
{
    Show(goShareCam, true);
    Show(goShareScreen, true);
    Show(goStopCamShare, false);
    if (slideSyncScript)
        slideSyncScript->webcamShareStarted = false;
    if (UsesAgora())
        CloseWebcam();
    // The end button returns only if no slides are open and no screen share is running. The share
    // is tested twice because screenOn is set at the press, whatever screenShareStarted says at
    // that time.
    if (slideSyncScript && slideSyncScript->slideModeOn == 0 && !slideSyncScript->screenShareStarted && !screenOn)
        Show(goEndPresenetation, true);
}

void PresentationManager::CloseWebcam()
{
    // The old value is kept because the flag is cleared before the work below. A close with no
    // webcam running still clears the surfaces but does not leave and rejoin the channel.
    const bool wasOn = webcamOn;
    webcamOn = false;
    announcerWebcamShared = false;
    // Ends the wait for going on air: a webcam stopped 3 seconds after its surfaces were ready is
    // never announced.
    webcamOnAir.Stop();
    if (CustomAgoraEngine* engine = Engine())
        engine->EnableLocalVideo(false);
    // The clean-up does not depend on the engine, so the surfaces are cleared even when Engine()
    // gives null.
    SwitchSurface(agoraQuad, false);
    CustomAgoraEngine::RemoveVideo(agoraQuad);
    CustomAgoraEngine::RemoveVideo(localWebcamImage);
    Show(localWebcamImage, false);
    Show(panelFaceCam, true);
    if (wasOn)
        AgoraDisconnectForCloseWebcam();
}

void PresentationManager::AgoraDisconnectForCloseWebcam()
{
    QPointer<PresentationManager> self = this;
    Switch([self](AgoraManager& voice, PlayerManager&) {
        if (self)
            self->AgoraReconnectForStopWebcam(voice);
    });
}

void PresentationManager::AgoraReconnectForStopWebcam(AgoraManager& voice)
{
    // The surfaces and the camera went off with the press already.
    voice.onJoinButtonClicked2(RejoinsAsHost(), false);
    playerManager->agoraConnected = false;
}

// Screen share

void PresentationManager::ShareScreenButton()
{
    Show(goShareScreen, false);
    Show(goShareCam, false);
    Show(goStopScreenShare, true);
    Show(goEndPresenetation, false);
    // On this path screenOn stays false, so the steps below that test it do nothing. A panel that
    // is still open is kept and not opened a second time.
    if (!UsesAgora()) {
        // The page that the panel opens shares the screen; the panel puts its link into the stage state.
        if (!screenSharePanel)
            screenSharePanel = Instantiate("CanvasWebViewPrefab", Object());
        return;
    }
    screenOn = true;
    AgoraReconnectForScreenSharing();
}

void PresentationManager::AgoraReconnectForScreenSharing()
{
    QPointer<PresentationManager> self = this;
    Switch([self](AgoraManager& voice, PlayerManager&) {
        if (self)
            self->AgoraStartScreenSharePresentation(voice);
    });
}

void PresentationManager::AgoraStartScreenSharePresentation(AgoraManager& voice)
{
    voice.onJoinButtonClickedwithScreenShare();
    EnableAgoraScreenShareOnScene();
}

void PresentationManager::EnableAgoraScreenShareOnScene()
{
    // A share stopped while the channel was changing gets no surface.
    if (!screenOn)
        return;
    if (CustomAgoraEngine* engine = Engine(); engine && agoraScreenShareQuad) {
        engine->EnableVideo();
        engine->EnableVideoObserver();
        engine->CreateAnnouncerScrenShare(0, agoraScreenShareQuad);
        // Shown once the screen is on air.
        SwitchSurface(agoraScreenShareQuad, false);
    } else if (!agoraScreenShareQuad) {
        Log::Warning("failed to find Quad");
    }
    playerManager->agoraConnected = false;
}

void PresentationManager::AgoraScreenSharePresentationEnabled()
{
    // An answer that comes after the share was stopped is ignored, so a dead share is not
    // announced.
    if (!screenOn)
        return;
    SwitchSurface(agoraScreenShareQuad, true);
    announcerScreenShared = true;
    Show(goEndPresenetation, true);
}

void PresentationManager::AgoraScreenSharePresentationDelay()
{
    // At most one question is open at a time, and none is asked for a share that has already been
    // stopped.
    if (!screenOn || screenSharePopup || !playerManager->uiCanvas)
        return;
    screenSharePopup = Instantiate("PFB_Panel_Popup_ScreenShare", playerManager->uiCanvas);
}

// Besides the button, the popup's refusal and a missing screen source end up here, so the share
// may not have been announced yet.
void PresentationManager::StopScreenShare()
{
    Show(goShareCam, true);
    Show(goShareScreen, true);
    Show(goStopScreenShare, false);
    CloseScreenShare();
    if (slideSyncScript && slideSyncScript->slideModeOn == 0)
        Show(goEndPresenetation, true);
}

void PresentationManager::CloseScreenShare()
{
    const bool wasOn = screenOn;
    // Cleared before anything else, so that a follow-up or popup answer still to come finds the
    // share gone.
    screenOn = false;
    if (screenSharePopup)
        screenSharePopup.Destroy();
    if (UsesAgora() && wasOn) {
        // The delayed call is not cancelled by a new share; it tests the flags itself when it
        // runs. Stop at 0 seconds, share again at 1, and the call at 2 finds screenOn set and
        // leaves the channel alone. The watchers' flag does not wait for it.
        CallLater(kScreenShareCloseSeconds, &PresentationManager::AgoraScreenShareDisconnetDelay);
        announcerScreenShared = false;
    }
    if (!UsesAgora() && screenSharePanel) {
        screenSharePanel.Destroy();
        // Emptied so that the next press of the share button opens a new panel.
        screenSharePanel = {};
    }
    // The screen stops being grabbed at once; the channel follows a moment later.
    if (CustomAgoraEngine* engine = Engine())
        engine->StopScreenCapture();
    SwitchSurface(agoraScreenShareQuad, false);
    CustomAgoraEngine::RemoveVideo(agoraScreenShareQuad);
    if (slideSyncScript)
        slideSyncScript->screenShareStarted = false;
}

void PresentationManager::AgoraScreenShareDisconnetDelay()
{
    // A share started again in the meantime keeps its channel, and a presenter who has left the stage has gone back
    // to its own channel already.
    if (screenOn || webcamOn || !announcerChannelJoined)
        return;
    AgoraDisconnectForCloseScreenShare();
}

void PresentationManager::AgoraDisconnectForCloseScreenShare()
{
    QPointer<PresentationManager> self = this;
    Switch([self](AgoraManager& voice, PlayerManager&) {
        if (self)
            self->AgoraReconnectForScreenShare(voice);
    });
}

void PresentationManager::AgoraReconnectForScreenShare(AgoraManager& voice)
{
    voice.onJoinButtonClicked2(RejoinsAsHost(), false);
    playerManager->agoraConnected = false;
}

void PresentationManager::VideoSourceMissing(bool camera)
{
    // Only a report about the share that is running counts: a missing camera during a screen share
    // changes nothing. Going through the stop methods also resets the buttons, the surfaces and
    // the channel.
    if (camera && webcamOn)
        StopWebcamButton();
    else if (!camera && screenOn)
        StopScreenShare();
}
