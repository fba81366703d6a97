/*
 * Runs a participant's path onto the stage and off it again. Touching the trigger or being asked
 * opens a question; a yes claims the shared stage state, shows the presenter's tools and tells
 * everybody, and leaving undoes this in two steps with a delay between them. The hub's isAnnouncer
 * says whether this player presents, while the shared isSunucuOnScene says whether anybody does.
 * Each frame the local copy follows those flags to show shares, place the screens, raise the
 * workshop wall and count down the time.
 */
#include "client/stage/presenter/PresentationManager.h"
#include "client/world/social/PlayerListScript.h"

#include "client/stage/slides/SlideSyncScript.h"
#include "client/stage/uploads/FileUploaderScript.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/widgets/ButtonCreator.h"
#include "client/world/channel/WebSocketClient.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

namespace {

using Kind = SceneSettings::SCENES;

constexpr int kWorkshop = int(Kind::CALISTAY);
constexpr int kDome = int(Kind::ICOSPHERE);

} // namespace

/// Whole seconds left, truncated, as minutes and seconds of at least two digits each: 09:05.
QString CountdownText(float seconds)
{
    // Negative time is held at zero, so an overrun shows 00:00. For 125.9 seconds left is 125,
    // which gives 02:05.
    const int left = std::max(0, int(seconds));
    return QString("%1:%2").arg(left / 60, 2, 10, QChar('0')).arg(left % 60, 2, 10, QChar('0'));
}

namespace {

} // namespace

bool PresentationManager::IsLocal() const
{
    return playerManager && playerManager->IsLocal();
}

bool PresentationManager::SceneIs(std::initializer_list<int> kinds) const
{
    // Without scene settings the answer is no for every kind, so callers need no check of their
    // own.
    return sceneSettings && std::ranges::find(kinds, int(sceneSettings->scene)) != kinds.end();
}

void PresentationManager::OnStart()
{
    playerManager = Object().Get<PlayerManager>();
    // Nearly every method uses the hub without checking it again, so a missing one stops the start
    // here.
    if (!playerManager)
        throw std::runtime_error("a presenter controller needs the player's hub on its object");
    photonView = playerManager->photonView;
    sceneSettings = playerManager->sceneSettings;
    slideSyncScript = playerManager->slideSyncScript;
    pdfViewImage = playerManager->pdfViewImage;
    if (pdfViewImage)
        previewPicture = pdfViewImage.FindChild("PdfPreviewImage");
    uploadErrorCanvas = playerManager->uploadErrorCanvas;
    panelQuickActionsObj = playerManager->panelQuickActionsObj;
    FindSceneObjects();
    // Copies for remote players stop here. Their question, trigger and countdown objects stay
    // null, which is one reason why later code tests such objects before use.
    if (!IsLocal())
        return;
    FindLocalObjects();
    CreateButtons();
    if (playerManager->playerUI)
        recordingStatusObj = playerManager->playerUI.FindChild("RecordingStatus");
    if (panelQuickActionsObj) {
        prensentationCountDownObject = panelQuickActionsObj.FindChild("PresentationCountDown");
        presentationTime = panelQuickActionsObj.FindChild("PresentationTime");
        localWebcamImage = panelQuickActionsObj.FindChild("LocalWebcamImage");
    }
}

void PresentationManager::FindSceneObjects()
{
    presentationPanel1 = GameObject::Find("PresentationPanel1");
    presentationPanel2 = GameObject::Find("PresentationPanel2");
    if (SceneIs({kWorkshop})) {
        // The wall starts hidden, and WorkshopBlocker shows it once the local player presents. In
        // other scenes the reference stays null, which turns that method off.
        announcerBlocker = GameObject::Find("AnnouncerBlocker", Inactive::Include);
        if (announcerBlocker)
            announcerBlocker.SetActive(false);
    }
    if (SceneIs({kDome}))
        pdfViewerPanel = GameObject::Find("PresentationPanelPdf");
    webCamScreenShareParentObj = GameObject::Find("WebcamAndScreenShareController");
    // The original scale is kept because LayOut multiplies it by the scale of the current anchor.
    // Using the live scale instead would make it grow or shrink further with each move.
    if (webCamScreenShareParentObj)
        shareScale = webCamScreenShareParentObj.LocalScale();
    // The share surfaces stay hidden until a share shows them.
    agoraQuad = GameObject::Find("agoraCamQuad", Inactive::Include);
    agoraScreenShareQuad = GameObject::Find("agoraScreenShareQuad", Inactive::Include);
    agoraSharedCam = GameObject::FindWithTag("AgoraWebCamObj", Inactive::Include);
    agoraSharedScreen = GameObject::FindWithTag("AgoraSharedScreenObj", Inactive::Include);
}

