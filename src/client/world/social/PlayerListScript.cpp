#include "client/world/social/PlayerListScript.h"

#include "client/world/player/PlayerManager.h"
#include "client/world/social/UserListElement.h"
#include "engine/scene/Scenes.h"

void PlayerListScript::OnStart()
{
    if (!playerManager->IsLocal())
        Remove();
}

void PlayerListScript::OnFrame()
{
    untilRefresh -= Time::Delta();
    if (untilRefresh > 0)
        return;
    untilRefresh = kRefreshSeconds;
    Refresh();
}

void PlayerListScript::OnPlayerEnteredRoom(const RoomPlayer&)
{
    untilRefresh = std::min(untilRefresh, kAfterChangeSeconds);
}

void PlayerListScript::OnPlayerLeftRoom(const RoomPlayer&)
{
    untilRefresh = std::min(untilRefresh, kAfterChangeSeconds);
}

void PlayerListScript::Refresh()
{
    playersInGame.clear();
    QStringList present;
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>()) {
        if (!hub || hub->IsLocal() || hub->playerId.isEmpty())
            continue;
        playersInGame.push_back(hub->Object());
        present << hub->playerId;
        if (content.FindChild(hub->playerId + "(UserList)"))
            continue;
        const GameObject row = Instantiate(rowTemplate, content);
        const Ref<UserListElement> element = row ? row.Get<UserListElement>() : nullptr;
        if (!element)
            continue;
        row.SetName(hub->playerId + "(UserList)");
        element->playerId = hub->playerId;
        element->thisPlayerManager = hub.get();
        element->localPlayerManager = playerManager.get();
        element->playerNameText.SetText(hub->playerName);
    }
    for (const GameObject& row : content.Children())
        if (row.Get<UserListElement>() && !present.contains(row.Get<UserListElement>()->playerId))
            row.Destroy();
}
