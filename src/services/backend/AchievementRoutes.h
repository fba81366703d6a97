#pragma once

class HttpService;
class Store;

/// The achievement progress of each account, on the portal: GET /portal/achievement/retrieveAchievements, POST
/// /portal/achievement/updateAchievement and /portal/achievement/updateAchievements, all for signed-in accounts.
namespace AchievementRoutes {

void Register(HttpService& http, Store& store);

} // namespace AchievementRoutes