void PresentationManager::FindLocalObjects()
{
    playerList = playerManager->playerListAnnouncer;
    announcerQuestion = GameObject::Find("AnnouncerQuestionCanvas", Inactive::Include);
    announcerQYes = GameObject::Find("Button_Question_Yes", Inactive::Include);
    announcerQNo = GameObject::Find("Button_Question_No", Inactive::Include);
    pdfViewerController = GameObject::Find(SlideSyncScript::kObjectName);
    if (pdfViewerController)
        fileUploaderScript = pdfViewerController.Get<FileUploaderScript>();
    QorBlackLogo = GameObject::Find("QorBlackLogoStage", Inactive::Include);
    announcerTriggerObj = GameObject::Find("AnnouncerCanvasTrigger", Inactive::Include);
    pdfViewAnnouncerCam = GameObject::Find("pdfViewCamera", Inactive::Include);
    // The question and the preview camera are hidden at start, whatever state the scene gave them.
    if (announcerQuestion)
        announcerQuestion.SetActive(false);
    if (pdfViewAnnouncerCam)
        pdfViewAnnouncerCam.SetActive(false);
    if (announcerQYes)
        announcerQYes.OnClick(this, [this] { AnnouncerQuestionYes(); });
    if (announcerQNo)
        announcerQNo.OnClick(this, [this] { AnnouncerQuestionNo(); });
}

// Asking

void PresentationManager::OnTriggerEnter(GameObject other)
{
    // The null test comes first because remote copies never look the trigger up, and an empty
    // object must not count as a match.
    if (!announcerTriggerObj || other != announcerTriggerObj || !IsLocal() || !slideSyncScript)
        return;
    // The question is offered only while the stage is free and the visitor has no ban level.
    if (slideSyncScript->isSunucuOnScene == 0 && PlayerInfoClass::banLevel == 0)
        AskToPresent();
}

void PresentationManager::AskToPresent()
{
    // Shared by the trigger and by a staff member's request. The trigger is hidden while the
    // question is open, so walking over it cannot ask again; a refusal or the end of the
    // presentation brings it back later.
    if (announcerQuestion)
        announcerQuestion.SetActive(true);
    if (announcerTriggerObj)
        announcerTriggerObj.SetActive(false);
}

void PresentationManager::AnnouncerQuestionNo()
{
    playerManager->isAnnouncer = 0;
    if (announcerQuestion)
        announcerQuestion.SetActive(false);
    // The trigger returns after a delay, since the participant may still be standing in it and
    // would be asked again at once.
    CallLater(kTriggerRearmSeconds, &PresentationManager::AnnouncerTrigerObjectActivate);
    if (pdfViewImage)
        pdfViewImage.SetActive(false);
}

void PresentationManager::AnnouncerDeny()
{
    // Refuses only a question that is open. AnnouncerQuestionNo clears isAnnouncer, so calling it
    // during a presentation would take the role away without the cleanup in LeftTobePresenter.
    if (announcerQuestion && announcerQuestion.ActiveSelf())
        AnnouncerQuestionNo();
}

void PresentationManager::AnnouncerTrigerObjectActivate()
{
    if (announcerTriggerObj)
        announcerTriggerObj.SetActive(true);
}

// Taking the stage

