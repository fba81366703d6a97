/*
 * Runs voice for one scene visit. Each frame asks for missing permissions and polls the connection
 * state; once the local hub is set, it also creates the engine and drives the speaking animation.
 * The join methods choose a role and compose a channel name, then meet in `JoinChannel`, whose
 * success comes back through `OnJoinChannelSucces` to publish the voice id and restore the mute
 * state. Changing channels has to go through the polled `agoraState`, because the leave is only
 * seen there. Errors and warnings from the engine wrapper end as short notices to the user.
 */
#include "client/stage/voice/AgoraManager.h"

#include "client/startup/config/ConfigObject.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/notices/ToastMessageController.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneController.h"
#include "engine/animation/Animator.h"
#include "net/rooms/Network.h"

namespace {

constexpr float kNoticeSeconds = 5;

/// The connection state as the rest of the client sees it.
VoiceRules::AgoraState Seen(Voice::ConnectionState state)
{
    using enum Voice::ConnectionState;
    using S = VoiceRules::AgoraState;
    switch (state) {
    case Connected: return S::CONNECTED;
    case Connecting: return S::CONNECTING;
    case Disconnected: return S::DISCONNECTED;
    case Failed: return S::FAILED;
    case Reconnecting: return S::RECONNECTING;
    }
    // Reached only by a value outside the five cases; `PollState` stores the same `Null` when
    // there is no engine.
    return S::Null;
}

/// Errors after which nobody is heard: the service is out of reach or turned the client away.
bool VoiceIsDown(int code)
{
    return code == Voice::InvalidAddress || code == Voice::ServiceUnreachable || code == Voice::JoinRefused
           || code == Voice::InvalidAppId || code == Voice::ProtocolError;
}

} // namespace

AgoraManager* AgoraManager::Find()
{
    const GameObject object = GameObject::Find(kObjectName);
    return object ? object.Get<AgoraManager>() : nullptr;
}

// Life

void AgoraManager::OnCreate()
{
    // A manager in a scene without settings or with another voice system removes itself here,
    // before any permission is listed.
    sceneController = SceneController::Find();
    if (!sceneController || !sceneController->sceneSettings
        || sceneController->sceneSettings->voiceSystem != SceneSettings::VOICE_SYSTEM::AGORA) {
        Object().Destroy();
        return;
    }
    permissionList.push_back(Device::Permission::Microphone);
}

void AgoraManager::OnStart()
{
    const ConfigObject& config = ConfigObject::Shared();
    // Only these two types are used as an index into `backendAdresses`; with another one `AppID`
    // keeps `kNoAppId`. The id has to be in place before `CreateEngineOnce` passes it to the
    // engine.
    if (config.backendAdressType == ConfigObject::kTest || config.backendAdressType == ConfigObject::kLive)
        AppID = config.backendAdresses[size_t(config.backendAdressType)].adresses.agoraAppID;
}

void AgoraManager::OnFrame()
{
    // Permissions and polling do not need the hub, so they run from the first frame.
    // `SpeakingIndication` dereferences the hub without a check of its own and relies on this one.
    RequestPermissions();
    if (localPlayerManager) {
        SpeakingIndication();
        CreateEngineOnce();
    }
    PollState();
}

void AgoraManager::RequestPermissions()
{
    // One request at a time: a prompt still open is not asked for again.
    if (permissionAsked)
        return;
    // Starts a request for the first permission still missing and returns, so a second missing one
    // waits until a later frame, after the first prompt has closed.
    for (const Device::Permission permission : permissionList) {
        if (Device::Current().HasPermission(permission))
            continue;
        StartRoutine(AskPermission(permission));
        return;
    }
}

void AgoraManager::CreateEngineOnce()
{
    // Runs its body once per manager. The wrapper is wired to `TellUser` only when it is built, so
    // a notice is not delivered twice. Loading comes before `CheckAppId`, since a join without
    // `mRtcEngine` stops in the wrapper after a log line.
    if (engineCreated)
        return;
    if (!app) {
        app = std::make_unique<CustomAgoraEngine>();
        connect(app.get(), &CustomAgoraEngine::errorReported, this, [this](int code) { TellUser(code, true); });
        connect(app.get(), &CustomAgoraEngine::warningReported, this, [this](int code) { TellUser(code, false); });
    }
    app->loadEngine(AppID, QUrl(ExampleGlobals::voiceServiceURL));
    if (VoiceRules::JoinsAtOnce(Voice()))
        CheckAppId();
    engineCreated = true;
}

