/*
 * Carries a hub's emoticons, the moderation calls that reach it, and the way out of a room. An
 * emoticon button broadcasts a call by name, and each hub copy that receives it shows the effect
 * at its own anchor. Calls that mute, move, kick, ban or regroup the user ask SenderMay first.
 * Moving, kicking and banning then set the session state and end in DisconnectAgora, which closes
 * voice before it leaves the room.
 */
#include "client/stage/voice/AgoraManager.h"
#include "client/startup/config/ConfigObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/channel/WebSocketClient.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/player/PlayerInterestGroupController.h"
#include "client/world/player/PlayerManager.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

// Moderation calls act only on the target's own hub, and only when the real sender's replicated role offers the
// control. The sender is the one the room service stamped, never a name carried in the arguments.

bool PlayerManager::SenderMay(RoleControl control) const
{
    if (!IsLocal())
        return false;
    const RoomPlayer sender = NetworkView::Sender();
    if (!sender)
        return false;
    // Inactive hubs are searched too: InterestGroupMeshAction switches off the objects of
    // participants in other groups, and a moderator among them must still be found. A sender
    // without a matching hub is refused.
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>(Inactive::Include)) {
        if (!hub || !hub->photonView || hub->photonView->OwnerActor() != sender.actor)
            continue;
        if (RoleOffers(hub->userPrivilege, control))
            return true;
        // An announcer may change the voice mode without a role that offers it; the other controls
        // still depend on the role.
        if (control == RoleControl::VoiceMode && hub->isAnnouncer == 1)
            return true;
    }
    return false;
}

// Emoticons

void PlayerManager::Broadcast(const char* call)
{
    // The call travels by name, so the string must match the method that shows the effect. Copies
    // of other players' hubs send nothing.
    if (IsLocal())
        photonView->Rpc(call, Wire::Receivers::All);
}

void PlayerManager::ShowEmoticon(const QString& effect, bool raised)
{
    if (!emoticonParentObj)
        return;
    Placement placement{emoticonParentObj, {}, {}};
    const GameObject shown = Instantiate(effect, placement);
    if (!shown)
        return;
    shown.SetLocalPosition(raised ? QVector3D(0, kRaisedHandHeight, 0) + emoticonParentObj.Position() : QVector3D());
    // The effect is removed after a fixed time and no reference to it is kept, so effects shown in
    // quick succession can overlap.
    shown.Destroy(kEmoticonSeconds);
}

void PlayerManager::SmileEmoticonEvent()
{
    ShowEmoticon(smileEmoticon, false);
}

void PlayerManager::LikeEmoticonEvent()
{
    ShowEmoticon(likeEmoticon, false);
}

void PlayerManager::LaughingEmoticonEvent()
{
    ShowEmoticon(laughingEmoticon, false);
}

void PlayerManager::HeartEmoticonEvent()
{
    ShowEmoticon(heartEmoticon, false);
}

void PlayerManager::SuprisedEmoticonEvent()
{
    ShowEmoticon(suprisedEmoticon, false);
}

void PlayerManager::RaiseHandEmoticonEvent()
{
    ShowEmoticon(raiseHandEmoticon, true);
}

void PlayerManager::SmileEmoticonBtnEvent()
{
    Broadcast("SmileEmoticonEvent");
    // Only the effect goes through the broadcast; the gesture is triggered directly on this hub's
    // controller, if it has one.
    if (personControllerScript)
        personControllerScript->SetTrigger("Smile");
}

void PlayerManager::LikeEmoticonBtnEvent()
{
    Broadcast("LikeEmoticonEvent");
    if (personControllerScript)
        personControllerScript->SetTrigger("Like");
}

void PlayerManager::HeartEmoticonBtnEvent()
{
    Broadcast("HeartEmoticonEvent");
    if (personControllerScript)
        personControllerScript->SetTrigger("Love");
}

void PlayerManager::LaughingEmoticonBtnEvent()
{
    Broadcast("LaughingEmoticonEvent");
    if (personControllerScript)
        personControllerScript->SetTrigger("Laugh");
}