void PresentationManager::AnnouncerQuestionYes()
{
    // The stage is checked again here because somebody else may have taken it while the question
    // was open.
    if (!slideSyncScript || slideSyncScript->isSunucuOnScene == 1)
        return;
    Network::Client().SetMasterClient(Network::Client().LocalActor());

    playerManager->isAnnouncer = 1;
    if (announcerQuestion)
        announcerQuestion.SetActive(false);
    // From here on the stage counts as taken: triggers switch off for everybody who sees this
    // state, and another yes is turned down.
    slideSyncScript->isSunucuOnScene = 1;
    playerManager->audio3dMeter = 0;

    // The scene binds the share-screen button beside the webcam's.
    for (const GameObject& shown : {playerList, GameObject(goUploadPdf), GameObject(goShareCam),
                                    GameObject(goShareScreen), GameObject(goEndPresenetation)}) {
        if (shown)
            shown.SetActive(true);
    }
    RefreshPlayerLists();
    announcerChannelJoined = true;
    // A workshop's presenter speaks to the workshop area's listeners from the host role too.
    if (sceneSettings->isAudianceModeEnabled || sceneSettings->isAllSilentModeEnabled
        || sceneSettings->isWorkshopPresentationModeEnabled)
        AgoraDisconnectForBeinAnnouncer();
    // The countdown popup is not part of this program yet, so its button stays hidden rather than offer nothing.
    if (sceneSettings->isQuestionToolEnabled && goOpenQtool)
        goOpenQtool.SetActive(true);

    ShowRecordingButtons();
    Announce("AnnouncerOnScene");
    WebSocketClient::PublishAnnouncerInfo("YES");

    if (PlayerInfoClass::isDynamicRoomSystemActivated) {
        if (prensentationCountDownObject)
            prensentationCountDownObject.SetActive(true);
        // The room's duration is in minutes and the timer in seconds, so 45 minutes become 2700
        // and are first shown as about 45:00.
        presentationTimer = PlayerInfoClass::dynamicRoomDurationMinutes * 60.0f;
        presentationTimeActive = true;
    }
    // Permissions are asked for last and in a routine, so the presenter is already on stage and
    // nothing above waits for the answers.
    StartRoutine(AskPermissions());
}

Routine PresentationManager::AskPermissions()
{
    for (const Device::Permission permission : {Device::Permission::Camera, Device::Permission::Storage}) {
        // Each request is awaited before the next, so two questions never overlap. A permission
        // already held is skipped.
        if (!Device::Current().HasPermission(permission))
            co_await Device::Current().RequestPermission(permission);
    }
}

void PresentationManager::Announce(const char* call)
{
    // Each participant's own hub shows the notice, the presenter's included.
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>(Inactive::Include)) {
        // The call goes to each hub's owner only. A notice is shown by a local hub alone, so every
        // participant sees it once.
        if (hub && hub->photonView)
            hub->photonView->RpcTo(hub->photonView->OwnerActor(), call, {playerManager->playerName});
    }
}

void PresentationManager::RefreshPlayerLists()
{
    if (const Ref<PlayerListScript> lists = playerManager->Object().GetInChildren<PlayerListScript>(Inactive::Include))
        lists->checkPlayers();
}

// Leaving the stage

void PresentationManager::StopPresentingButton()
{
    // A running recording ends with the presentation, which the presenter confirms first.
    if (slideSyncScript && slideSyncScript->voiceRecordingOn && OpenRecordingPopup(kLeftPresentPopup))
        return;
    // Reached when no recording runs, and also when the popup could not be opened, so the button
    // still ends the presentation.
    LeftTobePresenter();
}

