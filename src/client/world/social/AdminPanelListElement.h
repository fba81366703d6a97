#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "net/rooms/wire/Value.h"

class NetworkView;
class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// One participant's row in the staff's lists (the admin list beside the user list, and the moderation panel): their
/// name and role, a raised hand, the presenter mark and the controls that the viewer's role holds: mute, 2D voice,
/// send to a room, make or retire the presenter, send to an interest group, kick and ban. Every control acts through
/// a remote call to the participant's own client, which obeys only a sender whose role holds the control. Filling the
/// row from the participant's state sends nothing. The viewer's own row shows no controls.
///
/// The hubs go null when the participant leaves; the controls then do nothing until the list drops the row.
class AdminPanelListElement : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(Label, playerNameText)
    SCENE_OPTIONAL_OBJECT(Toggle, muteToggle)
    SCENE_OPTIONAL_OBJECT(Toggle, soundBlendToggle)
    SCENE_OPTIONAL_OBJECT(Dropdown, sceneSenderDropdown)
    SCENE_OPTIONAL_OBJECT(InputField, interestGroupSendField)
    SCENE_OPTIONAL_OBJECT(GameObject, handRiseIcon)
    // The control groups, shown by the viewer's role
    SCENE_OPTIONAL_OBJECT(GameObject, muteToggleObj)
    SCENE_OPTIONAL_OBJECT(GameObject, sound2dObj)
    SCENE_OPTIONAL_OBJECT(GameObject, sceneSenderObj)
    SCENE_OPTIONAL_OBJECT(GameObject, makeAnnBtnObj)
    SCENE_OPTIONAL_OBJECT(GameObject, retireAnnBtnObj)
    SCENE_OPTIONAL_OBJECT(GameObject, intGroupFieldObj)
    SCENE_OPTIONAL_OBJECT(GameObject, intGroupSearchBtn)
    SCENE_OPTIONAL_OBJECT(GameObject, kickBtn)
    SCENE_OPTIONAL_OBJECT(GameObject, banBtn)
    SCENE_OPTIONAL_OBJECT(GameObject, image_Presenter)
    /// The role icon: a picture whose sprite follows the participant's role, hidden for a role without one.
    SCENE_OPTIONAL_OBJECT(Picture, roleIcon)

public:
    QString playerId;
    Ref<PlayerManager> localPlayerManager;
    Ref<PlayerManager> thisPlayerManager;
    Ref<NetworkView> photonView;
    /// The rooms that the room choice's options 1 and up send to.
    QStringList roomIds;

    /// Takes the participant `hub` as `local`, the viewer's hub, sees it, and listens to the controls; filling again
    /// shows the state anew without sending anything.
    void Fill(PlayerManager* hub, PlayerManager* local);
    /// The room choice's option names, its title first, and the rooms of options 1 and up: the world's areas.
    static std::pair<QStringList, QStringList> RoomChoice();

    Q_INVOKABLE void MakePresenter();
    Q_INVOKABLE void RetirePresenter();
    Q_INVOKABLE void SendToGroup();
    Q_INVOKABLE void Kick();
    Q_INVOKABLE void Ban();

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    void Send(const char* call, const ValueList& arguments = {});
    void ShowControls();
    void ShowRoleIcon();
    bool filled = false;
    bool filling = false;
};
