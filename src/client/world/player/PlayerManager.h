#pragma once

#include "client/world/player/Roles.h"
#include "engine/core/Json.h"
#include "engine/ui/Widgets.h"
#include "net/rooms/NetworkBehaviour.h"

class APIManager;
class AgoraManager;
class Animator;
class AnimatorView;
class CoroutineQueueActive;
class LoadAvatar;
class NavMeshGuide;
class NetworkView;
class NoteInputManager;
class PlayerListScript;
class PresentationManager;
class QuestionToolManager;
class SceneSettings;
class SeatObjScript;
class SlideSyncScript;
class ThirdPersonControllerScript;
class UIActionsScript;
Q_MOC_INCLUDE("client/backend/APIManager.h")
Q_MOC_INCLUDE("client/stage/voice/AgoraManager.h")
Q_MOC_INCLUDE("engine/animation/Animator.h")
Q_MOC_INCLUDE("net/rooms/AnimatorView.h")
Q_MOC_INCLUDE("client/world/control/ThirdPersonControllerScript.h")
Q_MOC_INCLUDE("client/stage/presenter/PresentationManager.h")
Q_MOC_INCLUDE("client/stage/quiz/QuestionToolManager.h")
Q_MOC_INCLUDE("client/stage/slides/SlideSyncScript.h")
Q_MOC_INCLUDE("client/world/actions/UIActionsScript.h")
Q_MOC_INCLUDE("client/world/seats/SeatObjScript.h")
Q_MOC_INCLUDE("client/world/navigation/NavMeshGuide.h")
Q_MOC_INCLUDE("client/world/notes/NoteInputManager.h")
Q_MOC_INCLUDE("client/world/social/PlayerListScript.h")