// First half of leaving: takes away the tools, ends shares and recordings and returns to the
// scene's voice channel. The stage itself stays taken, as isAnnouncer and isSunucuOnScene change
// only in AnnouncerLeftDelay, kLeaveSeconds later. Until then nobody else can take it.
void PresentationManager::LeftTobePresenter()
{
    // Sets back the 3D audio that was turned off on taking the stage. In workshop and dome scenes
    // the value is left alone.
    if (!SceneIs({kWorkshop, kDome}))
        playerManager->audio3dMeter = 1;
    for (const GameObject& hidden :
         {GameObject(goOpenQtool), GameObject(goEndPresenetation), GameObject(goUploadPdf), GameObject(goShareCam),
          GameObject(goShareScreen), GameObject(pdfViewImage), playerList}) {
        if (hidden)
            hidden.SetActive(false);
    }
    RefreshPlayerLists();
    CallLater(kTriggerRearmSeconds, &PresentationManager::AnnouncerTrigerObjectActivate);
    announcerChannelJoined = false;
    CloseQuizTool();
    EndRecordingsOnLeave();

    // Slide controls are touched only if a slide mode was on, and the shared mode is cleared after
    // they are hidden.
    if (slideSyncScript && slideSyncScript->slideModeOn != 0) {
        HideSlideControls();
        slideSyncScript->slideModeOn = 0;
    }
    // A share still on its way to the air is closed as well: its camera goes off and it is never announced.
    if (slideSyncScript && (slideSyncScript->webcamShareStarted || webcamOn)) {
        if (goStopCamShare)
            goStopCamShare.SetActive(false);
        slideSyncScript->webcamShareStarted = false;
        if (UsesAgora())
            CloseWebcam();
        announcerWebcamShared = false;
    }
    if (slideSyncScript && (slideSyncScript->screenShareStarted || screenOn)) {
        if (goStopScreenShare)
            goStopScreenShare.SetActive(false);
        CloseScreenShare();
        announcerScreenShared = false;
    }
    // Back to the scene's own channel as a speaker: the hub knows of no speaking area or silent zone around the
    // presenter.
    if (sceneSettings->isAudianceModeEnabled || sceneSettings->isAllSilentModeEnabled) {
        AgoraDisconnectForChangeStandBroadcaster();
        playerManager->onAudianceMode = false;
        speakPermission = false;
    }
    if (sceneSettings->isCountDownEnabled && goCountDown)
        goCountDown.SetActive(false);
    if (prensentationCountDownObject)
        prensentationCountDownObject.SetActive(false);
    // Stops the countdown when the presenter leaves early; otherwise it would run out later and
    // start a second leave.
    presentationTimeActive = false;

    CallLater(kLeaveSeconds, &PresentationManager::AnnouncerLeftDelay);
    WebSocketClient::PublishAnnouncerInfo("NO");
}

// Second half of leaving: frees the stage for the next presenter and only then tells everybody, so
// a participant who reacts to the notice does not find it still marked as taken by this client.
void PresentationManager::AnnouncerLeftDelay()
{
    playerManager->isAnnouncer = 0;
    if (slideSyncScript)
        slideSyncScript->isSunucuOnScene = 0;
    onStopPresenting = false;
    announcerWebcamShared = false;
    announcerScreenShared = false;
    Announce("AnnouncerLeftScene");
}

void PresentationManager::OnDestroy()
{
    // The hub is null if the object goes before OnStart has run. A copy whose player is not
    // presenting must leave the shared flags alone, as they describe somebody else's presentation.
    if (!playerManager || playerManager->isAnnouncer != 1 || !slideSyncScript)
        return;
    if (slideSyncScript->screenShareStarted) {
        localScreenShareJoin = false;
        slideSyncScript->screenShareStarted = false;
    }
    if (slideSyncScript->webcamShareStarted) {
        localWebcamShareJoin = false;
        slideSyncScript->webcamShareStarted = false;
        AnnouncerLeftDelay();
    }
}

void PresentationManager::AnnouncerBlockerPopup()
{
    // The wall can be touched many times in a row, so no second popup opens while this reference
    // holds one. None opens either once onStopPresenting is set; AnnouncerLeftDelay clears that
    // flag.
    if (announcerBlockerPopup || onStopPresenting || !playerManager->playerUI)
        return;
    announcerBlockerPopup = Instantiate("PFB_Panel_Popup_AnnouncerBlocker", playerManager->playerUI);
}

// The per-frame work of the local copy

