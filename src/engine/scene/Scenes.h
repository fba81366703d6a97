#pragma once

#include "engine/scene/GameObject.h"

#include <QUrl>

#include <functional>
#include <optional>

/// Scenes by name. The scene "Lobby" is the file LobbyScene.qml (or Lobby.qml) in any of the program's QML modules,
/// with a `Scene` at its root. A load takes effect at the end of the frame, and the last request of a frame wins.
/// If the file cannot be loaded, the error is logged with its line and the current scene stays.
namespace Scenes {

void Load(const QString& name);

/// Loads a scene from outside the program's modules; `done` learns whether it loaded.
void LoadFile(const QUrl& file, const QString& name, std::function<void(bool loaded)> done = {});

/// The scene that the program begins in and returns to.
void SetStartScene(const QString& name);
QString StartScene();
void LoadStart();

QString ActiveName();

/// The root object of the active scene.
GameObject Root();

} // namespace Scenes

struct Placement {
    /// Null means the root of the scene. An interface item needs an item or a `ScreenCanvas` here.
    GameObject parent;
    /// Where a 3D node stands in the world; without one it keeps the template's local placement.
    std::optional<Pose> pose;
    /// Initial values for properties of the template's root.
    QVariantMap properties;
};

/// Makes a copy of the template `name`: the QML file of that name (after any "/") in one of the program's modules.
/// Its components wake before this returns and start before their first frame. A template that is missing or does
/// not load is logged and gives null.
GameObject Instantiate(const QString& name, const Placement& placement);
GameObject Instantiate(const QString& name, GameObject parent = {});
