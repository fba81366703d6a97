#pragma once

#include "engine/core/EnginePart.h"
#include "engine/scene/Scenes.h"

#include <QHash>

class QQmlComponent;
class QQmlEngine;

/// Finds and compiles the QML of scenes and templates, and swaps scenes at the end of a frame.
class SceneLoader : public EnginePart<SceneLoader> {
public:
    struct Request {
        QUrl file;
        QString name;
        std::function<void(bool)> done;
    };

    explicit SceneLoader(QQmlEngine& qml);

    /// The module file with this base name; empty when there is none.
    QUrl Locate(const QString& name) const { return files.value(name); }

    GameObject Instantiate(const QString& name, const Placement& placement);
    void LoadRequested();
    void UnloadEverything();

    std::optional<Request> request;
    QString startScene;
    QString activeName;
    GameObject root;

private:
    /// Builds the file's objects without waking them; null after a logged error.
    static GameObject Build(QQmlComponent& source, const Placement& placement);
    bool Load(const Request& next);

    QQmlEngine& qml;
    QHash<QString, QUrl> files;
    QHash<QString, QQmlComponent*> templates;
};