void AgoraManager::PollState()
{
    // Frame times add up until they exceed `maxStateGetTime`, then the state is read and the count
    // restarts. With the default of 1 and frames of 0.4 s, the third frame reads it, at 1.2 s.
    stateTimer += Time::Delta();
    if (stateTimer <= float(maxStateGetTime))
        return;
    agoraState = app && app->mRtcEngine ? Seen(app->mRtcEngine->ConnectionState()) : AGORA_STATE::Null;
    stateTimer = 0;
}

void AgoraManager::OnDestroy()
{
    // `OnDestroy` and `OnQuit` may both run: `unloadEngine` returns at once when the engine is
    // already gone, so the second call does nothing.
    if (app)
        app->unloadEngine();
}

void AgoraManager::OnQuit()
{
    if (app)
        app->unloadEngine();
}

void AgoraManager::DestroyAgora()
{
    // The engine is unloaded before its wrapper goes. `engineCreated` is left as it is, so once
    // set it keeps a further frame from building a new engine.
    if (app) {
        app->unloadEngine();
        app.reset();
    }
    Object().Destroy();
}

void AgoraManager::BindAgoraState(const QString& name)
{
    currentAgoraState = VoiceRules::StateFromName(name);
}

Routine AgoraManager::AskPermission(Device::Permission permission)
{
    // The flag closes `RequestPermissions` for as long as this routine is suspended on the prompt;
    // clearing it lets the next frame go through the list again.
    permissionAsked = true;
    co_await Device::Current().RequestPermission(permission);
    permissionAsked = false;
}

void AgoraManager::changeToAudioance()
{
    if (app && app->mRtcEngine)
        app->mRtcEngine->SetClientRole(Voice::ClientRole::Audience);
    Log::Info("changeAudianceWork");
}

void AgoraManager::changeToBroadcaster()
{
    if (app && app->mRtcEngine)
        app->mRtcEngine->SetClientRole(Voice::ClientRole::Broadcaster);
    Log::Info("changeBroadcasterWork");
}

// Telling the user

void AgoraManager::TellUser(int code, bool isError)
{
    // The visit goes on without voice; the user should know why nobody is heard, once.
    if (isError && VoiceIsDown(code) && !serviceTold) {
        serviceTold = true;
        ToastMessageController::Show(Localized("Sesli görüşme hizmetine şu an ulaşılamıyor. Ziyaretinize sessiz devam "
                                               "edebilirsiniz.",
                                               "The voice service cannot be reached right now. You can go on with "
                                               "your visit without voice."),
                                     kNoticeSeconds);
        return;
    }
    // Errors that do not mean voice is down, and repeats after the notice was shown, end here
    // without a message. Everything below handles warnings.
    if (isError)
        return;
    if (code == Voice::NoCamera || code == Voice::NoScreen) {
        TellMissingVideo(code);
        return;
    }
    // Turns the warning into one bit of `missingDevices`; 0 stands for any other warning, which is
    // not shown.
    const int device = code == Voice::NoMicrophone ? kMicrophone : code == Voice::NoSpeaker ? kSpeaker : 0;
    if (!device)
        return;
    // Both devices are reported a moment apart; one notice tells of both.
    missingDevices |= device;
    if (!deviceNoticePending) {
        deviceNoticePending = true;
        CallLater(kDeviceNoticeSeconds, &AgoraManager::TellMissingDevices);
    }
}

void AgoraManager::TellMissingDevices()
{
    // Said once in the process: the devices stay missing from one visit to the next.
    static int told = 0;
    deviceNoticePending = false;
    // Keeps only the devices not told of yet. With both missing, `missingDevices` is 1 | 2 = 3 and
    // `told` is 0, so `fresh` is 3 and one notice names both. If the microphone was told of
    // before, `fresh` is 3 & ~1 = 2 and only the speaker is named; with nothing new it is 0 and no
    // notice appears.
    const int fresh = missingDevices & ~told;
    told |= fresh;
    if (fresh == (kMicrophone | kSpeaker))
        ToastMessageController::Show(Localized("Mikrofon ve hoparlör bulunamadı; sesli görüşme olmadan devam "
                                               "ediyorsunuz.",
                                               "No microphone or speaker was found, so you go on without voice."),
                                     kNoticeSeconds);
    else if (fresh == kMicrophone)
        ToastMessageController::Show(Localized("Mikrofon bulunamadı. Diğerlerini duyabilirsiniz, ama onlar sizi "
                                               "duyamaz.",
                                               "No microphone was found. You can hear the others, but they cannot "
                                               "hear you."),
                                     kNoticeSeconds);
    else if (fresh == kSpeaker)
        ToastMessageController::Show(Localized("Hoparlör bulunamadı; diğerlerinin sesi burada çalınamıyor.",
                                               "No speaker was found, so the others cannot be heard here."),
                                     kNoticeSeconds);
}