/// The hub of a player object. Every client holds one copy per participant: the copy whose network view this client
/// owns acts for the user, every other copy mirrors a remote participant from the stream and from remote calls.
///
/// The copy names its object after the participant's user id and builds the avatar from the replicated description.
/// It lives as long as its participant is in the room; the local copy ends with the scene. Every scene reference is
/// optional: a template that leaves one out simply has no such control. The avatar and its animator are null until
/// the avatar is built.
class PlayerManager : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT

    // Interface and effect objects of the template
    SCENE_OPTIONAL_OBJECT(GameObject, playerUI)
    SCENE_OPTIONAL_OBJECT(GameObject, muteBut)
    SCENE_OPTIONAL_OBJECT(GameObject, unMuteBut)
    SCENE_OPTIONAL_OBJECT(GameObject, tutorialTopLeftPanel)
    SCENE_OPTIONAL_OBJECT(GameObject, leaveStandBut)
    SCENE_OPTIONAL_OBJECT(GameObject, audioListener)
    SCENE_OPTIONAL_OBJECT(GameObject, adminPanelBtn)
    SCENE_OPTIONAL_OBJECT(GameObject, networkMonitorPanel)
    SCENE_OPTIONAL_OBJECT(GameObject, emoticonParentObj)
    SCENE_OPTIONAL_OBJECT(GameObject, backgroundMusicObject)
    SCENE_OPTIONAL_OBJECT(GameObject, snowEffectObject)
    SCENE_OPTIONAL_OBJECT(GameObject, muteIconForNameCanvas)
    /// Shown over the head while the participant talks.
    SCENE_OPTIONAL_OBJECT(GameObject, talkingIconObj)
    SCENE_OPTIONAL_OBJECT(GameObject, adminIconObj)
    SCENE_OPTIONAL_OBJECT(GameObject, moderatorIconObj)
    SCENE_OPTIONAL_OBJECT(GameObject, cameramanIconObj)
    SCENE_OPTIONAL_OBJECT(GameObject, presenterIconObj)
    SCENE_OPTIONAL_OBJECT(GameObject, securityIconObj)
    SCENE_OPTIONAL_OBJECT(GameObject, speakerIconObj)
    SCENE_OPTIONAL_OBJECT(GameObject, bootMasterIconObj)
    SCENE_OPTIONAL_OBJECT(GameObject, quizMasterIconObj)
    SCENE_OPTIONAL_OBJECT(Label, playerNameText)
    SCENE_OPTIONAL_OBJECT(Label, companyNameText)
    // The stage's interface objects: the presenter's button bar, slide preview, upload error and player list
    SCENE_OPTIONAL_OBJECT(GameObject, panelQuickActionsObj)
    SCENE_OPTIONAL_OBJECT(GameObject, pdfViewImage)
    SCENE_OPTIONAL_OBJECT(GameObject, uploadErrorCanvas)
    SCENE_OPTIONAL_OBJECT(GameObject, playerListAnnouncer)
    /// The object of the slide upload's bar, which carries its `PdfLoadingBar`.
    SCENE_OPTIONAL_OBJECT(GameObject, pdfLoadingBar)
    // The selfie mode and the quick-action bar
    SCENE_OPTIONAL_OBJECT(GameObject, takeSelfieButton)
    SCENE_OPTIONAL_OBJECT(GameObject, selfiePanel)
    SCENE_OPTIONAL_OBJECT(Picture, previewImage)
    /// Where the player's toasts go.
    SCENE_OPTIONAL_OBJECT(GameObject, uiCanvas)
    /// The camera that watches gym exercises.
    SCENE_OPTIONAL_OBJECT(GameObject, gymCamera)
    /// Emoticon effect templates, by name.
    SCENE_VALUE(QString, smileEmoticon, "EmoticonSmile")
    SCENE_VALUE(QString, likeEmoticon, "EmoticonLike")
    SCENE_VALUE(QString, heartEmoticon, "EmoticonHeart")
    SCENE_VALUE(QString, laughingEmoticon, "EmoticonLaughing")
    SCENE_VALUE(QString, raiseHandEmoticon, "EmoticonRaiseHand")
    SCENE_VALUE(QString, suprisedEmoticon, "EmoticonSurprised")
    /// How long the scene's greeting stays after the local player appears.
    SCENE_VALUE(float, sceneGreeterTime, 4.0f)
    /// The streamed animation parameters of the player object, which remote copies hand to their avatar's animator.
    SCENE_OPTIONAL_REF(AnimatorView, animatorView)
    // Sitting and dancing: the buttons that the hub shows and hides (any of them may be left out)
    SCENE_OPTIONAL_OBJECT(GameObject, goSit)
    SCENE_OPTIONAL_OBJECT(GameObject, goStand)
    SCENE_OPTIONAL_OBJECT(GameObject, goRaiseHand)
    SCENE_OPTIONAL_OBJECT(GameObject, goPresentationCam)
    SCENE_OPTIONAL_OBJECT(GameObject, goPresentationWideCam)
    SCENE_OPTIONAL_OBJECT(GameObject, zoneButtonsPanel)
    /// The five dance buttons, shown inside dance areas and while standing in a dancing scene.
    SCENE_LIST(GameObject, goDanceTypes)
    /// The path guide on the player object, which leads the local player to a place or a participant.
    SCENE_OPTIONAL_REF(NavMeshGuide, navMeshGuide)

