/*
 * Runs one participant's hub from start to destruction: identity, interface, avatar, microphone,
 * idle poses and statistics. OnStart finds the network view and the scene's record, and the local
 * copy then fills fields that the stream carries to the others. OnFrame does the rest by polling:
 * the avatar is built once its description and the object's name are known, and the level of
 * detail, snapshot, icons and voice follow when what they need has appeared. Ownership of the view
 * decides whether a step acts for the user or mirrors somebody else.
 */
#include "client/world/player/PlayerManager.h"

#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/builder/LoadAvatar.h"
#include "client/backend/APIManager.h"
#include "client/stage/voice/AgoraManager.h"
#include "client/startup/routines/CoroutineQueue.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/Layer.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/channel/WebSocketClient.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/scene/SceneController.h"
#include "client/world/seats/SeatObjScript.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "engine/physics/CharacterBody.h"
#include "engine/render/RenderQuality.h"
#include "net/rooms/AnimatorView.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

#include <QDateTime>

namespace {

const QString kMicStatus = "MicStatus";
const QString kBasicMode = "basicMode";
const QString kLocalPlayerTag = "localPlayer";
const QString kSceneController = "SceneController";

/// Parameters that the avatar's animator takes as numbers or whole numbers; every other streamed one is a flag.
const QStringList kFloatParameters = {"Speed", "TurningSpeed"};
// A streamed parameter that is a number must be named in one of these two lists, or
// ForwardAnimatorParameter passes it on as a flag.
const QStringList kIntegerParameters = {"StandingTop", "StandingBottom", "SittingTop", "SittingBottom", "SittingDraw"};

constexpr int kIdlePoseCount = 7;

// Scene kinds with behaviour of their own
const std::initializer_list<int> kFlatVoiceScenes = {27, 30, 31};
// One kind may stand in several lists: 27 and 31 start with flat voice and without background
// music, and 36 has snow but no music.
const std::initializer_list<int> kQuietScenes = {1, 5, 27, 31, 36};
const std::initializer_list<int> kSnowScenes = {36, 37};
constexpr int kIdleDelayLow = 10;
constexpr int kIdleDelayHigh = 81;

// The statistics package carries its flags as these words, not as JSON booleans.
QString Flag(bool value)
{
    return value ? "True" : "False";
}

} // namespace

PlayerManager* PlayerManager::Find(const QString& playerId)
{
    // A hub that has not learnt its id yet also holds an empty one, so an empty search would match
    // it by accident.
    if (playerId.isEmpty())
        return nullptr;
    // The search is linear and covers inactive objects, so a participant whose object is hidden is
    // still found.
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>(Inactive::Include))
        if (hub && hub->playerId == playerId)
            return hub.get();
    return nullptr;
}

// False until OnStart has set photonView, so a hub without a view counts as remote.
bool PlayerManager::IsLocal() const
{
    return photonView && photonView->IsMine();
}

// Start

void PlayerManager::OnStart()
{
    if (const GameObject controller = GameObject::Find(kSceneController)) {
        // The scene controller is optional. Without it the queue stays null and BuildAvatarOnce
        // starts remote avatars directly, and SceneIs and VoiceScene answer no for want of a
        // record.
        queue = controller.Get<CoroutineQueueActive>();
        if (const Ref<SceneController> conductor = controller.Get<SceneController>())
            sceneSettings = conductor->sceneSettings.get();
    }
    // Everything below depends on the view: IsLocal reads it, and the user id and nickname come
    // from its owner. The early return leaves it null, which OnFrame checks as well.
    photonView = View();
    if (!photonView) {
        Log::Error(Object().Name() + " has no network view; its hub stays inert");
        return;
    }
    StartRig();

    if (IsLocal()) {
        Log::Info("My socket id: " + WebSocketClient::SocketID());
        WebSocketClient::playerManager = this;
        WebSocketClient::PublishAllInfo();
        StartRoutine(SendStatics());
    }

    personControllerScript = Object().Get<ThirdPersonControllerScript>();
    uiActions = Object().Get<UIActionsScript>();
    loadAvatar = Object().Get<LoadAvatar>();
    apiManager = FindComponent<APIManager>();
    // A remote copy keeps the mode its stream brought, which may have arrived before this start.
    if (IsLocal())
        audio3dMeter = SceneIs(kFlatVoiceScenes) ? 0 : 1;
    if (const Ref<CharacterBody> body = Object().Get<CharacterBody>())
        body->solid = IsLocal();

    // The object's name doubles as a sign of readiness: BuildAvatarOnce waits until it is not
    // empty. AttachAvatar also derives the avatar's name from it, so the user id "u7" gives
    // "u7(Avatar)".
    playerId = photonView->Owner().userId;
    Object().SetName(playerId);
    JoinStage();
    JoinQuiz();

    if (IsLocal())
        StartLocal();
    else if (animatorView) {
        // A remote avatar moves by these two connections. Both handlers drop what arrives before
        // the avatar has an animator; AttachAvatar replays the parameters later, but not the
        // triggers.
        connect(animatorView.get(), &AnimatorView::parameterChanged, this, &PlayerManager::ForwardAnimatorParameter);
        connect(animatorView.get(), &AnimatorView::triggered, this, &PlayerManager::ForwardAnimatorTrigger);
    }

    // Read after StartLocal, which sets the local user's nickname. A label left empty here is
    // filled by OnFrame once the owner has a name.
    playerName = photonView->Owner().nickname;
    if (playerNameText)
        playerNameText.SetText(playerName);
}

