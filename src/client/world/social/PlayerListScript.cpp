/*
 * Keeps up to three lists of participants in step with the room. Joins, departures and a timer all
 * lead to checkPlayers, which compares the hubs in the scene with playersInGame and passes just
 * the arrivals to the list updates. Each update first drops the rows of those who left, then adds
 * rows for the arrivals. playersInGame must therefore be current before an update runs.
 */
#include "client/world/social/PlayerListScript.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/social/AdminPanelListElement.h"
#include "client/world/social/PlayerListElementScript.h"
#include "client/world/social/UserListElement.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/NetworkView.h"

#include <QQuickItem>

namespace {

/// Drops the rows whose participant has left, destroying their objects.
template <class Row>
void DropGone(std::vector<Ref<Row>>& rows, const std::vector<GameObject>& present)
{
    // With rows for A, B and C and only A and C present, B's object is destroyed and its entry
    // erased, while A and C keep their rows and order. Entries whose row is already gone are
    // erased too.
    std::erase_if(rows, [&](const Ref<Row>& row) {
        if (!row)
            return true;
        // A hub that has gone null counts as departed, so its row goes as well.
        if (row->thisPlayerManager && std::ranges::find(present, row->thisPlayerManager->Object()) != present.end())
            return false;
        row->Object().Destroy();
        return true;
    });
}

/// Puts the rows' objects, all but `first`, in ascending order of their name text as sibling order, and `first`, when
/// given, before them.
template <class Row>
void OrderByName(const std::vector<Ref<Row>>& rows, const Ref<Row>& first = nullptr)
{
    // Pairs the text with the item so that the sort reads each label once.
    std::vector<std::pair<QString, QQuickItem*>> named;
    for (const Ref<Row>& row : rows) {
        if (row && row != first)
            named.emplace_back(row->playerNameText.Text(), &Widget(row->Object()).Item());
    }
    // QString compares by character code, so "Zoe" comes before "anna". Equal names keep their
    // order in the row list, which is the order of arrival.
    std::ranges::stable_sort(named, {}, &std::pair<QString, QQuickItem*>::first);
    // The lowest name stays where it is and the others are chained behind it: for A, B, C, first B
    // goes after A, then C after B.
    for (size_t i = 1; i < named.size(); ++i)
        named[i].second->stackAfter(named[i - 1].second);
    // Runs last, because only now is the front of the sorted rows settled. With no other rows
    // there is nothing to put it before.
    if (first && !named.empty())
        Widget(first->Object()).Item().stackBefore(named.front().second);
}

} // namespace

bool PlayerListScript::SeesAdminList(PlayerPrivileges::PRIVILEGES privilege)
{
    using enum PlayerPrivileges::PRIVILEGES;
    return privilege == Admin || privilege == Moderator || privilege == Speaker || privilege == Security;
}

void PlayerListScript::OnStart()
{
    if (!localPlayerManager->IsLocal()) {
        Remove();
        return;
    }
    if (adminListOpener)
        adminListOpener.SetActive(SeesAdminList(PlayerInfoClass::privilege));
    CallLater(kAfterChangeSeconds, &PlayerListScript::checkPlayers);
}

void PlayerListScript::OnFrame()
{
    // The timer keeps counting through an upload: one that ends at 14 s is followed by a rebuild
    // on the next frame. When fileIsUploading is not set, the timer alone decides.
    timer += Time::Delta();
    // A rebuild would drop the row that a file is being shared from; it follows as soon as the upload ends.
    if (timer <= kRefreshSeconds || (fileIsUploading && fileIsUploading()))
        return;
    checkPlayers();
    PingPhoton();
    timer = 0;
}

void PlayerListScript::OnPlayerEnteredRoom(const RoomPlayer&)
{
    // A hub that still has no id after this delay is skipped by checkPlayers and picked up by a
    // later rebuild.
    CallLater(kAfterChangeSeconds, &PlayerListScript::checkPlayers);
}

void PlayerListScript::OnPlayerLeftRoom(const RoomPlayer&)
{
    CallLater(kAfterChangeSeconds, &PlayerListScript::checkPlayers);
}

void PlayerListScript::PingPhoton()
{
    if (localPlayerManager && localPlayerManager->IsLocal())
        ++localPlayerManager->datasyncer;
}