public:
    /// How long an emoticon effect stays over the head.
    static constexpr float kEmoticonSeconds = 2.0f;
    /// Players stream this many times a second; three look like smooth walking after interpolation.
    static constexpr int kPlayerRate = 3;
    /// How far above its parent the raised hand floats.
    static constexpr float kRaisedHandHeight = 190;
    static constexpr float kIdleSeconds = 5;
    static constexpr float kColliderTimerLimit = 1.5f;
    static constexpr float kStatisticsSeconds = 60;
    /// After the first connected voice state, the microphone's state is applied again: closed sooner than opened.
    static constexpr float kMuteAgainSeconds = 1.5f;
    static constexpr float kUnmuteAgainSeconds = 2.0f;

    enum class TRANSLATION_CHANNEL { Default, Channel1, Channel2, Channel3 };
    Q_ENUM(TRANSLATION_CHANNEL)

    /// The hub of the participant with this user id, or null.
    static PlayerManager* Find(const QString& playerId);
    bool IsLocal() const;
    /// Whether an avatar's "avatarLOD" is a link to its snapshot that may be fetched: only a secure web link.
    static bool IsSnapshotLink(const QString& link);

    // Replicated by the stream, in stream order
    QString playerId;
    QString companyName;
    QString playerAccountID;
    int isAnnouncer = 0;
    bool isEmployee = false;
    int audio3dMeter = 1;
    int handRised = 0;
    bool isSitting = false;
    QString avatarString;
    int avatarViewID = 0;
    bool micIsMuted = false;
    bool mutedByAdmin = false;
    QString voiceChannelString;
    bool isSpeaking = false;
    int onSilentArea = 0;
    QString playeripadress;
    /// Null for a privilege with no role text.
    QString userPrivilege;
    int datasyncer = 0;

    // Local state
    QString playerName;
    QString avatarLodurl;
    QString uniqueid;
    bool uniqueidchecked = false;
    bool isIdle = false;
    bool isWalking = false;
    bool isTurning = false;
    bool basicMode = false;
    bool avatarLoaded = false;
    bool avatarLodLoaded = false;
    /// The avatar's body has been merged into one mesh a level.
    bool bodyMerged = false;
    bool onIdleAnimation = false;
    /// Inside the audience of a stage, where only 2D voice may speak.
    bool onAudianceMode = false;
    /// The first connected voice state of the current channel has been handled.
    bool agoraConnected = false;
    float colliderTimer = 0;
    float idleTimer = 0;
    QString lastCollidedObjectNameForSocket;
    TRANSLATION_CHANNEL translationChannel = TRANSLATION_CHANNEL::Default;

    /// The scene's record, owned by its controller; null outside a world scene.
    QPointer<SceneSettings> sceneSettings;
    Ref<NetworkView> photonView;
    Ref<ThirdPersonControllerScript> personControllerScript;
    Ref<CoroutineQueueActive> queue;
    /// The scene's voice manager, once the avatar is built in a voice scene; null elsewhere.
    Ref<AgoraManager> agoraManager;
    Ref<Animator> playerAnimator;
    /// The scene's stage state and this player's presenter controller; null in a scene without the stage.
    Ref<SlideSyncScript> slideSyncScript;
    Ref<PresentationManager> presentationManager;
    /// The avatar builder on the player object.
    Ref<LoadAvatar> loadAvatar;
    /// The scene's backend client, which fetches the avatar's snapshot; null in a scene without one.
    Ref<APIManager> apiManager;
    /// The avatar object under the player object, once built.
    GameObject avatar;
    /// The scene's greeting canvas, "SceneGreeterCanvas"; null in a scene without one.
    GameObject sceneGreeter;
    /// The avatar's first-person-camera-hidden parts and its microphone, once built.
    GameObject microphoneModel;

    // Sitting, poses and dance areas (PlayerSeating.cpp)
    /// A free seat is in reach.
    bool isSitableArea = false;
    bool sitAnimStarted = false;
    /// The sit button was pressed; the next physics step with the seat in reach seats the player.
    bool sitButClicked = false;
    /// The seat in reach or in use, or null.
    Ref<SeatObjScript> seatObjScript;
    /// The scene's seats (objects tagged "SeatObjects"), found when the local player starts.
    std::vector<GameObject> seatObjList;
    /// Inside a dance area.
    bool onDanceArea = false;
    static constexpr int kPoseDelayLow = 10;
    static constexpr int kPoseDelayHigh = 80;
    /// Standing hips change pose more often than the arms.
    static constexpr int kStandingBottomDelayHigh = 40;
    static constexpr float kStandUpSeconds = 2.0f;
    static constexpr float kSittingDrawSeconds = 7.5f;
    /// How many seats basic mode draws at most before it leaves the player standing.
    static constexpr int kBasicModeDraws = 64;
    Q_INVOKABLE void ButSitClickEvent();
    Q_INVOKABLE void ButStandClickEvent();
    Q_INVOKABLE void RaiseHandEvent();
    /// Starts a dance: `parameter` is the avatar's flag of it, or, when `flag` is false, its trigger.
    Q_INVOKABLE void DanceEvent(const QString& parameter, bool flag);
    Q_INVOKABLE void StandClapEvent();
    Q_INVOKABLE void StandWaveEvent();
    Q_INVOKABLE void SitClapEvent();
    Q_INVOKABLE void RandomSittingTopAnimation();
    Q_INVOKABLE void RandomSittingBottomAnimation();
    Q_INVOKABLE void RandomSittingDrawAnimation();
    Q_INVOKABLE void DisableDrawAnimation();
    /// Seats the player on a free seat drawn at random; with none free the player stays standing.
    Q_INVOKABLE void sitOnBasicMode();
    Q_INVOKABLE void standUpDelay() { isSitting = false; }
    /// Draws the own face in the zoom camera again, once the camera has left the seat.
    Q_INVOKABLE void zoomCameraLayerDelay();
    /// The drawing tablet whose chair the local player sits on, which implements `DrawingSeat`, and the animator of
    /// its drawing picture; the tablet sets both when its player sits down, and both are null elsewhere.
    QPointer<QObject> drawManager;
    Ref<Animator> drawImageAnimator;

    // Microphone
    Q_INVOKABLE void MuteEvent();
    Q_INVOKABLE void UnMuteEvent();
    Q_INVOKABLE void IdleEvent() { isIdle = true; }
    Q_INVOKABLE void BusyEvent() { isIdle = false; }
    /// After a channel switch: the first connected state of the new channel applies the microphone's state again.
    void AgoraCheckMicStatus() { agoraConnected = false; }

    /// Puts a built avatar under the player object and binds it: network view, animator, control.
    void AttachAvatar(GameObject builtAvatar);
    Q_INVOKABLE void AnimatorRebind();
    Q_INVOKABLE void RandomStandingTopAnimation();
    /// Hides the scene's greeting.
    Q_INVOKABLE void CloseSceneGreeter();
    Q_INVOKABLE void RandomStandingBottomAnimation();

    // Remote calls handled by the hub
    Q_INVOKABLE REMOTE_CALL void SmileEmoticonEvent();
    Q_INVOKABLE REMOTE_CALL void LikeEmoticonEvent();
    Q_INVOKABLE REMOTE_CALL void LaughingEmoticonEvent();
    Q_INVOKABLE REMOTE_CALL void HeartEmoticonEvent();
    Q_INVOKABLE REMOTE_CALL void SuprisedEmoticonEvent();
    Q_INVOKABLE REMOTE_CALL void RaiseHandEmoticonEvent();
    Q_INVOKABLE REMOTE_CALL void MuteByAdmin(bool mute);
    Q_INVOKABLE REMOTE_CALL void micVolume2dOr3d(int mode);
    Q_INVOKABLE REMOTE_CALL void GoToNewScene(QString roomID);
    Q_INVOKABLE REMOTE_CALL void QuitApplication();
    Q_INVOKABLE REMOTE_CALL void BanPlayerEvent();
    Q_INVOKABLE REMOTE_CALL void SendInterestGroup(quint8 group);
    Q_INVOKABLE REMOTE_CALL void retireStandEmployee(QString playerId);
    Q_INVOKABLE REMOTE_CALL void AnnouncerOnScene(QString name);
    Q_INVOKABLE REMOTE_CALL void AnnouncerLeftScene(QString name);
    Q_INVOKABLE REMOTE_CALL void AssigneAnnouncer();
    Q_INVOKABLE REMOTE_CALL void LeftPresenter();

    // Sending, on the local hub
    Q_INVOKABLE void SmileEmoticonBtnEvent();
    Q_INVOKABLE void LikeEmoticonBtnEvent();
    Q_INVOKABLE void HeartEmoticonBtnEvent();
    Q_INVOKABLE void LaughingEmoticonBtnEvent();
    Q_INVOKABLE void SuprisedEmoticonBtnEvent();
    Q_INVOKABLE void RaiseHandEmoticonBtnEvent();

    // Selfie mode, on the local hub. A shot is saved into the user's pictures; the toast says so only when it was.
    static constexpr float kSelfieShutterSeconds = 1.5f;
    static constexpr float kSelfieToastSeconds = 3.5f;
    static constexpr auto kSelfieAlbum = "QuorlinAlbum";
    static constexpr int kSelfieNumberLimit = 9999999;
    /// The quick-action bar on the player object; null on a template without one.
    Ref<UIActionsScript> uiActions;
    /// The gallery path of the last selfie saved; empty when the last shot could not be saved.
    QString lastSelfiePath;
    Q_INVOKABLE void TakeSelfieButtonEvent();
    Q_INVOKABLE void SaveSelfieButtonEvent();
    Q_INVOKABLE void SaveSelfieDelay();
    Q_INVOKABLE void CloseSelfieScreen();

    // Player lists (PlayerListCalls.cpp)
    /// The presenter gave `name` the floor: the local user is told in a notice. Only a sender who may switch voices
    /// is heard.
    Q_INVOKABLE REMOTE_CALL void AnnouncerLetSpeak(QString name);

    // Chat and business cards (PlayerSocialCalls.cpp). The line handlers run on the sender's copy of the hub, the
    // card handlers on the receiver's own hub; each drops a call whose claimed sender is not the one that sent it.
    Q_INVOKABLE REMOTE_CALL void SendChatMessage(QString sender, QString message);
    Q_INVOKABLE REMOTE_CALL void SendMessagePrivate(QString sender, QString message, QString receiver);
    Q_INVOKABLE REMOTE_CALL void ProfileRequestEvent(QString requesterId);
    Q_INVOKABLE REMOTE_CALL void ProfileLeftRequestEvent(QString requesterId);
    Q_INVOKABLE REMOTE_CALL void ProfileRequestAcceptedEvent(QString accountId, QString playerId);
    Q_INVOKABLE REMOTE_CALL void ProfileLeftRequestAcceptedEvent(QString playerId);
    Q_INVOKABLE REMOTE_CALL void ProfileRequestDeclineEvent(QString playerId);
    /// Sends the line to everyone in the room, the sender included.
    void SendChatMessageEvent(const QString& senderName, const QString& message);
    /// Sends the whisper to every participant whose nickname without blanks is `receiverPlayerName`, ignoring case,
    /// and shows it here once for each of them.
    void SendChatMessagePrivate(const QString& senderName, const QString& message, const QString& receiverPlayerName);
    void PlayerAlreadyHaveProfile(const QString& playerid);
    /// Opens a received card under the player's interface.
    void GetUserProfile(const Json& card, const QString& playerid);
    /// The local user's hub, or null outside a room.
    static PlayerManager* Local();
    /// Where the local player's notices stack, newest first.
    SCENE_OPTIONAL_OBJECT(GameObject, notificationContent)

    // Quiz (stage/quiz/PlayerQuizCalls.cpp). A quiz start runs on the host's copy in every client and opens the
    // local quiz tool; a result runs on the participant's copy in the master client. Each drops a call that does not
    // come from the owner of the copy it runs on.
    /// The local player's quiz editor; null on remote copies and in scenes without the quiz tool.
    Ref<QuestionToolManager> questionToolManager;
    Q_INVOKABLE REMOTE_CALL void SyncQuiz(int setID, QString userID);
    Q_INVOKABLE REMOTE_CALL void SendAnswer(QString setID, QString userName, int correctAnswer, int wrongAnswer,
                                            int percent);
    /// Starts the quiz of set `QsetID` of the host `userID` for everyone in the room, the host included.
    void StrQForAll(int QsetID, const QString& userID);
    /// Sends a participant's result to the room's master client.
    void SendQtoolAnswerToHost(const QString& setID, const QString& userName, int correctAnswer, int wrongAnswer,
                               int percent);

    // File sharing (stage/fileshare/PlayerFileShareCalls.cpp). An offer runs on the recipient's own hub and shows a
    // notice; its answer runs on the sender's own hub, tells the sender and returns the sender's row to idle.
    Q_INVOKABLE REMOTE_CALL void FileSharingRequestEvent(QString playerId, QString fileName);
    Q_INVOKABLE REMOTE_CALL void FileSharingRequestAcceptedEvent(QString playerId);
    Q_INVOKABLE REMOTE_CALL void FileSharingRequestDeclineEvent(QString playerId);

    // Voice areas (PlayerVoiceZones.cpp): the zones set the flags, and the local hub switches the voice channel once
    // its player has stood on one side of an area's edge for `kAreaDwellSeconds`.
    static constexpr float kAreaDwellSeconds = 2;
    bool onSpeakingArea = false;
    bool onAllSilentMode = false;
    bool onWorkshopArea = false;
    /// The side of the last dwell switch: an area's own channel, or the scene's.
    bool connectedPrivateChannel = false;
    bool connectedGeneralChannel = false;
    /// The speaking area the player stands in, which is also its channel's name.
    QString speakingAreaName;
    float speakingAreaTimer = 0;
    float generalAreaTimer = 0;
    void AgoraJoinSpeakingAreaPhase1();
    void AgoraJoinGeneralAreaPhase1();

    // Moderation panel (PlayerModeration.cpp)
    /// Tells the moderator who banned a participant that the ban went out.
    void PlayerBannedNotification(const QString& bannedPlayerName);

    // Side panels, notes, holograms and the showcase (PlayerPanels.cpp). The four side panels (location buttons,
    // notes, the user list and the top-left tutorial) are mutually exclusive: opening one closes the others.
    SCENE_OPTIONAL_OBJECT(GameObject, tutorialCanvas)
    SCENE_OPTIONAL_OBJECT(GameObject, notesPanel)
    /// The moderation panel.
    SCENE_OPTIONAL_OBJECT(GameObject, panelAdmin)
    /// The user list's panel: hidden, it is see-through and lets touches pass.
    SCENE_OPTIONAL_OBJECT(Widget, userPlayerListPanelGroup)
    SCENE_OPTIONAL_REF(PlayerListScript, playerListScript)
    /// The personal note that a click on a note board pins there.
    SCENE_OPTIONAL_OBJECT(InputField, noteInputText)
