#pragma once

#include "engine/ui/Widgets.h"
#include "net/rooms/NetworkBehaviour.h"

class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The local user's list of the other participants, one row each. It is rebuilt every 10 s and 1.5 s after someone
/// joins or leaves; a row that exists is kept, so its waiting state survives a rebuild, and rows stand in name order.
/// Only the local copy acts.
class PlayerListScript : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(PlayerManager, playerManager)
    /// The list's column of rows.
    SCENE_OBJECT(GameObject, content)
    SCENE_VALUE(QString, rowTemplate, "PFB_UI_UserListItem")
    /// Shown while nobody else is in the room.
    SCENE_OPTIONAL_OBJECT(GameObject, noOneUserListPlayer)

public:
    static constexpr float kRefreshSeconds = 10;
    static constexpr float kAfterChangeSeconds = 1.5f;

    /// The remote participants' player objects, as of the last rebuild.
    std::vector<GameObject> playersInGame;

    void Refresh();

protected:
    void OnStart() override;
    void OnPlayerEnteredRoom(const RoomPlayer& player) override;
    void OnPlayerLeftRoom(const RoomPlayer& player) override;

private:
    void OnFrame() override;
    float untilRefresh = 0;
};
