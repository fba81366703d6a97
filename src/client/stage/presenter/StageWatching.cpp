/*
 * Works out on each call whether this client should bind or release the presenter's video.
 * WatchShare weighs the stage's share flag against WatcherInRange and a joined flag passed by
 * reference, so one routine serves both webcam and screen; ReleaseShare undoes a binding. The two
 * speaking switches compare the hub's audio3dMeter with speakPermission and change the voice
 * connection when the two disagree, dropping joined shares first where a watcher changes role in
 * place. ShareFlagUpkeep keeps the stage's share flags in step with the presenter's own.
 */
#include "client/stage/presenter/PresentationManager.h"

#include "client/stage/presenter/WebViewCanvasActions.h"
#include "client/stage/slides/SlideSyncScript.h"
#include "client/stage/voice/AgoraManager.h"
#include "client/stage/voice/CustomAgoraEngine.h"
#include "client/stage/voice/VideoSurface.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "client/world/social/PlayerListScript.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

// What a watcher shows of the presenter's webcam and screen: each share is bound to the watcher's stage surface
// while the presenter shares it and the scene's audience rule lets this visitor watch, and released otherwise.

namespace {

/// The presenter's voice id, from the participant properties of the owner of the presenting hub; 0 when the
/// presenter has not published one yet.
quint32 PresenterVoiceId()
{
    // The search includes inactive objects, so the players are found even while the list's object
    // is switched off.
    const PlayerListScript* list = FindComponent<PlayerListScript>(Inactive::Include).get();
    if (!list)
        return 0;
    for (const GameObject& player : list->playersInGame) {
        if (!player)
            continue;
        const Ref<PlayerManager> hub = player.Get<PlayerManager>();
        if (!hub || hub->isAnnouncer != 1 || !hub->photonView)
            continue;
        // The id travels as text: "42" gives 42, while a missing, empty or non-numeric property
        // fails the test below and the loop goes on to the next player.
        const Value id = Network::Client().Player(hub->photonView->OwnerActor()).Property("agoraID");
        bool readable = false;
        const quint32 uid = id.IsNull() ? 0 : id.Text().value_or(QString()).toUInt(&readable);
        if (readable && uid != 0)
            return uid;
    }
    return 0;
}

} // namespace

// The presenter's client copies its own two flags into the stage state; any other client only
// clears them, and only when isSunucuOnScene is 0. Nothing is touched until the voice channel is
// connected.
void PresentationManager::ShareFlagUpkeep()
{
    const AgoraManager* voice = AgoraManager::Find();
    if (!voice || !voice->app || !voice->app->mRtcEngine || !voice->isConnectedToChannel)
        return;
    if (playerManager->isAnnouncer == 1) {
        if (slideSyncScript->webcamShareStarted != announcerWebcamShared)
            slideSyncScript->webcamShareStarted = announcerWebcamShared;
        if (slideSyncScript->screenShareStarted != announcerScreenShared)
            slideSyncScript->screenShareStarted = announcerScreenShared;
    } else if (slideSyncScript->isSunucuOnScene == 0) {
        slideSyncScript->webcamShareStarted = false;
        slideSyncScript->screenShareStarted = false;
    }
}

// The order of the tests matters: with audience mode and all-silent mode both on, a visitor
// standing in the silent zone gets false, because isSitting alone is read.
bool PresentationManager::WatcherInRange() const
{
    // The first rule the scene has decides. The all-silent zone and the workshop area tell the hub themselves.
    if (sceneSettings->isAudianceModeEnabled)
        return playerManager->isSitting;
    if (sceneSettings->isAllSilentModeEnabled)
        return playerManager->onAllSilentMode;
    if (sceneSettings->isWorkshopPresentationModeEnabled)
        return playerManager->onWorkshopArea;
    return true;
}

// Pass localWebcamShareJoin or localScreenShareJoin itself as `joined`, not a copy: ReleaseShare
// compares its address to tell the screen share from the webcam.
void PresentationManager::WatchShare(bool shared, bool& joined, GameObject surface, Voice::VideoSource source)
{
    CustomAgoraEngine* engine = Engine();
    const bool inRange = WatcherInRange();
    if (shared && !joined && inRange && engine) {
        if (!UsesAgora()) {
            // The screen is a web page: the panel offers it, folded into its corner.
            if (source == Voice::VideoSource::Screen && !screenSharePanel) {
                screenSharePanel = Instantiate("CanvasWebViewPrefab", Object());
                if (const Ref<WebViewCanvasActions> panel = screenSharePanel.Get<WebViewCanvasActions>())
                    panel->HideWebView();
            }
            // Set for the webcam as well, though no panel is made for it; this keeps the branch
            // from running again on the next call.
            joined = true;
            return;
        }
        const quint32 presenter = PresenterVoiceId();
        // `joined` stays false here, so a later call tries again once the id has been published.
        if (presenter == 0)
            return;
        // A watcher shows the presenter, not itself.
        engine->MuteLocalVideoStream(true);
        engine->EnableLocalVideo(false);
        engine->EnableVideo();
        engine->EnableVideoObserver();
        if (source == Voice::VideoSource::Camera)
            engine->CreateAnnouncerCam(presenter, surface);
        else
            engine->CreateAnnouncerScrenShare(presenter, surface);
        joined = true;
        return;
    }
    // A presenter who joined again has a new voice id; the bound screen follows it.
    if (joined && shared && inRange && engine && UsesAgora() && surface) {
        const Ref<VideoSurface> shown = surface.Get<VideoSurface>();
        const quint32 presenter = PresenterVoiceId();
        // Comparing the ids first means Bind runs only when the presenter's id has changed, not on
        // every call.
        if (shown && presenter != 0 && quint32(shown->uid) != presenter)
            shown->Bind(presenter, source);
    }
    const bool plain = !sceneSettings->isAudianceModeEnabled && !sceneSettings->isAllSilentModeEnabled
                       && !sceneSettings->isWorkshopPresentationModeEnabled;
    // A running share is released when the watcher leaves the range, an ended one when the watcher
    // is in range. In a plain scene WatcherInRange is true throughout, so there only the end of
    // the share releases it.
    if (joined && ((shared && !inRange) || (!shared && (inRange || plain))))
        ReleaseShare(joined, surface);
}