void PlayerManager::StartLocal()
{
    // At three updates a second the others hear from this player about every 333 milliseconds, so
    // a streamed value that changes and returns in between can go unseen.
    Network::Client().sendRate = kPlayerRate;
    Network::Client().serializationRate = kPlayerRate;
    if (playerUI)
        playerUI.SetActive(true);
    if (backgroundMusicObject && !SceneIs(kQuietScenes))
        backgroundMusicObject.SetActive(true);
    Object().SetLayer(Layer::LocalPlayer);
    if (snowEffectObject && SceneIs(kSnowScenes))
        snowEffectObject.SetActive(true);

    // The flag belongs to the session class and outlives this hub, so the hub of a later scene
    // skips the tutorial panel while the flag stays set.
    if (!PlayerInfoClass::enteredRoom) {
        PlayerInfoClass::isMuted = true;
        PlayerInfoClass::enteredRoom = true;
        if (tutorialTopLeftPanel)
            tutorialTopLeftPanel.SetActive(true);
    }
    PlayerInfoClass::connectionErrorState = false;
    micIsMuted = Preferences::GetInt(kMicStatus) == 1;
    sceneGreeter = GameObject::Find("SceneGreeterCanvas");
    if (sceneGreeter)
        CallLater(sceneGreeterTime, &PlayerManager::CloseSceneGreeter);

    playerAccountID = PlayerInfoClass::id;
    if (audioListener)
        audioListener.SetActive(true);
    playeripadress = PlayerInfoClass::playerIP;

    Network::Client().SetNickname(PlayerInfoClass::firstname + " " + PlayerInfoClass::lastname);
    companyName = PlayerInfoClass::companyname;
    basicMode = Preferences::GetInt(kBasicMode) != 0;
    Object().SetTag(kLocalPlayerTag);
    // From here on BuildAvatarOnce has a description to work from. The same text goes out in the
    // stream, and remote copies build their avatar from it.
    avatarString = Serialise(PlayerInfoClass::avatarSettingsJsonObject);

    using enum PlayerPrivileges::PRIVILEGES;
    // Speakers and security staff get the admin panel button just as moderators do; the network
    // monitor is for Admin alone.
    switch (PlayerInfoClass::privilege) {
    case Admin:
        if (adminPanelBtn)
            adminPanelBtn.SetActive(true);
        if (networkMonitorPanel)
            networkMonitorPanel.SetActive(true);
        break;
    case Moderator:
    case Speaker:
    case Security:
        if (adminPanelBtn)
            adminPanelBtn.SetActive(true);
        break;
    default: translationChannel = TRANSLATION_CHANNEL::Default;
    }
    StartPanels();
    // The seats are listed before basic mode looks for a free one. The player may thus sit before
    // there is an avatar, and AttachAvatar gives the pose to the avatar later.
    seatObjList = GameObject::FindAllWithTag("SeatObjects");
    if (basicMode)
        sitOnBasicMode();
    userPrivilege = RoleText(PlayerInfoClass::privilege);
    AddCloudRecorder();
}

