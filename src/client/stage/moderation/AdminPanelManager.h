#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "net/rooms/wire/Value.h"

class PlayerListScript;
class PlayerManager;
class AdminPanelListElement;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("client/world/social/PlayerListScript.h")

/// The moderation panel of a staff member: a row for every other participant, mute and unmute for everybody, sending
/// everybody to another room, a search of the list, the panel owner's own interest group and the screenshot mode.
/// What a role sees of it follows the session's role; the receiving clients check the sender's role again. Only the
/// local player's copy acts. While shown, the list follows who comes and goes.
class AdminPanelManager : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(PlayerManager, localPlayerManager)
    SCENE_OPTIONAL_REF(PlayerListScript, playerListScript)
    SCENE_OPTIONAL_OBJECT(Dropdown, sceneSenderDropdown)
    SCENE_OPTIONAL_OBJECT(InputField, searchField)
    SCENE_OPTIONAL_OBJECT(InputField, interestGroupField)
    /// The full list and the search results, one shown at a time, and the column of each.
    SCENE_OBJECT(GameObject, adminPlayerList)
    SCENE_OBJECT(GameObject, adminListContent)
    SCENE_OPTIONAL_OBJECT(GameObject, searchList)
    SCENE_OPTIONAL_OBJECT(GameObject, searchUserListContent)
    SCENE_OPTIONAL_OBJECT(GameObject, userCannotFindObj)
    SCENE_OPTIONAL_OBJECT(GameObject, setMyGroupParent)
    SCENE_OPTIONAL_OBJECT(GameObject, captureBtnObj)
    SCENE_VALUE(QString, rowTemplate, "UI/PFB_UI_AdminPanelItem")

public:
    static constexpr float kRefreshSeconds = 1.5f;
    static constexpr float kFollowSeconds = 2;

    /// The rows of the full list and of the last search.
    std::vector<Ref<AdminPanelListElement>> adminPanelListElement;
    std::vector<GameObject> searchedPlayersContentList;
    /// The room choice's option names (the title first) and the rooms of options 1 and up.
    QStringList roomNames;
    QStringList roomIds;

    /// The panel's button: shows the panel, or hides it when shown.
    Q_INVOKABLE void TogglePanel();
    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void MuteAll();
    Q_INVOKABLE void UnmuteAll();
    Q_INVOKABLE void Refresh();
    Q_INVOKABLE void Search();
    Q_INVOKABLE void CloseSearch();
    Q_INVOKABLE void SetMyGroup();
    Q_INVOKABLE void StartScreenShot();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void OnFrame() override;
    bool Local() const;
    /// The other participants' hubs, as the player list last saw them.
    std::vector<Ref<PlayerManager>> Participants() const;
    void SendToEverybody(const char* call, const ValueList& arguments = {});
    void FollowParticipants();
    void ReadRooms();
    GameObject MakeRow(PlayerManager& hub, GameObject parent);
    float untilFollow = 0;
};