public:
    /// Inside a showcase area, where the buy button shows.
    bool inNftArea = false;
    /// The note boards' click handler, added to the local player in scenes with notes; null elsewhere.
    Ref<NoteInputManager> noteInputManager;
    Q_INVOKABLE void TutorialOpenButEvent();
    Q_INVOKABLE void TutorialCloseButEvent();
    Q_INVOKABLE void AdminPanelBtnEvent();
    Q_INVOKABLE void TutorialTopLeftPanelEvemt();
    Q_INVOKABLE void UserListOnOff();
    Q_INVOKABLE void ZoneButtonsOnOff();
    Q_INVOKABLE void NotesPanelOnOff();
    /// Whether the user list is open: it counts as open while it takes touches.
    bool UserListShown() const;
    /// Development aids. A picture of what the camera `cam` sees, shown in the preview and kept in the gallery as the
    /// JPEG `name`; and a picture of the whole window in the desktop folder as "editorpic" and a number. Each gives
    /// back where the picture went, or nothing when it could not be kept.
    Routine CaptureAndDownload(GameObject cam, QString name);
    Q_INVOKABLE QString TakePictureEditor();
    /// Show or hide the conference's holograms; sent by the moderation panel to every participant.
    Q_INVOKABLE REMOTE_CALL void RightHoloAction(bool open);
    Q_INVOKABLE REMOTE_CALL void LeftHoloAction(bool open);

    // The headset rig and the room's people (PlayerRigCalls.cpp)
    /// The participant plays in a headset. Every copy reads it from the player object's creation, which a headset
    /// session marks; its badge shows beside the name.
    bool isVRPlayer = false;
    SCENE_OPTIONAL_OBJECT(GameObject, vrIconObj)
    /// The popup shown when an area's person limit is reached.
    SCENE_OPTIONAL_OBJECT(GameObject, socketRoomIsFullPopUp)
    /// Shows the room-full popup in front of the other panels.
    void ShowRoomIsFull();
    /// The creation data that marks a headset player.
    static constexpr auto kHeadsetMark = "headset";
    /// Reads the headset mark and switches the rig on for a headset player.
    void StartRig();

    // Travel and leaving
    /// Stores the target area in the session and leaves, so that the start scene reconnects into it.
    void JoinRoom(const QString& roomID, const QString& sceneName, const QString& oldRoomID);
    /// The leave routine that every way of ending a visit runs.
    Routine DisconnectAgora();
    Routine DisconnectSession();

    // The stream
    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override;
    void OnReadStream(StreamReader& stream) override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnCollisionEnter(GameObject other) override;
    void OnTriggerEnter(GameObject other) override;
    void OnTriggerStay(GameObject other) override;
    void OnTriggerExit(GameObject other) override;

