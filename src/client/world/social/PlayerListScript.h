#pragma once

#include "client/startup/session/PlayerPrivileges.h"
#include "engine/ui/Widgets.h"
#include "net/rooms/NetworkBehaviour.h"

class PlayerManager;
class UserListElement;
class playerListElementScript;
class AdminPanelListElement;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The local user's three lists of the other participants: the user list (cards, whispers), the presenter's player
/// list (raised hands, 2D voice) and the staff's admin list (moderation rows, with the local user's own row first).
/// They are rebuilt every 10 s and 1.5 s after someone joins or leaves. Rows are made only for arrivals and dropped
/// only for departures, so a row's toggles, icons and waiting state survive a rebuild. Only the local copy acts; a
/// list whose parent the template leaves out is not kept.
class PlayerListScript : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(PlayerManager, localPlayerManager)
    /// The three lists' columns of rows.
    SCENE_OBJECT(GameObject, userListContent)
    SCENE_OPTIONAL_OBJECT(GameObject, listContent)
    SCENE_OPTIONAL_OBJECT(GameObject, adminPanelListContent)
    /// Shown while nobody else is in the room.
    SCENE_OPTIONAL_OBJECT(GameObject, noOneUserListPlayer)
    SCENE_OPTIONAL_OBJECT(GameObject, noOneAdminPanelPlayer)
    /// What opens the admin list; shown only to staff.
    SCENE_OPTIONAL_OBJECT(GameObject, adminListOpener)
    SCENE_VALUE(QString, userRowTemplate, "UI/PFB_UI_UserListItem")
    SCENE_VALUE(QString, playerRowTemplate, "UI/PFB_UI_PlayerListItem")
    SCENE_VALUE(QString, adminRowTemplate, "UI/PFB_UI_AdminPanelItem")

public:
    static constexpr float kRefreshSeconds = 10;
    static constexpr float kAfterChangeSeconds = 1.5f;

    /// The remote participants' player objects, as of the last rebuild.
    std::vector<GameObject> playersInGame;
    std::vector<Ref<playerListElementScript>> playerListElement;
    std::vector<Ref<UserListElement>> userListElement;
    std::vector<Ref<AdminPanelListElement>> adminPanelListElement;
    /// Seconds since the last timed rebuild.
    float timer = 0;
    bool localPlayerAddedToAdmin = false;
    /// The local user's own row of the admin list.
    Ref<AdminPanelListElement> localPlayer;
    /// Whether a shared file is being uploaded; the timed rebuild waits for it, so as not to drop the uploading row.
    std::function<bool()> fileIsUploading;

    /// Whether a role moderates others and so sees the admin list.
    static bool SeesAdminList(PlayerPrivileges::PRIVILEGES privilege);

    /// Brings the three lists in step with the room.
    Q_INVOKABLE void checkPlayers();
    /// Raises the local player's shared counter, which makes its stream send.
    Q_INVOKABLE void PingPhoton();

protected:
    void OnStart() override;
    void OnPlayerEnteredRoom(const RoomPlayer& player) override;
    void OnPlayerLeftRoom(const RoomPlayer& player) override;

private:
    void OnFrame() override;
    void AddLocalAdminRow();
    void UpdateUserList(const std::vector<PlayerManager*>& arrived);
    void UpdatePlayerList(const std::vector<PlayerManager*>& arrived);
    void UpdateAdminList(const std::vector<PlayerManager*>& arrived);
};
