/*
 * Builds object trees from QML files and swaps the active scene for a new one. The constructor
 * indexes the module files by name, and Build creates a tree whose components stay queued. Its
 * callers take a serial mark before building and wake what lies above the mark afterwards. A scene
 * request waits in a single slot until LoadRequested takes it.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Lifecycle.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>

SceneLoader::SceneLoader(QQmlEngine& qml) : qml(qml)
{
    for (QDirIterator it(":/qt/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QFileInfo file = it.nextFileInfo();
        // A file at :/qt/qml/Game/LobbyScene.qml is entered as LobbyScene. If two modules share a
        // base name, the one visited last replaces the other.
        files.insert(file.baseName(), QUrl("qrc" + file.filePath()));
    }
    root = GameObject::Create({}, GameObject::World());
}

GameObject SceneLoader::Build(QQmlComponent& source, const Placement& placement)
{
    // beginCreate leaves the object unfinished, which allows properties and parent to be set
    // first. The unique_ptr deletes it on the early return below.
    std::unique_ptr<QObject> created(source.isReady() ? source.beginCreate(source.engine()->rootContext()) : nullptr);
    if (created) {
        // Completion runs when this block ends, so the objects complete with their initial
        // properties and parent in place.
        const auto complete = qScopeGuard([&] { source.completeCreate(); });
        const GameObject object = created.get();
        // Otherwise the QML engine's garbage collector could claim the object.
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
        source.setInitialProperties(object, placement.properties);
        object.SetParent(placement.parent);
    }
    // Checked after the block because setting properties and completing can add errors of their
    // own.
    if (!created || source.isError()) {
        Log::Error(source.errorString().trimmed());
        return {};
    }
    // The world pose depends on the parent, so it comes after SetParent.
    if (placement.pose)
        GameObject(created.get()).SetWorldPose(*placement.pose);
    return created.release();
}

GameObject SceneLoader::Instantiate(const QString& name, const Placement& placement)
{
    const QUrl file = Locate(name.section('/', -1));
    if (file.isEmpty()) {
        Log::Error("There is no template named " + name);
        return {};
    }
    // Compiled templates are kept under the full name, so "Enemies/Slime" and "Slime" have an
    // entry each though both use Slime.qml.
    QQmlComponent*& source = templates[name];
    if (!source)
        source = new QQmlComponent(&qml, file, &qml);

    // Components queued earlier, for example by a scene still being built, are not above this mark
    // and keep waiting.
    const quint64 mark = Lifecycle::Current().NextSerial();
    const GameObject copy = Build(*source, placement);
    Lifecycle::Current().WakeQueued(mark);
    return copy;
}

void SceneLoader::LoadRequested()
{
    // The slot is emptied before loading, so a request made during the load or by `done` survives
    // for the next call.
    if (const std::optional<Request> next = std::exchange(request, std::nullopt)) {
        const bool loaded = Load(*next);
        if (next->done)
            Guarded(nullptr, [&] { next->done(loaded); });
    }
}

bool SceneLoader::Load(const Request& next)
{
    Lifecycle& lifecycle = Lifecycle::Current();
    const quint64 mark = lifecycle.NextSerial();
    QQmlComponent source(&qml, next.file);
    GameObject scene;
    Guarded(nullptr, [&] { scene = Build(source, {GameObject::World()}); });
    if (!scene)
        return false;

    // The old scene is kept until the new one has been built, then goes completely before any new
    // component wakes. Root and name are set before waking, so waking code already sees the new
    // scene.
    root.Destroy();
    lifecycle.DestroyDoomed();
    root = scene;
    activeName = next.name;
    Viewport::Current().ShowScene(scene);
    lifecycle.WakeQueued(mark);
    lifecycle.AnnounceSceneLoaded();
    return true;
}

void SceneLoader::UnloadEverything()
{
    // The viewport lets go of the scene before its objects are destroyed.
    Viewport::Current().ShowScene({});
    for (const GameObject& object : GameObject::World().Children())
        object.Destroy();
    Lifecycle::Current().DestroyDoomed();
}