// Joins

VoiceRules::SceneVoice AgoraManager::Voice() const
{
    const SceneSettings* settings = sceneController ? sceneController->sceneSettings.get() : nullptr;
    // Without settings the voice rules get a value-initialized description, so callers need no
    // null check.
    if (!settings)
        return {};
    return {
        .kind = int(settings->scene),
        .audienceMode = settings->isAudianceModeEnabled,
        .allSilentMode = settings->isAllSilentModeEnabled,
        .workshopMode = settings->isWorkshopPresentationModeEnabled,
        .speakingAreas = settings->isSpeakingAreaSystemEnabled,
    };
}

QString AgoraManager::ChatRoomName() const
{
    return sceneController && sceneController->sceneSettings ? sceneController->sceneSettings->chatRoomName : QString();
}

quint8 AgoraManager::Group() const
{
    return PlayerInfoClass::interestGroup;
}

QString AgoraManager::GroupChannelOf(quint8 group) const
{
    return VoiceRules::GroupChannel(ChatRoomName(), PlayerInfoClass::roomID, group);
}

void AgoraManager::CheckAppId()
{
    // An empty id or a missing hub leaves the visit unjoined, without a message.
    if (!AppID.isEmpty() && localPlayerManager)
        onJoinButtonClicked2(false, false);
}

// The common end of all joins. Of `plan` it reads only the log line and the role; the channel
// comes ready composed in `channel`, so the caller must have resolved `plan.channel` itself.
// `video` is passed on to the engine.
void AgoraManager::JoinChannel(const VoiceRules::Join& plan, const QString& channel, bool video)
{
    if (!plan.logLine.isEmpty())
        Log::Info(plan.logLine);
    // The role is set before the join, so the channel is entered with it; `Keep` leaves the role
    // from an earlier call.
    if (app && app->mRtcEngine && plan.role != VoiceRules::Role::Keep)
        app->mRtcEngine->SetClientRole(plan.role == VoiceRules::Role::Audience ? Voice::ClientRole::Audience
                                                                               : Voice::ClientRole::Broadcaster);
    // Spatial audio adjusts only the players whose replicated channel equals the own one.
    if (localPlayerManager)
        localPlayerManager->voiceChannelString = channel;
    if (!app)
        return;
    app->join(channel, video);
    if (app->mRtcEngine) {
        // The old connection is dropped first, or a second join would run `OnJoinChannelSucces`
        // twice. Connecting after `join` loses nothing, because events arrive after the call that
        // caused them, and it lets the wrapper's own handler store the user id first.
        QObject::disconnect(joinHandler);
        joinHandler =
            connect(app->mRtcEngine.get(), &VoiceClient::joinChannelSuccess, this, &AgoraManager::OnJoinChannelSucces);
    }
}

void AgoraManager::onJoinButtonClicked2(bool isHost, bool isAudianceModeEnabled)
{
    const VoiceRules::Join plan = VoiceRules::DefaultJoin(Voice(), isHost, isAudianceModeEnabled);
    const QString room = ChatRoomName();
    QString channel;
    switch (plan.channel) {
    case VoiceRules::Channel::General: channel = VoiceRules::GeneralChannel(room, PlayerInfoClass::roomID); break;
    case VoiceRules::Channel::Presenter: channel = VoiceRules::PresenterChannel(room, PlayerInfoClass::roomID); break;
    case VoiceRules::Channel::Group: channel = VoiceRules::GroupChannel(room, PlayerInfoClass::roomID, Group()); break;
    }
    // Holds the base name only, while the full channel built above also carries the room id.
    channelName = room;
    JoinChannel(plan, channel, false);
}

void AgoraManager::onJoinSpeakingArea(const QString& speakingAreaName)
{
    channelName = speakingAreaName;
    // The empty log line keeps `JoinChannel` from logging. The area is joined as a broadcaster,
    // whatever role was set before.
    JoinChannel({VoiceRules::Channel::Group, VoiceRules::Role::Broadcaster, {}},
                VoiceRules::SpeakingAreaChannel(ChatRoomName(), PlayerInfoClass::roomID, Group(), speakingAreaName),
                false);
}

void AgoraManager::onJoinSpeakingAreaForAudiance()
{
    channelName = ChatRoomName();
    JoinChannel({VoiceRules::Channel::Group, VoiceRules::Role::Broadcaster, {}},
                VoiceRules::SpeakingAreaChannel(ChatRoomName(), PlayerInfoClass::roomID, Group(), channelName), false);
}

