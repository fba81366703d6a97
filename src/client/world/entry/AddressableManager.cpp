/*
 * Takes the session's join order and turns it into a room join. OnCreate connects and starts
 * EnterRoom, which waits for the connection and calls Join; the room client's callbacks then
 * report the outcome. `entering` marks a join in progress, so failures reported at other times are
 * ignored, and failed entries end in GiveUp.
 */
#include "client/world/entry/AddressableManager.h"

#include "client/startup/language/TextFieldTypes.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/start/MultiplayerSettings.h"
#include "client/world/scene/SceneController.h"
#include "net/rooms/Network.h"

std::optional<int> AddressableManager::RoomMaxPlayers()
{
    if (PlayerInfoClass::isDynamicRoomSystemActivated)
        return kDynamicRoomPlayers;
    const Json* limits = PlayerInfoClass::SceneLimits(PlayerInfoClass::sceneUniqueID);
    if (!limits)
        return kDefaultPlayers;
    const Json& limit = Member(*limits, "personLimit");
    if (limit.is_null())
        return kDefaultPlayers;
    bool number = false;
    // " 30 " gives 30 and "0" gives 0, while "abc", "-1", "256" and empty text give no value,
    // which makes Join give up.
    const int players = TextOf(limit).trimmed().toInt(&number);
    if (!number || players < 0 || players > 255)
        return std::nullopt;
    return players;
}

void AddressableManager::LoadLevelCustom(const QString& levelName)
{
    if (quitting)
        return;
    Network::LoadLevel(levelName);
}

void AddressableManager::OnCreate()
{
    const char16_t order = PlayerInfoClass::photonOrder;
    // '?' stands for no join order: nothing is connected, but the scene load is still announced
    // below.
    if (order != u'?') {
        Network::Client().Connect(MultiplayerSettings());
        StartRoutine(EnterRoom(order));
    }
    LoadLevelCustom(Scenes::ActiveName());
}

Routine AddressableManager::EnterRoom(char16_t order)
{
    // Normally the client is still connected from the start scene; a fresh connection says hello first.
    RoomClient& client = Network::Client();
    // The wait ends on success and on failure alike, so the connection has to be tested
    // afterwards.
    co_await Until([&client] { return client.CurrentState() != RoomClient::State::Connecting; });
    if (!client.IsConnected()) {
        GiveUp("the room service cannot be reached", false);
        co_return;
    }
    Join(order);
}

void AddressableManager::Join(char16_t order)
{
    RoomClient& client = Network::Client();
    const QString room = PlayerInfoClass::sceneUniqueID;
    switch (order) {
    // 'C' joins an existing room, so it needs no person limit; 'A' may create the room and must
    // supply one; 'D' sends no join and spawns the player at once.
    case u'C':
        entering = true;
        client.JoinRoom(room);
        break;
    case u'A': {
        const std::optional<int> players = RoomMaxPlayers();
        if (!players) {
            GiveUp("the person limit of area " + room + " is not a number of players from 0 to 255", false);
            return;
        }
        // Set before the request, because the failure callbacks do nothing while it is false.
        entering = true;
        client.JoinOrCreateRoom(room, *players);
        break;
    }
    case u'D':
        sceneController = SceneController::Find();
        if (sceneController)
            sceneController->InstantiationOperations();
        break;
    default: break;
    }
}

void AddressableManager::OnJoinedRoom()
{
    entering = false;
    Log::Info("AddressableManager - OnJoinedRoom - Debug Test");
    sceneController = SceneController::Find();
    if (!sceneController) {
        Log::Error("This world scene has no object \"SceneController\" to spawn the player");
        return;
    }
    sceneController->InstantiationOperations();
}

void AddressableManager::OnJoinRoomFailed(int error, const QString& message)
{
    if (!entering)
        return;
    GiveUp("cannot join the room " + PlayerInfoClass::sceneUniqueID + ": " + message,
           error == int(Wire::JoinError::Full));
}

void AddressableManager::OnCreateRoomFailed(int error, const QString& message)
{
    // JoinOrCreateRoom can fail at the create step too; both failures share one path.
    OnJoinRoomFailed(error, message);
}

void AddressableManager::OnDisconnected(const QString& reason)
{
    if (entering)
        GiveUp("the link to the room service dropped while joining: " + reason, false);
}

void AddressableManager::GiveUp(const QString& why, bool roomFull)
{
    // Cleared before Disconnect below, so that the resulting OnDisconnected does not start a
    // second GiveUp.
    entering = false;
    Log::Error("The world cannot be entered: " + why);
    PlayerInfoClass::appStarted = false;
    PlayerInfoClass::connectionErrorState = true;
    PlayerInfoClass::connectionErrorText =
        roomFull ? TextFieldTypes::SocketRoomIsFull : TextFieldTypes::ConnectionError_Text;
    Network::Client().Disconnect();
    Scenes::LoadStart();
}
