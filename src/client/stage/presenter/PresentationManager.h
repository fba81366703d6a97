#pragma once

#include "engine/ui/Widgets.h"
#include "net/rooms/NetworkBehaviour.h"
#include "net/voice/VoiceClient.h"

class NetworkView;
class PlayerManager;
class SceneSettings;
class AgoraManager;
class FileUploaderScript;
class SlideSyncScript;
class APIManager;
class CustomAgoraEngine;

/// The presenter's time left as minutes and seconds: 09:05.
QString CountdownText(float seconds);

/// The presenter controller of a player object. The hub adds one to every copy, local and remote, in scenes with the
/// presentation system. Only the local copy acts: it asks the visitor at the stage trigger whether to present, takes
/// and leaves the stage, creates the presenter's buttons in the quick-action bar and runs the slide controls. A
/// remote copy only finds its scene objects and, when destroyed, frees a stage that its presenter held.
///
/// It lives as long as its player object. Every scene object it finds may be absent, and a step that would use an
/// absent object is skipped.
class PresentationManager : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The trigger is armed again this long after a refusal or after leaving the stage.
    static constexpr float kTriggerRearmSeconds = 9;
    /// How long a leaving presenter still holds the stage before it is announced free.
    static constexpr float kLeaveSeconds = 2.3f;
    /// The bucket that slide files go to.
    static constexpr auto kSlideBucket = "qor-file-share";

    // Set-up
    Ref<PlayerManager> playerManager;
    Ref<NetworkView> photonView;
    QPointer<SceneSettings> sceneSettings;
    Ref<SlideSyncScript> slideSyncScript;
    Ref<FileUploaderScript> fileUploaderScript;

    // Share state
    bool localWebcamShareJoin = false;
    bool localScreenShareJoin = false;
    /// Set on taking the stage and cleared on leaving it.
    bool announcerChannelJoined = false;
    bool announcerWebcamShared = false;
    bool announcerScreenShared = false;

    // Interface objects of the hub
    GameObject playerList;
    /// The slide preview, and the picture in it that shows the page.
    GameObject pdfViewImage;
    Picture previewPicture;
    GameObject panelQuickActionsObj;
    GameObject uploadErrorCanvas;

    // Scene objects
    GameObject announcerQuestion;
    GameObject announcerTriggerObj;
    GameObject announcerBlocker;
    Button announcerQYes;
    Button announcerQNo;
    GameObject QorBlackLogo;
    GameObject presentationPanel1;
    GameObject presentationPanel2;
    GameObject pdfViewerController;
    GameObject pdfViewAnnouncerCam;
    GameObject webCamScreenShareParentObj;
    GameObject agoraQuad;
    GameObject agoraScreenShareQuad;
    GameObject agoraSharedCam;
    GameObject agoraSharedScreen;
    GameObject pdfViewerPanel;
    GameObject announcerBlockerPopup;

    // Presenter buttons, created in this order
    Button goShareScreen;
    Button goStopScreenShare;
    Button goShareCam;
    Button goStopCamShare;
    Button goUploadPdf;
    Button goOpenQtool;
    Button goEndPdf;
    Button goEndPresenetation;
    Button goPreviousSlide;
    Button goNextSlide;
    Button goCountDown;

    /// The presenter's countdown in a dynamic room, and its text; in the quick-action bar.
    GameObject prensentationCountDownObject;
    Label presentationTime;

    /// Stage layout: 0 none yet, 1 slides and a share, 2 a share only, 3 slides only.
    int presentationMode = 0;
    bool speakPermission = false;
    /// Keeps the blocker popup away while the presenter stops; nothing sets it.
    bool onStopPresenting = false;
    bool presentationTimeActive = false;
    float presentationTimer = 0;

    /// Whether this copy acts for the local participant.
    bool IsLocal() const;

    // Taking the stage
    /// Asks the visitor whether to present, as the stage trigger does.
    void AskToPresent();
    Q_INVOKABLE void AnnouncerQuestionYes();
    Q_INVOKABLE void AnnouncerQuestionNo();
    /// The same as answering no, while the question is shown.
    Q_INVOKABLE void AnnouncerDeny();

    // Leaving the stage
    Q_INVOKABLE void StopPresentingButton();
    /// Ends the local presenter role; the stage is announced free `kLeaveSeconds` later.
    Q_INVOKABLE void LeftTobePresenter();
    /// The second half of leaving.
    Q_INVOKABLE void AnnouncerLeftDelay();
    Q_INVOKABLE void AnnouncerTrigerObjectActivate();
    Q_INVOKABLE void AnnouncerBlockerPopup();

    // Voice channel switches
    /// Rejoins as host of the presenter's channel.
    void AgoraDisconnectForBeinAnnouncer();
    /// Rejoins as a listener of the presenter's channel.
    void AgoraDisconnectForChangeAudiance();
    /// Rejoins as a speaker of the presenter's channel.
    void AgoraDisconnectForAudiancePromise();
    /// Rejoins the scene's own channel as a speaker.
    void AgoraDisconnectForChangeStandBroadcaster();
    void AgoraDisconnectForChangeSpeakingArea();

    // Webcam and screen share (StageVideo.cpp)
    /// The presenter's own camera view in the interface, and the panel shown in its place while the camera is off;
    /// either may be absent.
    GameObject localWebcamImage;
    GameObject panelFaceCam;
    /// A webcam goes on air this long after the presenter's surfaces are ready.
    static constexpr float kWebcamOnAirSeconds = 4;
    /// A stopped screen share leaves its channel this long after the press.
    static constexpr float kScreenShareCloseSeconds = 2;
    Q_INVOKABLE void ShareWebcamButton();
    Q_INVOKABLE void StopWebcamButton();
    Q_INVOKABLE void ShareScreenButton();
    Q_INVOKABLE void StopScreenShare();
    /// The presenter's screen is on air; the voice layer calls it once the capture runs.
    Q_INVOKABLE void AgoraScreenSharePresentationEnabled();
    Q_INVOKABLE void AgoraWebcamPresentationDelay();
    Q_INVOKABLE void AgoraScreenSharePresentationDelay();
    Q_INVOKABLE void AgoraScreenShareDisconnetDelay();
    /// The camera or the screen could not be opened: the share is taken back and the presenter may try again.
    void VideoSourceMissing(bool camera);
    /// The presenter's camera runs for the stage (on air or not yet), and the screen is being shared.
    bool PresenterWebcamOn() const { return webcamOn; }
    bool PresenterScreenOn() const { return screenOn; }

    // Slides
    Q_INVOKABLE void UploadPdfButton();
    Q_INVOKABLE void EndPdfButton();
    Q_INVOKABLE void OpenCountdown();

    // Quiz (quiz/PresenterQuiz.cpp)
    /// Shows the quiz editor and fetches the presenter's sets.
    Q_INVOKABLE void OpenQuizTool();
    /// Hides the quiz editor, as leaving the stage does.
    void CloseQuizTool();

    // Voice recording of the presentation (VoiceRecordingControls.cpp). The backend records; this copy asks it, keeps
    // it told who took part and shows everybody the recording sign while the stage state's flag is set.
    static constexpr float kVoiceRecordingLimitSeconds = 7200;
    static constexpr float kParticipantsSeconds = 60;
    /// How long a client that sees a recording on an empty stage waits before it asks again.
    static constexpr float kEmptyStageRetrySeconds = 5;
    static inline const QString kStartPopup = "PFB_Panel_VoiceRecordStartPopup";
    static inline const QString kStopPopup = "PFB_Panel_VoiceRecordStopPopup";
    static inline const QString kLeftPresentPopup = "PFB_Panel_VoiceRecordLeftPresentPopup";
    float voiceRecordingTimer = 0;
    QStringList voiceRecordParticipantsList;
    /// The channel that the running recording was started on, which its stop names.
    QString voiceRecordingChannel;
    /// A question or order to the backend is under way; a second one waits for it.
    bool voiceRecordingBusy = false;
    /// Why the last start did not start a recording, for the presenter; empty after a start that did.
    QString voiceRecordingProblem;
    /// The "recording" sign of the player's interface.
    GameObject recordingStatusObj;
    void startAgoraRecording(QString choosenLanguage);
    void stopAgoraRecording();
    Routine agoraRecordingParticipantOrganiser();
    /// Opens one of the recording popups under the player's interface, with this controller as theirs.
    GameObject OpenRecordingPopup(const QString& templateName);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(GameObject other) override;

