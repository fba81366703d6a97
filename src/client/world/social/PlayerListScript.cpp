#include "client/world/social/PlayerListScript.h"

#include "client/world/player/PlayerManager.h"
#include "client/world/social/UserListElement.h"
#include "engine/scene/Scenes.h"

#include <QQuickItem>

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
    std::vector<std::pair<QString, QQuickItem*>> kept;
    for (const GameObject& row : content.Children()) {
        const Ref<UserListElement> element = row.Get<UserListElement>();
        if (!element)
            continue;
        if (!present.contains(element->playerId))
            row.Destroy();
        else
            kept.emplace_back(element->playerNameText.Text(), &Widget(row).Item());
    }
    std::ranges::stable_sort(kept, {}, &std::pair<QString, QQuickItem*>::first);
    for (size_t i = 1; i < kept.size(); ++i)
        kept[i].second->stackAfter(kept[i - 1].second);
    if (noOneUserListPlayer)
        noOneUserListPlayer.SetActive(kept.empty());
    Log::Info("listUpToDate");
}
