#pragma once

#include <QString>

class HttpService;

/// The companion: per world, the dressing of each scene's named objects (pictures, videos, colours, visibility and
/// links) and the world's three interface colours, as an organiser writes them into `companion.json` in the data
/// folder. The file is read on every request, so an edit shows at the next change check of a running client; a
/// fresh data folder gets the sample event's dressing. Every path is registered on `http`:
///
///   POST /companion/world/loadSceneData      worldName, sceneName: the scene's areas, by object name
///   POST /companion/world/checkUpdates       worldName, sceneName, lastCheckUpdateValue: "<counter>#"
///   POST /companion/world/getUIColorSettings worldName: {"message": {"Color", "outlineColor", "highlightColor"}}
///   GET  /companion/media/<name>             the sample event's banners, drawn here
///
/// Links in the file may begin with "${media}/", which stands for this service's own media address.
namespace Companion {

inline constexpr const char* kFile = "companion.json";

/// Seeds `folder`'s companion file when there is none, and serves it. `mediaBase` is the address under which the
/// banners are reached, ending in "/"; it is known only once the server listens, so it is read per request.
void Register(HttpService& http, const QString& folder, const QString* mediaBase);

} // namespace Companion