void PresentationManager::ReleaseShare(bool& joined, GameObject surface)
{
    // Cleared before the check further down, which would otherwise count this share as still
    // watched and leave video on.
    joined = false;
    if (!UsesAgora()) {
        // Only the screen share owns a panel; in web-page mode, releasing the webcam has nothing
        // more to undo.
        if (&joined == &localScreenShareJoin && screenSharePanel) {
            screenSharePanel.Destroy();
            screenSharePanel = {};
        }
        return;
    }
    SwitchSurface(surface, false);
    CustomAgoraEngine::RemoveVideo(surface);
    // The other share may still be watched; video goes off with the last one.
    if (localWebcamShareJoin || localScreenShareJoin)
        return;
    if (CustomAgoraEngine* engine = Engine()) {
        engine->DisableVideo();
        engine->DisableVideoObserver();
    }
}

// With both shares joined, the first release leaves video on because localScreenShareJoin is still
// true, and the second turns it off.
void PresentationManager::ReleaseShares()
{
    if (localWebcamShareJoin)
        ReleaseShare(localWebcamShareJoin, agoraSharedCam);
    if (localScreenShareJoin)
        ReleaseShare(localScreenShareJoin, agoraSharedScreen);
}

// Handles sitting down, standing up and, while seated, gaining or losing the right to speak. Each
// branch updates the state it tested, so a change acts once and not on every call.
void PresentationManager::SeatedSpeakingSwitch()
{
    PlayerManager& hub = *playerManager;
    if (hub.isAnnouncer == 1)
        return;
    if (hub.isSitting && !hub.onAudianceMode && !speakPermission) {
        // Left at 0 with speakPermission false, the meter would make the seated branch below call
        // AgoraDisconnectForAudiancePromise on the next call.
        hub.audio3dMeter = 1;
        AgoraDisconnectForChangeAudiance();
        hub.onAudianceMode = true;
    } else if (!hub.isSitting && hub.onAudianceMode) {
        hub.audio3dMeter = 1;
        if (hub.onSpeakingArea)
            AgoraDisconnectForChangeSpeakingArea();
        else
            AgoraDisconnectForChangeStandBroadcaster();
        hub.onAudianceMode = false;
        speakPermission = false;
    } else if (hub.isSitting && hub.onAudianceMode) {
        // Meter 1 goes with no permission and meter 0 with permission. Only a mismatched pair
        // switches: 0 with false asks for the speaking role, 1 with true gives it up.
        if (hub.audio3dMeter == 1 && speakPermission) {
            ReleaseShares();
            AgoraDisconnectForChangeAudiance();
            speakPermission = false;
        } else if (hub.audio3dMeter == 0 && !speakPermission) {
            ReleaseShares();
            AgoraDisconnectForAudiancePromise();
            speakPermission = true;
        }
    }
}

void PresentationManager::AllSilentSpeakingSwitch()
{
    PlayerManager& hub = *playerManager;
    if (hub.isAnnouncer == 1)
        return;
    // Switches are spaced by a gate that each one closes again. The call that opens the gate still
    // returns, so a switch comes on the next call at the earliest. The meter is read only when the
    // gate is open: turned from 1 to 0 and back during the wait, it causes no switch.
    if (!allowSwitchChannel) {
        if (switchChannelTimer < kAllSilentGateSeconds + 1)
            switchChannelTimer += Time::Delta();
        if (switchChannelTimer > kAllSilentGateSeconds)
            allowSwitchChannel = true;
        return;
    }
    if (!hub.onAllSilentMode)
        return;
    if (hub.audio3dMeter == 1 && speakPermission) {
        ReleaseShares();
        Log::Info("AgoraChannelToAudiance");
        AgoraDisconnectForChangeAudiance();
        speakPermission = false;
        allowSwitchChannel = false;
        switchChannelTimer = 0;
    } else if (hub.audio3dMeter == 0 && !speakPermission) {
        ReleaseShares();
        Log::Info("AgoraChannelToHost");
        AgoraDisconnectForAudiancePromise();
        allowSwitchChannel = false;
        speakPermission = true;
        switchChannelTimer = 0;
    }
}