void PlayerManager::SuprisedEmoticonBtnEvent()
{
    Broadcast("SuprisedEmoticonEvent");
    if (personControllerScript)
        personControllerScript->SetTrigger("Surprised");
}

void PlayerManager::RaiseHandEmoticonBtnEvent()
{
    // Raising a hand sets no animation trigger, unlike the other buttons.
    Broadcast("RaiseHandEmoticonEvent");
}

// Moderation

void PlayerManager::MuteByAdmin(bool mute)
{
    if (!SenderMay(RoleControl::Voice))
        return;
    // Lifting the mute only clears the flag; nothing here switches the microphone back on.
    if (mute)
        MuteEvent();
    mutedByAdmin = mute;
}

void PlayerManager::micVolume2dOr3d(int mode)
{
    // 0 stands for 2D voice and 1 for 3D. Other values are dropped, because the name plates take
    // anything but 0 as 3D.
    if (!SenderMay(RoleControl::VoiceMode) || (mode != 0 && mode != 1))
        return;
    audio3dMeter = mode;
}

void PlayerManager::GoToNewScene(QString roomID)
{
    if (!SenderMay(RoleControl::Voice))
        return;
    // The room id comes from the sender, so it has to match a scene record here before the user is
    // moved.
    if (!PlayerInfoClass::SceneRecord(roomID)) {
        Log::Warning("Asked to move to the room " + roomID + ", which this world does not have");
        return;
    }
    JoinRoom(roomID, PlayerInfoClass::SceneCompanionName(roomID), PlayerInfoClass::sceneUniqueID);
}

void PlayerManager::QuitApplication()
{
    if (!SenderMay(RoleControl::Security))
        return;
    // A dynamic room is cleared from the session and from the configuration object, both before
    // the disconnect starts.
    if (PlayerInfoClass::isDynamicRoomSystemActivated) {
        PlayerInfoClass::isDynamicRoomSystemActivated = false;
        PlayerInfoClass::dynamicRoomName = "";
        ConfigObject::Shared().ForgetDynamicRoom();
    }
    WebSocketClient::kickReason = 1;
    WebSocketClient::kickUser = true;
    PlayerInfoClass::isGuestMode = false;
    PlayerInfoClass::isLogin = false;
    PlayerInfoClass::appStarted = false;
    StartRoutine(DisconnectAgora());
}

void PlayerManager::BanPlayerEvent()
{
    if (!SenderMay(RoleControl::Security))
        return;
    // InterestGroupChecker reads this level too: any value but 0 puts the user in the ban group.
    PlayerInfoClass::banLevel = 1;
    PlayerInfoClass::appStarted = false;
    StartRoutine(DisconnectAgora());
}

void PlayerManager::SendInterestGroup(quint8 group)
{
    if (!SenderMay(RoleControl::Security))
        return;
    if (const Ref<PlayerInterestGroupController> groups = Object().Get<PlayerInterestGroupController>())
        groups->ChangePhotonInterestGroup(group);
}

void PlayerManager::retireStandEmployee(QString /*playerId*/)
{
    isEmployee = false;
}

// Travel and leaving

void PlayerManager::JoinRoom(const QString& roomID, const QString& sceneName, const QString& oldRoomID)
{
    // The current scene name has to be saved before it is overwritten below.
    PlayerInfoClass::oldSceneName = PlayerInfoClass::sceneName;
    PlayerInfoClass::roomID = roomID;
    PlayerInfoClass::sceneName = sceneName;
    PlayerInfoClass::oldSceneUniqueID = oldRoomID;
    StartRoutine(DisconnectAgora());
}

Routine PlayerManager::DisconnectAgora()
{
    // The channel is left first, as DisconnectSession goes on to destroy the voice engine. Without
    // a voice manager both voice steps are skipped, and the room is still left.
    if (agoraManager)
        agoraManager->DisconnectChannel();
    co_await StartRoutine(DisconnectSession());
}

Routine PlayerManager::DisconnectSession()
{
    if (agoraManager)
        agoraManager->DestroyAgora();
    Network::Client().LeaveRoom();
    Network::Client().Disconnect();
    co_await NextFrame();
}