void AgoraManager::onJoinButtonClickedwithVideo()
{
    const VoiceRules::Join plan = VoiceRules::VideoJoin(Voice());
    const QString room = ChatRoomName();
    // Only `General` is told apart here; any other channel in the plan is joined as the presenter
    // channel.
    JoinChannel(plan,
                plan.channel == VoiceRules::Channel::General
                    ? VoiceRules::GeneralChannel(room, PlayerInfoClass::roomID)
                    : VoiceRules::PresenterChannel(room, PlayerInfoClass::roomID),
                true);
}

void AgoraManager::onJoinButtonClickedwithScreenShare()
{
    onJoinButtonClickedwithVideo();
    // Set after the join call but still before its success arrives, where the flag is read to
    // schedule `EnableScreenShare`. When run through `SwitchChannel`, it also comes after the
    // leave that clears the flag.
    isScreenShareOn = true;
}

void AgoraManager::EnableScreenShare()
{
    // Called with a delay after the join success, so the channel may have been left or the engine
    // unloaded in the meantime.
    if (!app || !app->mRtcEngine || !isConnectedToChannel)
        return;
    app->StartScreenCapture();
    ScreenShareTrigger();
}

void AgoraManager::DisconnectChannel()
{
    if (!app)
        return;
    // The flags and the handler go before the leave, so a success still on its way from the old
    // channel cannot mark the manager as connected again.
    isScreenShareOn = false;
    isConnectedToChannel = false;
    QObject::disconnect(joinHandler);
    app->leave();
}

void AgoraManager::SwitchChannel(JoinOperation join)
{
    // Stopping the waiting routine drops its join as well: if a switch to area A still waits when
    // one to area B starts, only B is joined.
    pendingSwitch.Stop();
    pendingSwitch = StartRoutine(Switch(std::move(join)));
}

// Takes `join` by value, so the coroutine keeps its own copy while it is suspended, long after
// `SwitchChannel` has returned.
Routine AgoraManager::Switch(JoinOperation join)
{
    DisconnectChannel();
    co_await Until([this] { return agoraState == AGORA_STATE::DISCONNECTED; });
    join(*this);
}

// Join success

void AgoraManager::OnJoinChannelSucces(const QString& channel, quint32 uid, int /*elapsed*/)
{
    const QString id = QString::number(uid);
    Log::Info("Joined Agora Channel: " + channel + ". UserID: " + id);
    PlayerInfoClass::agoraID = id;
    // The id and the interest group go out in one call, so other clients do not get a new id
    // without its group.
    Network::Client().SetLocalPlayerProperties(
        {{"agoraID", Value(id)}, {"interestGroup", Value(quint8(PlayerInfoClass::interestGroup))}});
    isConnectedToChannel = true;

    PlayerManager* hub = localPlayerManager.get();
    // The player's mute choice is applied again after each join. The two buttons show opposite
    // states: when muted, the unmute button is visible and the mute button hidden.
    const bool muted = PlayerInfoClass::isMuted;
    MuteLocalAudio(muted);
    if (hub) {
        if (hub->muteBut)
            hub->muteBut.SetActive(!muted);
        if (hub->unMuteBut)
            hub->unMuteBut.SetActive(muted);
    }
    // Muting is repeated after `kMuteAgainSeconds`, through a method that checks the choice again.
    if (muted)
        CallLater(kMuteAgainSeconds, &AgoraManager::MuteMicrophoneWithDelay);
    if (isScreenShareOn)
        CallLater(kScreenShareSeconds, &AgoraManager::EnableScreenShare);
}

void AgoraManager::MuteMicrophoneWithDelay()
{
    // A visible unmute button means the player is still muted. One who unmuted during the two
    // seconds has hidden it and keeps the microphone.
    if (localPlayerManager && localPlayerManager->unMuteBut && localPlayerManager->unMuteBut.ActiveInHierarchy())
        MuteLocalAudio(true);
}

void AgoraManager::MuteLocalAudio(bool muted)
{
    if (app && app->mRtcEngine)
        app->mRtcEngine->MuteLocalAudioStream(muted);
}

// Speaking

void AgoraManager::SpeakingIndication()
{
    if (!app || !engineCreated)
        return;
    PlayerManager& hub = *localPlayerManager;
    // An empty result means there is nothing to change, so the hub's flag and the animator are
    // written only when the rule returns a value.
    const std::optional<bool> speaking = VoiceRules::SpeakingFlag(app->isTalking, hub.micIsMuted, hub.isSpeaking);
    if (!speaking)
        return;
    hub.isSpeaking = *speaking;
    if (hub.playerAnimator)
        hub.playerAnimator->SetBool("Talking", *speaking);
}
