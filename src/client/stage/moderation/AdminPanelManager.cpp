/*
 * Drives the moderation panel by keeping one row per other participant and by sending orders to
 * their clients one by one. The list is brought up to date when the panel is enabled, every two
 * seconds while its frames run, and on each refresh. Orders to everybody go through
 * SendToEverybody and schedule a refresh, which fills the rows again and puts the room choice back
 * on its title. A search copies matching rows into a second list that is shown in place of the
 * full one.
 */
#include "client/stage/moderation/AdminPanelManager.h"

#include "client/stage/moderation/ModerationRules.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/locations/ProjectObject.h"
#include "client/world/player/PlayerInterestGroupController.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "client/world/social/AdminPanelListElement.h"
#include "client/world/social/PlayerListScript.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/NetworkView.h"

#include <QQuickItem>

bool AdminPanelManager::Local() const
{
    // Checked first by the start, enable and frame handlers, so copies of the panel on other
    // players' hubs stay idle.
    return localPlayerManager && localPlayerManager->IsLocal();
}

void AdminPanelManager::OnStart()
{
    if (!Local())
        return;
    if (roomNames.isEmpty())
        ReadRooms();
    if (sceneSenderDropdown) {
        sceneSenderDropdown.SetOptions(roomNames);
        sceneSenderDropdown.OnChange(this, [this](int option) {
            // Option 0 is the title and gives no room, so choosing it sends nobody anywhere.
            // Refresh relies on this when it sets the choice back to 0.
            const std::optional<QString> room = ModerationRules::RoomOfOption(roomIds, option);
            if (!room)
                return;
            SendToEverybody("GoToNewScene", {Value(*room)});
            CallLater(kRefreshSeconds, &AdminPanelManager::Refresh);
        });
    }
    const PanelSections sections = ModerationRules::PanelSectionsFor(PlayerInfoClass::privilege);
    if (setMyGroupParent)
        setMyGroupParent.SetActive(sections.ownGroup);
    const SceneSettings* settings = localPlayerManager->sceneSettings;
    // The screenshot button needs both the role's permission and a scene that allows screenshots.
    if (captureBtnObj)
        captureBtnObj.SetActive(sections.capture && settings && settings->isScreenShotSystemEnabled);
    if (searchList)
        searchList.SetActive(false);
    if (userCannotFindObj)
        userCannotFindObj.SetActive(false);
}

void AdminPanelManager::ReadRooms()
{
    std::tie(roomNames, roomIds) = AdminPanelListElement::RoomChoice();
}

void AdminPanelManager::OnEnable()
{
    if (!Local())
        return;
    // The player list is updated first, because Participants reads its playersInGame.
    if (playerListScript)
        playerListScript->checkPlayers();
    FollowParticipants();
}

void AdminPanelManager::OnFrame()
{
    if (!Local())
        return;
    // The wait starts at 0 and is set to 2 seconds by each pass, so a pass made by OnEnable or
    // Refresh also pushes the next timed one back.
    untilFollow -= Time::Delta();
    if (untilFollow <= 0)
        FollowParticipants();
}

std::vector<Ref<PlayerManager>> AdminPanelManager::Participants() const
{
    std::vector<Ref<PlayerManager>> hubs;
    // When there is a player list its answer is final, even if empty. The search through the whole
    // scene below serves panels without one, and has to leave out the local player and hubs that
    // have no id yet.
    if (playerListScript) {
        for (const GameObject& player : playerListScript->playersInGame)
            if (const Ref<PlayerManager> hub = player ? player.Get<PlayerManager>() : nullptr)
                hubs.push_back(hub);
        return hubs;
    }
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>())
        if (hub && !hub->IsLocal() && !hub->playerId.isEmpty())
            hubs.push_back(hub);
    return hubs;
}

// Builds a row for the full list or for the search results, depending on the parent. An empty
// result means that the template gave no usable row, so callers test it before storing it.
GameObject AdminPanelManager::MakeRow(PlayerManager& hub, GameObject parent)
{
    const GameObject row = Instantiate(rowTemplate, parent);
    const Ref<AdminPanelListElement> element = row ? row.Get<AdminPanelListElement>() : nullptr;
    if (!element)
        return {};
    element->Fill(&hub, localPlayerManager.get());
    return row;
}

