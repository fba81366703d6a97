#pragma once

class HttpService;
class Store;

/// The platform's web backend as far as signing in needs it: tokens, the user record, the world's settings,
/// limits, version and scene list, bans and the public address echo. Every path is registered on `http`:
///
///   POST /auth/token, GET /auth/me, POST /portal/world/getWorldSettings,
///   POST /api/getWorldTotalLimit, /api/getSceneLimits, /api/getAppVersion, GET /api/getWorldsScenes,
///   GET /api/checkbannedips, POST /api/addbanip, /api/banplayer, GET /ip, and the achievement routes
namespace Backend {

void Register(HttpService& http, Store& store);

} // namespace Backend
