#include "client/backend/APIManager.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "net/http/Http.h"

namespace {

bool IsTrue(const Json& record, const char* key)
{
    return TextOf(record, key) == "true";
}

/// Offered in the location menu; the initial scene always is.
bool IsListed(const Json& record)
{
    return IsTrue(record, "isInLocations") || IsTrue(record, "isInitialScene");
}

} // namespace

Routine APIManager::GetScenesFromPortal()
{
    const Reply reply = co_await Http::Get(baseURL + "getWorldsScenes", Bearer(PlayerInfoClass::token));
    const Json scenes = reply.Failed() ? Json() : ParseJson(reply.body);
    if (reply.Failed() || !scenes.is_array()) {
        LogFailure(reply);
        // The user record is not asked for, so the login can be tried again.
        if (loginButton)
            loginButton.SetInteractable(true);
        co_return;
    }
    Log::Info("Success");

    if (loginMethod == "KVO")
        StartRoutine(LoginKVO());
    else if (loginMethod == "NORMAL")
        StartRoutine(Login());
    else if (loginMethod == "DYNAMICROOMGUEST")
        StartRoutine(LoginWithGuest());

    auto& records = PlayerInfoClass::scenesDataArray.emplace();
    std::vector<const Json*> inOrder;
    for (const Json& scene : scenes) {
        const QString id = TextOf(scene, "sceneUniqueID");
        if (!scene.is_object() || records.contains(id))
            continue;
        records[id] = scene;
        inOrder.push_back(&scene);
    }

    for (ProjectObject* locations : {projectObjectTR, ProjectObjectEN})
        *locations = {};
    QString initialID;
    QString initialName;
    for (const Json* scene : inOrder) {
        const Json& record = *scene;
        if (IsTrue(record, "isInitialScene")) {
            initialID = TextOf(record, "sceneUniqueID");
            initialName = TextOf(record, "sceneCompanionName");
        }
        if (IsListed(record)) {
            for (ProjectObject* locations : {projectObjectTR, ProjectObjectEN}) {
                const bool english = locations == ProjectObjectEN;
                locations->scenePathNames.append(TextOf(record, "sceneIndex"));
                locations->scenesRoomID.append(TextOf(record, "sceneUniqueID"));
                locations->sceneNames.append(TextOf(record, english ? "pseudoSceneNameENG" : "pseudoSceneName"));
                locations->sceneDescriptions.append(
                    TextOf(record, english ? "sceneDescriptionENG" : "sceneDescription"));
            }
        }
        if (record.contains("isMainFoyer") && IsTrue(record, "isMainFoyer")) {
            PlayerInfoClass::mainFoyerRoomID = TextOf(record, "sceneUniqueID");
            PlayerInfoClass::mainFoyerSceneName = TextOf(record, "sceneCompanionName");
        }
    }

    if (!PlayerInfoClass::isDynamicRoomSystemActivated) {
        PlayerInfoClass::initalSceneRoomID = PlayerInfoClass::roomID = initialID;
        PlayerInfoClass::initalSceneSceneName = PlayerInfoClass::sceneName = initialName;
        co_return;
    }
    PlayerInfoClass::initalSceneRoomID = isBot ? "0eoj0u2k" : initialID;
    PlayerInfoClass::initalSceneSceneName = isBot ? "ConferenceBig" : initialName;
    PlayerInfoClass::roomID = "DynamicRoom#" + PlayerInfoClass::dynamicRoomName;
    PlayerInfoClass::sceneName = PlayerInfoClass::dynamicRoomSceneType == 0 ? "WorkShopA" : "Dome";
}