void AdminPanelManager::FollowParticipants()
{
    untilFollow = kFollowSeconds;
    // The panel is shown, and fills its rows, before it starts.
    if (roomNames.isEmpty())
        ReadRooms();
    const std::vector<Ref<PlayerManager>> hubs = Participants();
    // Rows of those who left go; a kept row keeps its place, so a raised hand stays on top.
    std::erase_if(adminPanelListElement, [&](const Ref<AdminPanelListElement>& row) {
        // Empty references are dropped here as well, which lets the search for listed hubs below
        // use each row without a check.
        if (!row)
            return true;
        // Hubs are compared by identity, not by name or id, so a participant who returns with a
        // new hub gets a new row.
        const bool present = row->thisPlayerManager && std::ranges::any_of(hubs, [&](const Ref<PlayerManager>& hub) {
                                 return hub.get() == row->thisPlayerManager.get();
                             });
        if (!present)
            row->Object().Destroy();
        return !present;
    });
    for (const Ref<PlayerManager>& hub : hubs) {
        // Keeps a participant from being listed twice: a hub that survived the removal above
        // already has its row. With rows for A and B and hubs B and C, A's row goes, B's stays and
        // C's is added at the end.
        const bool listed = std::ranges::any_of(adminPanelListElement, [&](const Ref<AdminPanelListElement>& row) {
            return row->thisPlayerManager.get() == hub.get();
        });
        if (listed)
            continue;
        // MakeRow returns a row only when it has the list element, so the reference stored here is
        // not null.
        if (const GameObject row = MakeRow(*hub, adminListContent))
            adminPanelListElement.push_back(row.Get<AdminPanelListElement>());
    }
}

// Calls each participant's hub on the client that owns it, so each client gets the order once, on
// its own player's hub. Hubs without a network view are skipped.
void AdminPanelManager::SendToEverybody(const char* call, const ValueList& arguments)
{
    for (const Ref<PlayerManager>& hub : Participants())
        if (hub->photonView)
            hub->photonView->RpcTo(hub->photonView->OwnerActor(), call, arguments);
}

void AdminPanelManager::TogglePanel()
{
    Object().SetActive(!Object().ActiveSelf());
}

void AdminPanelManager::ClosePanel()
{
    Object().SetActive(false);
}

void AdminPanelManager::MuteAll()
{
    SendToEverybody("MuteByAdmin", {Value(true)});
    // The rows are filled again after 1.5 seconds and not at once, because the order must first
    // reach the participants before their state can change.
    CallLater(kRefreshSeconds, &AdminPanelManager::Refresh);
}

void AdminPanelManager::UnmuteAll()
{
    SendToEverybody("MuteByAdmin", {Value(false)});
    CallLater(kRefreshSeconds, &AdminPanelManager::Refresh);
}

void AdminPanelManager::Refresh()
{
    // Same order as in OnEnable: player list, then rows, and only then the refill, so that
    // newcomers and leavers are settled before any row is filled.
    if (playerListScript)
        playerListScript->checkPlayers();
    FollowParticipants();
    // The rows show the participants' state again; their listeners are set, but an unchanged value notifies nothing.
    for (const Ref<AdminPanelListElement>& row : adminPanelListElement)
        if (row)
            row->Fill(row->thisPlayerManager.get(), localPlayerManager.get());
    if (sceneSenderDropdown)
        sceneSenderDropdown.SetValue(0);
}

void AdminPanelManager::Search()
{
    // The previous results are destroyed before new ones are made, otherwise they would pile up
    // under the same parent.
    for (const GameObject& row : searchedPlayersContentList)
        row.Destroy();
    searchedPlayersContentList.clear();
    const QString typed = searchField ? searchField.Text() : QString();
    std::vector<Ref<PlayerManager>> found;
    // Matches the name shown on the row, and gathers hubs rather than rows because each result
    // gets a new row of its own. Typing "an" finds both "Anna" and "Jan"; an empty field finds
    // everybody listed.
    for (const Ref<AdminPanelListElement>& row : adminPanelListElement)
        if (row && row->thisPlayerManager && ModerationRules::NameMatches(row->playerNameText.Text(), typed))
            found.push_back(row->thisPlayerManager);
    if (userCannotFindObj)
        userCannotFindObj.SetActive(found.empty());
    if (!found.empty() && searchUserListContent)
        for (const Ref<PlayerManager>& hub : found)
            if (const GameObject row = MakeRow(*hub, searchUserListContent))
                searchedPlayersContentList.push_back(row);
    // The text was copied into typed above, so emptying the field does not affect this search.
    if (searchField)
        searchField.SetText({});
    if (searchList)
        searchList.SetActive(true);
    adminPlayerList.SetActive(false);
}

void AdminPanelManager::CloseSearch()
{
    if (searchList)
        searchList.SetActive(false);
    if (userCannotFindObj)
        userCannotFindObj.SetActive(false);
    adminPlayerList.SetActive(true);
}

void AdminPanelManager::SetMyGroup()
{
    if (!interestGroupField)
        return;
    // Text that is not a group number, such as "300" or an empty field, gives no value and leaves
    // the current group unchanged.
    const std::optional<quint8> group = ModerationRules::GroupNumber(interestGroupField.Text());
    const Ref<PlayerInterestGroupController> groups = localPlayerManager->Object().Get<PlayerInterestGroupController>();
    if (group && groups)
        groups->ChangePhotonInterestGroup(*group);
}

void AdminPanelManager::StartScreenShot()
{
    if (!GameObject::Find("ScreenShotCameras")) {
        Log::Warning("ScreenShotCameras object cannot find, process aborted.");
        return;
    }
    Log::Info("Screenshot process is starting..");
    Object().SetActive(false);
    // Capturing the stage cameras needs the browser form of the product, which this one is not.
    Log::Warning("Currently, this feature requires WEBGL Environment!");
}
