/*
 * Offers scene and template calls as free functions that forward to the current SceneLoader.
 * Loading a scene only resolves the name and leaves a request for later, while Instantiate builds
 * its copy during the call.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

void Scenes::Load(const QString& name)
{
    // The first match wins. The name passed on is the one asked for, so "Lobby" becomes the active
    // name even when LobbyScene is the file.
    for (const QString& candidate : {name + "Scene", name}) {
        if (const QUrl file = SceneLoader::Current().Locate(candidate); !file.isEmpty())
            return LoadFile(file, name);
    }
    Log::Error("There is no scene named " + name);
}

void Scenes::LoadFile(const QUrl& file, const QString& name, std::function<void(bool)> done)
{
    // This overwrites a request still waiting, whose `done` is then never called.
    SceneLoader::Current().request = {file, name, std::move(done)};
}

void Scenes::SetStartScene(const QString& name)
{
    SceneLoader::Current().startScene = name;
}

QString Scenes::StartScene()
{
    return SceneLoader::Current().startScene;
}

void Scenes::LoadStart()
{
    Load(StartScene());
}

QString Scenes::ActiveName()
{
    return SceneLoader::Current().activeName;
}

GameObject Scenes::Root()
{
    return SceneLoader::Current().root;
}

GameObject Instantiate(const QString& name, const Placement& placement)
{
    return SceneLoader::Current().Instantiate(name, placement);
}

GameObject Instantiate(const QString& name, GameObject parent)
{
    return Instantiate(name, Placement{parent});
}
