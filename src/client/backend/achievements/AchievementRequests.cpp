#include "client/backend/APIManager.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/achievements/Achievement.h"
#include "client/world/player/PlayerManager.h"
#include "net/http/Http.h"
#include "net/rooms/NetworkView.h"

namespace {

/// The backend's answer for a user with no stored achievements, quotation marks included.
const QString kNotFound = "\"achievements-not-found\"";

} // namespace

QObject* APIManager::PlayerManagerObject() const
{
    return playerManager.get();
}

void APIManager::SetPlayerManager(QObject* object)
{
    playerManager = qobject_cast<PlayerManager*>(object);
}

void APIManager::UploadAchievements()
{
    const NetworkView* view = playerManager ? playerManager->View() : nullptr;
    if (!view || !view->IsMine())
        return;
    AddBackendAdresses();
    if (!PlayerInfoClass::achievements || PlayerInfoClass::achievementsAccount != PlayerInfoClass::id)
        return;
    StartRoutine(UpdateAchievements(Serialise(PlayerInfoClass::achievements->Entries())));
}

Routine APIManager::RetrieveAchievements(EntriesAction action)
{
    const Reply reply =
        co_await Http::Get(portalURL + "achievement/retrieveAchievements", Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        co_return;
    }
    Log::Info("Achievements Retrieved Successfully");
    if (reply.Text() == kNotFound) {
        action(Json::array());
        co_return;
    }
    const Json entries = ParseJson(reply.Text());
    if (!entries.is_array())
        co_return;
    action(entries);
}

Routine APIManager::UpdateAchievement(QString achvID, QString progress, QString lockState)
{
    const Reply reply =
        co_await Http::PostForm(portalURL + "achievement/updateAchievement",
                                {{"achievementID", achvID}, {"progress", progress}, {"unLockState", lockState}},
                                Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        Log::Warning("Achievement Could Not Updated");
        co_return;
    }
    const QString body = reply.Text();
    Log::Info(body == "ok" || body == "\"ok\"" ? "Achievement Updated" : "Achievement Could Not Updated");
}

Routine APIManager::UpdateAchievements(QString achievementEntries)
{
    const Reply reply =
        co_await Http::PostForm(portalURL + "achievement/updateAchievements",
                                {{"achievementEntries", achievementEntries}}, Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        co_return;
    }
    Log::Info("Achievements Updated");
}