void PlayerListScript::checkPlayers()
{
    if (!localPlayerManager || !localPlayerManager->IsLocal())
        return;
    if (!localPlayerAddedToAdmin)
        AddLocalAdminRow();

    std::vector<GameObject> current;
    std::vector<PlayerManager*> hubs;
    // A hub without an id or a network view is left out of the current set, so it counts as an
    // arrival once it has both.
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>()) {
        if (!hub || hub->IsLocal() || hub->playerId.isEmpty() || !hub->photonView)
            continue;
        current.push_back(hub->Object());
        hubs.push_back(hub.get());
    }
    // With A and B known and B and C in the room, A is erased here, and C is added below to both
    // playersInGame and the arrivals. B appears in neither change, so its rows stay untouched.
    std::erase_if(playersInGame,
                  [&](const GameObject& player) { return std::ranges::find(current, player) == current.end(); });
    std::vector<PlayerManager*> arrived;
    // The two vectors are filled together, so index i means the same participant in both.
    for (size_t i = 0; i < current.size(); ++i) {
        if (std::ranges::find(playersInGame, current[i]) == playersInGame.end()) {
            playersInGame.push_back(current[i]);
            arrived.push_back(hubs[i]);
        }
    }

    UpdateUserList(arrived);
    if (listContent)
        UpdatePlayerList(arrived);
    if (adminPanelListContent)
        UpdateAdminList(arrived);
    Log::Info("listUpToDate");
}

void PlayerListScript::AddLocalAdminRow()
{
    // Set before the checks, so the row is attempted once, even when there is no admin list or the
    // copy fails.
    localPlayerAddedToAdmin = true;
    if (!adminPanelListContent)
        return;
    const GameObject row = Instantiate(adminRowTemplate, adminPanelListContent);
    const Ref<AdminPanelListElement> element = row ? row.Get<AdminPanelListElement>() : nullptr;
    if (!element)
        return;
    // The local player is passed both as the row's participant and as the local user.
    element->Fill(localPlayerManager.get(), localPlayerManager.get());
    adminPanelListElement.push_back(element);
    // Remembered so that UpdateAdminList can keep this row ahead of the sorted names.
    localPlayer = element;
}

void PlayerListScript::UpdateUserList(const std::vector<PlayerManager*>& arrived)
{
    DropGone(userListElement, playersInGame);
    for (PlayerManager* hub : arrived) {
        const GameObject row = Instantiate(userRowTemplate, userListContent);
        const Ref<UserListElement> element = row ? row.Get<UserListElement>() : nullptr;
        if (!element)
            continue;
        row.SetName(hub->playerId + "(UserList)");
        element->playerId = hub->playerId;
        element->thisPlayerManager = hub;
        element->localPlayerManager = localPlayerManager.get();
        element->playerNameText.SetText(hub->playerName);
        userListElement.push_back(element);
    }
    // Tested after both the removals and the additions, so it reflects the finished list.
    if (noOneUserListPlayer)
        noOneUserListPlayer.SetActive(userListElement.empty());
    OrderByName(userListElement);
}

void PlayerListScript::UpdatePlayerList(const std::vector<PlayerManager*>& arrived)
{
    // This list is not sorted by name: a sort would undo the place that a raised hand gives a row.
    DropGone(playerListElement, playersInGame);
    for (PlayerManager* hub : arrived) {
        const GameObject row = Instantiate(playerRowTemplate, listContent);
        const Ref<playerListElementScript> element = row ? row.Get<playerListElementScript>() : nullptr;
        if (!element)
            continue;
        element->Fill(hub);
        playerListElement.push_back(element);
    }
}

void PlayerListScript::UpdateAdminList(const std::vector<PlayerManager*>& arrived)
{
    // playersInGame holds remote participants only. Without the local object in this copy,
    // DropGone would destroy the user's own row on the next rebuild.
    std::vector<GameObject> kept = playersInGame;
    kept.push_back(localPlayerManager->Object());
    DropGone(adminPanelListElement, kept);
    for (PlayerManager* hub : arrived) {
        const GameObject row = Instantiate(adminRowTemplate, adminPanelListContent);
        const Ref<AdminPanelListElement> element = row ? row.Get<AdminPanelListElement>() : nullptr;
        if (!element)
            continue;
        element->Fill(hub, localPlayerManager.get());
        adminPanelListElement.push_back(element);
    }
    // The user's own row counts too: alone the size is 1 and the hint shows, and one other
    // participant makes it 2 and hides it.
    if (noOneAdminPanelPlayer)
        noOneAdminPanelPlayer.SetActive(adminPanelListElement.size() <= 1);
    OrderByName(adminPanelListElement, localPlayer);
}