void PresentationManager::OnFrame()
{
    // Remote copies do no work per frame, and without the shared stage state there is nothing to
    // follow.
    if (!IsLocal() || !slideSyncScript)
        return;
    ShareFlagUpkeep();
    if (sceneSettings->isPresentationSystemEnabled) {
        // Only the audience watches for shares to join, since the presenter is the one who sends
        // them.
        if (playerManager->isAnnouncer != 1) {
            WatchShare(slideSyncScript->webcamShareStarted, localWebcamShareJoin, agoraSharedCam,
                       Voice::VideoSource::Camera);
            WatchShare(slideSyncScript->screenShareStarted, localScreenShareJoin, agoraSharedScreen,
                       Voice::VideoSource::Screen);
        }
        if (fileUploaderScript)
            fileUploaderScript->fileUploaded = false;
        SlideControls();
        ShowPreview();
        LayOut();
        UploadError();
    }
    if (sceneSettings->isAudianceModeEnabled)
        SeatedSpeakingSwitch();
    if (sceneSettings->isAllSilentModeEnabled)
        AllSilentSpeakingSwitch();
    WorkshopBlocker();
    PresenterCountdown();
    VoiceRecordingFrame();
}

void PresentationManager::LayOut()
{
    // Chooses the screen arrangement from two questions: is anything shared, and are slides shown.
    // Mode 1 is both, mode 2 a share alone and mode 3 slides alone. Slides alone followed by a
    // webcam goes from 3 to 1 and puts the share on the second panel; when the slides end, mode 2
    // moves it to the first.
    const bool shared = slideSyncScript->webcamShareStarted || slideSyncScript->screenShareStarted;
    const bool slides = slideSyncScript->slideShowStarted;
    // The dome has its own panel for slides; every other scene uses the first panel.
    const GameObject slideAnchor = SceneIs({kDome}) ? pdfViewerPanel : presentationPanel1;
    const auto moveTo = [](GameObject what, GameObject anchor) {
        if (what && anchor)
            what.SetWorldPose(anchor.WorldPose());
    };
    // The share surfaces also take their anchor's scale: a share alone fills the big screen.
    const auto moveShares = [this](GameObject anchor) {
        if (!webCamScreenShareParentObj || !anchor)
            return;
        webCamScreenShareParentObj.SetWorldPose(anchor.WorldPose());
        // With an original scale of 2 and an anchor scale of 3 the surfaces get 6, however often
        // they have been moved before.
        webCamScreenShareParentObj.SetLocalScale(shareScale * anchor.LocalScale());
    };
    // The mode is remembered so that objects move only when the arrangement changes, not on every
    // frame. When neither a share nor slides are shown no branch applies, and everything stays
    // where it was.
    if (shared && slides && presentationMode != 1) {
        moveShares(presentationPanel2);
        moveTo(pdfViewerController, slideAnchor);
        presentationMode = 1;
    } else if (shared && !slides && presentationMode != 2) {
        moveShares(presentationPanel1);
        presentationMode = 2;
    } else if (!shared && slides && presentationMode != 3) {
        moveTo(pdfViewerController, slideAnchor);
        presentationMode = 3;
    }
}

void PresentationManager::WorkshopBlocker()
{
    if (!announcerBlocker)
        return;
    const bool presenting = playerManager->isAnnouncer == 1;
    // The wall follows isAnnouncer, so it stays up during the delay after leaving and falls once
    // AnnouncerLeftDelay has cleared the role.
    if (presenting != announcerBlocker.ActiveSelf())
        announcerBlocker.SetActive(presenting);
}

void PresentationManager::PresenterCountdown()
{
    if (!presentationTimeActive)
        return;
    presentationTimer -= Time::Delta();
    // Only the text depends on the display being visible; the time runs on without it.
    if (presentationTime && prensentationCountDownObject && prensentationCountDownObject.ActiveSelf())
        presentationTime.SetText(CountdownText(presentationTimer));
    if (presentationTimer <= 0) {
        // Cleared before leaving, so running out ends the presentation once and not again on the
        // next frame.
        presentationTimeActive = false;
        LeftTobePresenter();
    }
}
