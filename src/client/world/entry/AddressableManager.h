#pragma once

#include "net/rooms/NetworkBehaviour.h"

#include <optional>

class SceneController;

/// Carries the user from the start scene into the room of the area whose world scene this is. As the scene's objects
/// are created it connects the room client, joins by the session's join order, and holds the room's messages until
/// the scene has loaded; once the room is joined the scene controller spawns the local player. A join that fails,
/// or an area whose limit cannot be read, returns to the start scene with a notice. It lives with its scene.
class AddressableManager : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Players in a dynamic room, whatever the area's limit.
    static constexpr int kDynamicRoomPlayers = 20;
    /// Players in a room whose area states no limit.
    static constexpr int kDefaultPlayers = 50;

    /// The most players the area's room takes when created: 20 in a dynamic room, else the area's "personLimit"
    /// (0 is no limit), or 50 without one. None when the limit is there but cannot be a count of players.
    static std::optional<int> RoomMaxPlayers();

    /// Holds the room's messages until the engine reports the scene `levelName` loaded; loads nothing itself.
    static void LoadLevelCustom(const QString& levelName);

    SceneController* sceneController = nullptr;

private:
    int StartOrder() const override { return -1; }
    void OnCreate() override;
    void OnQuit() override { quitting = true; }
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int error, const QString& message) override;
    void OnCreateRoomFailed(int error, const QString& message) override;
    void OnDisconnected(const QString& reason) override;

    Routine EnterRoom(char16_t order);
    void Join(char16_t order);
    /// Ends an entry that cannot go on: back on the start scene, which tells why and does not try again.
    void GiveUp(const QString& why, bool roomFull);

    bool entering = false;
    static inline bool quitting = false;
};