bool PlayerManager::SceneIs(std::initializer_list<int> kinds) const
{
    // Without a scene record the answer is no for every list, so the local player starts with 3D
    // voice and background music and without snow.
    if (!sceneSettings)
        return false;
    const int kind = int(sceneSettings->scene);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool PlayerManager::VoiceScene() const
{
    return sceneSettings && sceneSettings->voiceSystem == SceneSettings::VOICE_SYSTEM::AGORA;
}

// Every frame

void PlayerManager::OnFrame()
{
    if (!photonView)
        return;
    BuildAvatarOnce();
    ChooseLevelOfDetail();
    ShowRoleIcon();
    RequestSnapshot();
    if (playerNameText && playerNameText.Text().isEmpty()) {
        playerName = photonView->Owner().nickname;
        playerNameText.SetText(playerName);
    }
    // A raised hand does not last with 2D voice: every copy lowers it each frame, whatever the
    // stream brought.
    if (audio3dMeter == 0)
        handRised = 0;
    RepairIdentity();
    if (leaveStandBut && IsLocal())
        leaveStandBut.SetActive(isEmployee);
    KeepMuteIcon();
    ShowTalking();

    if (IsLocal()) {
        ApplyMicrophoneOnConnect();
        ShowBuyButton();
        // The timer stops at its limit instead of growing for the whole visit: 1.49 plus a frame
        // of 0.03 seconds gives 1.5.
        colliderTimer = std::min(colliderTimer + Time::Delta(), kColliderTimerLimit);
        UpdateIdle();
        UpdateVoiceAreas();
    } else if (emoticonParentObj) {
        // On a remote copy the emoticons stay hidden until there is an avatar for them to float
        // over.
        emoticonParentObj.SetActive(bool(avatar));
    }
}

// Runs every frame but rebuilds the set-up only on a change: bodyMerged, lodModeOn and
// spriteModeEnabled remember what is in force. Nothing happens until the body reports lodSetted.
void PlayerManager::ChooseLevelOfDetail()
{
    const Ref<AvatarBodySettings> body = avatar ? avatar.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>();
    if (!body || !body->lodSetted)
        return;
    if (!bodyMerged) {
        // Dressed for the whole visit: the body below the head becomes one mesh a level, under the set-up in force.
        bodyMerged = true;
        body->MergeStaticParts();
        if (body->lodModeOn)
            body->UpdateLODGroup();
        else
            body->UpdateAnnouncerLODGroup();
    }
    if (IsLocal()) {
        // The own avatar leaves the distance-based set-up once; with lodModeOn cleared, later
        // frames fall through to the return.
        if (body->lodModeOn) {
            body->UpdateAnnouncerLODGroup();
            body->lodModeOn = false;
        }
        return;
    }
    // In the lightest graphics mode the others are flat pictures, save whoever is heard everywhere; leaving the mode
    // gives them back their bodies.
    const bool lightest = RenderQuality::CurrentLevel() == RenderQuality::UltraPerformance;
    if (lightest && !body->spriteModeEnabled) {
        body->UpdateSpriteLODGroup();
        body->spriteModeEnabled = true;
        return;
    }
    if (!lightest && body->spriteModeEnabled) {
        body->UpdateLODGroup();
        body->spriteModeEnabled = false;
        // UpdateLODGroup has just put the distance-based set-up in force, and the flag must say
        // so. Someone with audio3dMeter 0 is then moved to the announcer set-up by the last branch
        // in the next frame.
        body->lodModeOn = true;
        return;
    }
    // Someone heard everywhere is watched from afar, so they keep full detail; the others follow the distance.
    if (audio3dMeter == 1 && !body->lodModeOn) {
        body->UpdateLODGroup();
        body->lodModeOn = true;
    } else if (audio3dMeter == 0 && body->lodModeOn) {
        body->UpdateAnnouncerLODGroup();
        body->lodModeOn = false;
    }
}

bool PlayerManager::IsSnapshotLink(const QString& link)
{
    // The test is exact and case-sensitive: an empty text, a plain http link and a scheme in
    // capitals are all refused.
    return link.startsWith(QLatin1String("https://"));
}

void PlayerManager::RequestSnapshot()
{
    if (avatarLodLoaded || !IsSnapshotLink(avatarLodurl))
        return;
    const Ref<AvatarBodySettings> body = avatar ? avatar.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>();
    if (!body || !body->billboard)
        return;
    // Set before the backend client is looked up, so a scene without one logs a single warning and
    // not one every frame. There is no second try.
    avatarLodLoaded = true;
    if (!apiManager)
        apiManager = FindComponent<APIManager>();
    if (!apiManager) {
        Log::Warning(Object().Name() + " has no backend client at hand to fetch its snapshot");
        return;
    }
    apiManager->StartRoutine(apiManager->SetAvatarLodTexture(avatarLodurl, body->billboard));
}

void PlayerManager::ShowRoleIcon()
{
    if (!PlayerInfoClass::isNamePlateActive)
        return;
    const std::pair<const char*, GameObject> icons[] = {
        {"admin", adminIconObj},
        {"cameraman", cameramanIconObj},
        {"moderator", moderatorIconObj},
        {"presenter", presenterIconObj},
        {"security", securityIconObj},
        {"speaker", speakerIconObj},
        {"boothmaster", bootMasterIconObj},
        {"quizmaster", quizMasterIconObj},
    };
    for (const auto& [role, icon] : icons) {
        // The walk ends at the matching role even if the template has no icon for it. A null or
        // unlisted role matches nothing and leaves the icons alone.
        if (userPrivilege == QLatin1String(role)) {
            if (icon && !icon.ActiveSelf())
                icon.SetActive(true);
            return;
        }
    }
}

std::vector<GameObject> PlayerManager::RoleIcons() const
{
    return {adminIconObj,    cameramanIconObj, moderatorIconObj,  presenterIconObj,
            securityIconObj, speakerIconObj,   bootMasterIconObj, quizMasterIconObj};
}

void PlayerManager::KeepMuteIcon()
{
    if (!muteIconForNameCanvas)
        return;
    if (PlayerInfoClass::isNamePlateActive && micIsMuted) {
        muteIconForNameCanvas.SetActive(true);
    } else if (muteIconForNameCanvas.ActiveSelf()) {
        // This branch runs only in the frame in which the mute icon goes off, and it clears the
        // role icons too. While name plates are on, ShowRoleIcon brings the participant's own icon
        // back in the next frame.
        muteIconForNameCanvas.SetActive(false);
        for (const GameObject& icon : RoleIcons())
            if (icon)
                icon.SetActive(false);
    }
}

void PlayerManager::ShowTalking()
{
    // The icon itself remembers the last state, so the animator is written only on a change. A
    // template without the icon has no such memory, and there the flag is written every frame.
    const bool shown = talkingIconObj && talkingIconObj.ActiveSelf();
    if (isSpeaking == shown && talkingIconObj)
        return;
    if (talkingIconObj)
        talkingIconObj.SetActive(isSpeaking);
    // The local avatar's animator follows the voice manager; a remote one follows the replicated flag.
    if (!IsLocal() && playerAnimator)
        playerAnimator->SetBool("Talking", isSpeaking);
}

void PlayerManager::ApplyMicrophoneOnConnect()
{
    // Polled until the engine reports a connection. After that agoraConnected keeps this shut
    // until AgoraCheckMicStatus clears it for a new channel.
    if (!VoiceScene() || agoraConnected || !agoraManager || !agoraManager->app || !agoraManager->app->mRtcEngine)
        return;
    if (agoraManager->app->mRtcEngine->ConnectionState() != Voice::ConnectionState::Connected)
        return;
    // The choice is made now, but the delayed call still passes the checks of its own method. An
    // unmute chosen here is dropped if a moderator mutes the user within the two seconds.
    if (micIsMuted)
        CallLater(kMuteAgainSeconds, &PlayerManager::MuteEvent);
    else
        CallLater(kUnmuteAgainSeconds, &PlayerManager::UnMuteEvent);
    agoraConnected = true;
}

void PlayerManager::RepairIdentity()
{
    // The local id can be read from the view again, while a remote copy waits for the stream to
    // bring it. Once the object is named after it, BuildAvatarOnce can go on in the next frame.
    if (playerId.isEmpty() && IsLocal())
        playerId = photonView->Owner().userId;
    if (companyNameText && companyNameText.Text().isEmpty() && !companyName.isEmpty())
        companyNameText.SetText(companyName);
    if (Object().Name().isEmpty() && !playerId.isEmpty())
        Object().SetName(playerId);
}

void PlayerManager::UpdateIdle()
{
    // Acts one frame after idleness was noticed. A player who stands for just over 5 seconds turns
    // idle, and the next frame schedules one arm pose and one hip pose, each with its own random
    // delay.
    if (onIdleAnimation) {
        CallLater(float(Random::Range(kIdleDelayLow, kIdleDelayHigh)), &PlayerManager::RandomStandingTopAnimation);
        CallLater(float(Random::Range(kIdleDelayLow, kIdleDelayHigh)), &PlayerManager::RandomStandingBottomAnimation);
        onIdleAnimation = false;
    }
    if (isWalking || isTurning || isSitting) {
        // Movement clears the idle state only after some idle time has been counted, so the work
        // is done once per interruption.
        if (idleTimer > 0) {
            idleTimer = 0;
            isIdle = false;
        }
        return;
    }
    idleTimer += Time::Delta();
    if (idleTimer > kIdleSeconds && !isIdle) {
        isIdle = true;
        onIdleAnimation = true;
    }
}

bool PlayerManager::StandingStill() const
{
    return isIdle && !isWalking && !isTurning && !isSitting && personControllerScript && !Dancing();
}

void PlayerManager::RandomStandingTopAnimation()
{
    // Each pose schedules the next, so this return also ends the chain. UpdateIdle starts a new
    // one when the player turns idle again.
    if (!StandingStill())
        return;
    const int pose = Random::Range(0, kIdlePoseCount);
    personControllerScript->SetInteger("StandingTop", pose);
    Log::Info("StandingTopAnimation: " + QString::number(pose));
    CallLater(float(Random::Range(kIdleDelayLow, kPoseDelayHigh)), &PlayerManager::RandomStandingTopAnimation);
}

void PlayerManager::RandomStandingBottomAnimation()
{
    if (!StandingStill())
        return;
    const int pose = Random::Range(0, kIdlePoseCount);
    personControllerScript->SetInteger("StandingBottom", pose);
    Log::Info("StandingBottomAnimation: " + QString::number(pose));
    // The upper bound is 40 seconds here against 80 for the arms, and the two chains run
    // independently.
    CallLater(float(Random::Range(kIdleDelayLow, kStandingBottomDelayHigh)),
              &PlayerManager::RandomStandingBottomAnimation);
}

// The avatar

void PlayerManager::BuildAvatarOnce()
{
    // The description may come from the session or the stream, and the name from OnStart or
    // RepairIdentity, so this is asked every frame until both are there.
    if (avatarLoaded || avatarString.isEmpty() || Object().Name().isEmpty())
        return;
    if (IsLocal() && !uniqueidchecked) {
        uniqueid = TextOf(PlayerInfoClass::avatarSettingsJsonObject, "uniqueid");
        uniqueidchecked = true;
    }
    // The user's own avatar does not wait behind a crowd; remote ones take their turn in the
    // scene's queue.
    if (IsLocal() || !queue)
        StartRoutine(CreateLocalAvatar());
    else
        queue->queue.EnqueueAction(CreateLocalAvatar());
    // Set when the build is started or queued, not when it is finished, or the next frame would
    // order a second avatar.
    avatarLoaded = true;
    BindVoiceManager();
}

void PlayerManager::BindVoiceManager()
{
    // Elsewhere agoraManager stays null, and the microphone methods take that as no engine to
    // control.
    if (!VoiceScene())
        return;
    agoraManager = AgoraManager::Find();
    // Handing the local hub over starts the voice engine.
    if (agoraManager && IsLocal())
        agoraManager->localPlayerManager = this;
}

Routine PlayerManager::CreateLocalAvatar()
{
    if (!loadAvatar) {
        Log::Error(Object().Name() + " has no avatar builder");
        co_return;
    }
    loadAvatar->Create(ParseJson(avatarString));
    // A null result is ignored by AttachAvatar, and as avatarLoaded is already set the build is
    // not repeated.
    AttachAvatar(loadAvatar->avatar);
    // One avatar a queue step, so that a crowd arriving together is built over many frames.
    co_await NextFrame();
}

void PlayerManager::AttachAvatar(GameObject builtAvatar)
{
    if (!builtAvatar)
        return;
    avatar = builtAvatar;
    // The parent comes first, so that the zero position and rotation below are relative to the
    // player object.
    avatar.SetParent(Object());
    avatar.SetLocalPosition({});
    avatar.SetLocalRotation({});

    const Ref<NetworkView> avatarView = avatar.Get<NetworkView>();
    const Ref<AvatarBodySettings> body = avatar.Get<AvatarBodySettings>();
    if (IsLocal()) {
        // The stream carries this id to the remote copies. Each gives it to the view of its own
        // avatar below, so that all copies of one avatar share an id.
        avatarViewID = Network::AllocateViewId();
        // This covers the whole avatar, so it must precede the face layers below, which it would
        // otherwise overwrite.
        avatar.SetLayerRecursively(Layer::LocalAvatar);
        if (body) {
            if (body->faceCam)
                body->faceCam.SetActive(true);
            microphoneModel = body->microphone;
            // The first-person camera leaves out what sits in front of its eyes.
            for (int level = 0; level < 3; ++level)
                if (const GameObject head = body->PartObject(AvatarArt::Head, level))
                    head.SetLayerRecursively(Layer::LocalFace);
            for (const GameObject& slot : {body->hairSlot, body->beardSlot, body->glassesSlot})
                if (slot)
                    slot.SetLayerRecursively(Layer::LocalFace);
        }
    }
    avatar.SetName(Object().Name() + "(Avatar)");
    playerAnimator = avatar.GetInChildren<Animator>(Inactive::Include);
    if (personControllerScript)
        personControllerScript->avatarAnimator = playerAnimator;
    // The avatar takes up the pose that its player already holds: a seat taken before it was built, or, on a remote
    // copy, whatever the stream has carried so far.
    if (playerAnimator && IsLocal() && isSitting && seatObjScript) {
        playerAnimator->SetBool(seatObjScript->SeatAnim, true);
        CallLater(float(Random::Range(kPoseDelayLow, kPoseDelayHigh)), &PlayerManager::RandomSittingTopAnimation);
        CallLater(float(Random::Range(kPoseDelayLow, kPoseDelayHigh)), &PlayerManager::RandomSittingBottomAnimation);
    }
    // Parameters that changed before the avatar had an animator were dropped, so all of them are
    // handed over once here.
    if (playerAnimator && !IsLocal() && animatorView)
        for (const QString& name : animatorView->parameters)
            ForwardAnimatorParameter(name);
    CallLater(1, &PlayerManager::AnimatorRebind);
    // Only a positive id is given, and only to a view that has none, so an id already in use is
    // not replaced.
    if (avatarView && avatarViewID > 0 && avatarView->ViewId() == 0)
        avatarView->SetViewId(avatarViewID);
    // Filling this in is what lets RequestSnapshot begin, provided the description holds a secure
    // link.
    avatarLodurl = TextOf(ParseJson(avatarString), "avatarLOD");
}

void PlayerManager::CloseSceneGreeter()
{
    if (sceneGreeter)
        sceneGreeter.SetActive(false);
}

void PlayerManager::AnimatorRebind()
{
    // The beard's slot and mesh take the names that the animator's bone paths expect.
    if (const Ref<AvatarBodySettings> body = avatar ? avatar.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>()) {
        // The renaming comes before Rebind below, which has to find the new names.
        if (body->beardSlot) {
            body->beardSlot.SetName("PFB_Avatar_M_Facial_Hair_001");
            const std::vector<GameObject> children = body->beardSlot.Children();
            if (!children.empty())
                children.front().SetName("M_Facial_Hair_001");
        }
    }
    if (playerAnimator)
        playerAnimator->Rebind();
}

void PlayerManager::ForwardAnimatorParameter(const QString& name)
{
    if (!playerAnimator || !animatorView)
        return;
    // For example "Speed" goes over as a number, "SittingTop" as a whole number and "Talking" as a
    // flag.
    if (kFloatParameters.contains(name))
        playerAnimator->SetFloat(name, animatorView->GetFloat(name));
    else if (kIntegerParameters.contains(name))
        playerAnimator->SetInteger(name, animatorView->GetInteger(name));
    else
        playerAnimator->SetBool(name, animatorView->GetBool(name));
}

void PlayerManager::ForwardAnimatorTrigger(const QString& name)
{
    if (playerAnimator)
        playerAnimator->SetTrigger(name);
}

// Microphone

void PlayerManager::MuteEvent()
{
    // Sent before the checks, so the backend hears of a closed microphone also in scenes without a
    // voice engine.
    WebSocketClient::PublishMicStatus("Closed");
    if (!VoiceScene() || mutedByAdmin || !agoraManager || !agoraManager->app || !agoraManager->app->mRtcEngine)
        return;
    SetMicrophone(true);
}

// Callers must have checked agoraManager, as the last line uses it untested. The buttons show the
// action on offer: a closed microphone shows the unmute button. The preference value 1 means
// closed and is read back by StartLocal.
void PlayerManager::SetMicrophone(bool muted)
{
    if (unMuteBut)
        unMuteBut.SetActive(muted);
    if (muteBut)
        muteBut.SetActive(!muted);
    micIsMuted = muted;
    Log::Info(muted ? "Microphone closed" : "Microphone opened");
    Preferences::SetInt(kMicStatus, muted ? 1 : 0);
    PlayerInfoClass::isMuted = muted;
    agoraManager->MuteLocalAudio(muted);
}

void PlayerManager::UnMuteEvent()
{
    // With no voice engine to open, only the backend is told, and the buttons and the preference
    // stay as they are.
    if (!VoiceScene()) {
        WebSocketClient::PublishMicStatus("Open");
        return;
    }
    // A ban and a moderator's mute hold everywhere, in the audience too, where only 2D voice may speak. A refused
    // unmute tells the backend nothing, as the microphone stays closed.
    const bool refused = PlayerInfoClass::banLevel > 0 || mutedByAdmin || (onAudianceMode && audio3dMeter != 0)
                         || !agoraManager || !agoraManager->app || !agoraManager->app->mRtcEngine;
    // In the audience someone with audio3dMeter 1 stops here, while someone with 0 goes on if no
    // ban, mute or missing engine stands in the way.
    if (refused)
        return;
    WebSocketClient::PublishMicStatus("Open");
    SetMicrophone(false);
}

// Statistics

Routine PlayerManager::SendStatics()
{
    // Permission is asked anew for each package and before the wait, so the first one leaves a
    // minute or more after permission is given.
    while (true) {
        co_await Until([] { return WebSocketClient::IsPermittedIO(); });
        co_await Seconds(kStatisticsSeconds);
        WebSocketClient::PublishStatsPackage(StatisticsPackage());
        co_await NextFrame();
    }
}

Json PlayerManager::StatisticsPackage() const
{
    // The parts are not padded: five minutes and seven seconds past nine gives "9:5:7".
    const QTime now = QTime::currentTime();
    QString place = "DynamicRoom#" + PlayerInfoClass::roomID;
    // Room 12 is reported as "DynamicRoom#12" with dynamic rooms on; otherwise it is "12]["
    // followed by the scene's companion name.
    if (!PlayerInfoClass::isDynamicRoomSystemActivated)
        place = PlayerInfoClass::roomID + "][" + PlayerInfoClass::SceneCompanionName(PlayerInfoClass::roomID);
    Json package = Json::object();
    package["time"] = QString("%1:%2:%3").arg(now.hour()).arg(now.minute()).arg(now.second());
    package["timeH"] = QString::number(now.hour());
    package["timeM"] = QString::number(now.minute());
    package["place1"] = place;
    package["place2"] = lastCollidedObjectNameForSocket;
    package["onFoot"] = Flag(!isSitting);
    package["isSitting"] = Flag(isSitting);
    package["isWalking"] = Flag(isWalking);
    package["isTurning"] = Flag(isTurning);
    package["isSpeaking"] = Flag(isSpeaking);
    package["isSharingScreen"] = Flag(false);
    package["isSharingCamera"] = Flag(false);
    package["isPresenter"] = Flag(isAnnouncer == 1);
    package["is2DAudio"] = Flag(audio3dMeter == 0);
    package["is3DAudio"] = Flag(audio3dMeter == 1);
    package["isWatcing"] = Flag(false);
    package["isMicOpen"] = Flag(!micIsMuted);
    return package;
}

void PlayerManager::OnCollisionEnter(GameObject other)
{
    // The name is kept rather than the object, so the statistics can still report it after the
    // object is gone.
    lastCollidedObjectNameForSocket = other.Name();
}

void PlayerManager::OnDestroy()
{
    FreeStage();
    // Another hub may have registered itself in the meantime, and its entry must survive the end
    // of this one.
    if (WebSocketClient::playerManager == this)
        WebSocketClient::playerManager = nullptr;
}