private:
    /// Brings the lists up to date, so that the listeners show as soon as the stage is taken.
    void RefreshPlayerLists();
    void OnFrame() override;

    void Switch(std::function<void(AgoraManager&, PlayerManager&)> join);
    void FindSceneObjects();
    void FindLocalObjects();
    void CreateButtons();
    Button CreateButton(const QString& name, const QString& sprite, int textKey, void (PresentationManager::*press)());
    bool SceneIs(std::initializer_list<int> kinds) const;
    /// Sends a presenter notice to every participant's own hub.
    void Announce(const char* call);

    // The per-frame work of the local copy
    void SlideControls();
    void UploadError();
    /// Gives the presenter the buttons back after an upload that failed, was cancelled or was refused.
    void RestoreUploadButtons(bool strict);
    void ShowPreview();
    void LayOut();
    void WorkshopBlocker();
    void PresenterCountdown();
    void VoiceRecordingFrame();
    /// The recording buttons of the bar as the presenter takes or leaves the stage.
    void ShowRecordingButtons();
    void EndRecordingsOnLeave();
    Routine StartVoiceRecording(QString choosenLanguage);
    Routine StopVoiceRecording();
    APIManager* RecordingBackend() const;
    float emptyStageWait = 0;
    void HideSlideControls();
    /// The camera first, then the storage; each is asked for only when it is missing.
    Routine AskPermissions();

    // Webcam and screen share
    CustomAgoraEngine* Engine() const;
    bool UsesAgora() const;
    /// Whether the presenter rejoins as host after a share: in scenes with an audience rule.
    bool RejoinsAsHost() const;
    void SwitchSurface(GameObject surface, bool on) const;
    // The channel switches that carry the shares: each leaves, waits and joins by its follow-up.
    void AgoraReconnectForWebcamSharing();
    void AgoraStartWebcamPresentation(AgoraManager& voice);
    void AgoraDisconnectForCloseWebcam();
    void AgoraReconnectForStopWebcam(AgoraManager& voice);
    void AgoraReconnectForScreenSharing();
    void AgoraStartScreenSharePresentation(AgoraManager& voice);
    void AgoraDisconnectForCloseScreenShare();
    void AgoraReconnectForScreenShare(AgoraManager& voice);
    void EnableAgoraWebcamOnScene();
    void EnableAgoraScreenShareOnScene();
    /// Takes the webcam down: camera off at once, surfaces cleared, the channel rejoined without video.
    void CloseWebcam();
    void CloseScreenShare();
    Routine WebcamOnAirLater();
    RoutineHandle webcamOnAir;
    bool webcamOn = false;
    bool screenOn = false;
    /// The web-page screen share's panel, on the presenter or a watcher, while it exists.
    GameObject screenSharePanel;
    /// The question whether the captured screen goes on air, while it is open.
    GameObject screenSharePopup;

    // Watching the stage (StageWatching.cpp)
    void ShareFlagUpkeep();
    bool WatcherInRange() const;
    void WatchShare(bool shared, bool& joined, GameObject surface, Voice::VideoSource source);
    void ReleaseShare(bool& joined, GameObject surface);
    void ReleaseShares();
    void SeatedSpeakingSwitch();
    void AllSilentSpeakingSwitch();
    /// Two all-silent switches are at least `kAllSilentGateSeconds` apart.
    static constexpr float kAllSilentGateSeconds = 5;
    bool allowSwitchChannel = false;
    float switchChannelTimer = 0;

    int previewRevision = -1;
    /// The share surfaces' own scale, which each anchor's scale multiplies.
    QVector3D shareScale{1, 1, 1};
};