private:
    void OnFrame() override;

    void StartLocal();
    /// Finds the stage state and adds the presenter controller, in scenes with the stage.
    void JoinStage();
    /// A presenter who goes frees the stage on every client.
    void FreeStage();
    /// Keeps the quiz editor on the local copy of a scene with the quiz tool, and removes it everywhere else.
    void JoinQuiz();
    /// Whether the scene's kind is one of `kinds`.
    bool SceneIs(std::initializer_list<int> kinds) const;
    bool VoiceScene() const;
    void BuildAvatarOnce();
    Routine CreateLocalAvatar();
    /// Chooses the avatar's level-of-detail set-up: full detail for the own avatar and for those heard everywhere.
    void ChooseLevelOfDetail();
    /// Fetches the avatar's snapshot for its far-away billboard, once, from a secure link only.
    void RequestSnapshot();
    void ShowRoleIcon();
    void KeepMuteIcon();
    void ShowTalking();
    void BindVoiceManager();
    void ApplyMicrophoneOnConnect();
    /// Closes or opens the microphone: buttons, preference, session and engine.
    void SetMicrophone(bool muted);
    void RepairIdentity();
    void UpdateIdle();
    Routine SendStatics();
    Json StatisticsPackage() const;

    /// Broadcasts an emoticon from the local hub to everyone in the room, itself included.
    void Broadcast(const char* call);
    void ShowEmoticon(const QString& effect, bool raised);
    /// The call being carried out came from the owner of this copy, who claims to be `name`.
    bool SentByOwnerNamed(const QString& name) const;
    /// The hub `playerId` of the call's real sender; null when the sender does not own it.
    PlayerManager* SenderHub(const QString& playerId) const;
    void ShowNotice(const QString& templateName, PlayerManager* sender, const QString& name, int goal,
                    const QString& message);
    void InfoNotice(const QString& message);
    static void RowAnswered(const QString& playerId);
    /// Whether the sender of the call being carried out holds a control that the call needs.
    bool SenderMay(RoleControl control) const;
    std::vector<GameObject> RoleIcons() const;
    void ForwardAnimatorParameter(const QString& name);
    // Voice areas
    void UpdateVoiceAreas();
    void VoiceZoneEnter(GameObject other);
    void VoiceZoneExit(GameObject other);
    void SetAmbientMusicVolume(float volume);
    /// In scenes with cloud recording, the local player gets the recorder.
    void AddCloudRecorder();

    // Side panels and notes
    void StartPanels();
    void AddNoteInput();
    void ShowUserList(bool shown);
    void ShowBuyButton();
    void ShowHologram(bool right, bool open);
    // Sitting
    void SeatInReach(GameObject trigger);
    void LeaveSeatReach();
    void SitDown(GameObject trigger);
    void ShowDanceButtons(bool shown);
    /// Standing up from a drawing tablet: the drawing ends, and the tablet's chair goes back to the room.
    void LeaveDrawing();
    void SetZoomFaceDrawn(bool drawn);
    bool Dancing() const;
    /// Still long enough for a standing pose, and in none that a pose would spoil.
    bool StandingStill() const;
    bool DrawingActive() const;
    void SetAnimatorBool(const QString& name, bool value);
    void SetAnimatorInteger(const QString& name, int value);
    void SetAnimatorTrigger(const QString& name);
    void ForwardAnimatorTrigger(const QString& name);
};
