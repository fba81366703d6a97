#pragma once

#include "client/stage/voice/CustomAgoraEngine.h"
#include "client/stage/voice/VoiceRules.h"
#include "engine/device/Device.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

class PlayerManager;
class SceneController;

/// The voice manager of a world visit, on the object "AgoraManager" of every scene whose voice system is `AGORA`.
/// It creates the engine once the local player's hub has handed itself over, joins the scene's channel at once where
/// the scene has no area-driven voice, and offers the joins that pick the channel, role and video of each situation.
/// Every join success publishes the player's voice id together with its interest group.
///
/// A channel switch is always: leave, wait until the polled state reads `DISCONNECTED`, join; `SwitchChannel` does
/// that, and a later switch replaces one still under way. The state is polled from the engine once a second, so it
/// lags by up to a second. The manager and its engine end with the scene or with `DestroyAgora`.
class AgoraManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Seconds between two reads of the engine's connection state.
    SCENE_VALUE(int, maxStateGetTime, 1)

public:
    using AGORA_STATE = VoiceRules::AgoraState;
    /// A join operation of this manager, for `SwitchChannel`.
    using JoinOperation = std::function<void(AgoraManager&)>;

    static inline const QString kObjectName = "AgoraManager";
    /// Until the manager starts and reads the deployment.
    static inline const QString kNoAppId = "your_appid";
    static constexpr float kMuteAgainSeconds = 2;
    static constexpr float kScreenShareSeconds = 1;

    /// The manager of the current scene, or null.
    static AgoraManager* Find();

    std::vector<Device::Permission> permissionList;
    /// Null before the engine is created and after it is destroyed.
    std::unique_ptr<CustomAgoraEngine> app;
    /// The scene's controller, through which its settings are read; found as the manager is created.
    Ref<SceneController> sceneController;
    /// Set by the local hub once its avatar is built; nothing is joined before.
    Ref<PlayerManager> localPlayerManager;
    QString AppID = kNoAppId;
    /// The base of the current channel: the chat-room name, or the speaking area's name.
    QString channelName;
    bool isScreenShareOn = false;
    /// From join success until the next leave.
    bool isConnectedToChannel = false;
    bool engineCreated = false;
    /// The engine's connection state, as of the last poll.
    AGORA_STATE agoraState = AGORA_STATE::CONNECTED;
    float stateTimer = 0;

    // Joins
    void CheckAppId();
    void onJoinButtonClicked2(bool isHost, bool isAudianceModeEnabled);
    void onJoinSpeakingArea(const QString& speakingAreaName);
    void onJoinSpeakingAreaForAudiance();
    void onJoinButtonClickedwithVideo();
    void onJoinButtonClickedwithScreenShare();
    Q_INVOKABLE void DisconnectChannel();
    /// Unloads the engine and destroys the manager's object: the voice of the visit ends.
    Q_INVOKABLE void DestroyAgora();
    /// The state by its name, for a caller outside that reports it so; "NULL" and unknown names read as no engine.
    void BindAgoraState(const QString& agoraState);
    /// The role for the current channel and later joins.
    Q_INVOKABLE void changeToAudioance();
    Q_INVOKABLE void changeToBroadcaster();

    /// Leaves, waits for the polled `DISCONNECTED` and then joins by `join`, once. A switch started while another
    /// still waits ends that one, so the later wins. Without an engine the state never reads `DISCONNECTED` and the
    /// switch waits for good.
    void SwitchChannel(JoinOperation join);
    bool SwitchPending() const { return pendingSwitch.Running(); }

    /// The name of the scene's channel for an interest group.
    QString GroupChannelOf(quint8 group) const;

    void MuteMicrophoneWithDelay();
    /// Starts the screen capture in the channel joined for it and puts the presenter's screen on air.
    void EnableScreenShare();
    /// The presenter's screen is captured, and the presenter is asked to put it on air; or the share ends. Told to
    /// the local hub's stage (AgoraVideo.cpp).
    void ScreenShareTrigger();
    void StopScreenShareTrigger();
    /// The engine's local microphone, for the hub's mute buttons; harmless without an engine.
    void MuteLocalAudio(bool muted);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnQuit() override;

    VoiceRules::SceneVoice Voice() const;
    void RequestPermissions();
    Routine AskPermission(Device::Permission permission);
    void CreateEngineOnce();
    void PollState();
    void SpeakingIndication();
    QString ChatRoomName() const;
    quint8 Group() const;
    /// Sets the role (unless kept), joins without video and records the channel.
    void JoinChannel(const VoiceRules::Join& plan, const QString& channel, bool video);
    void OnJoinChannelSucces(const QString& channel, quint32 uid, int elapsed);
    void TellUser(int code, bool isError);
    void TellMissingDevices();
    void TellMissingVideo(int code);
    Routine Switch(JoinOperation join);

    AGORA_STATE currentAgoraState = AGORA_STATE::DISCONNECTED;
    QMetaObject::Connection joinHandler;
    RoutineHandle pendingSwitch;
    bool permissionAsked = false;
    bool serviceTold = false;
    static constexpr int kMicrophone = 1;
    static constexpr int kSpeaker = 2;
    static constexpr float kDeviceNoticeSeconds = 0.5f;
    int missingDevices = 0;
    bool deviceNoticePending = false;
};
