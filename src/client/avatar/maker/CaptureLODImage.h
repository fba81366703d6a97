#pragma once

#include "engine/scene/Component.h"

#include <QSize>

class APIManager;
class AvatarCustomizationUIManager;
Q_MOC_INCLUDE("client/avatar/maker/AvatarCustomizationUIManager.h")

/// Takes the snapshot of the finished avatar that stands in for it far away, and hands it with the saved description
/// to the backend. The picture frames the avatar as its billboard does, from the front, on a transparent ground.
class CaptureLODImage : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whose avatar is taken.
    SCENE_REF(AvatarCustomizationUIManager, maker)
    /// The picture's size in pixels; about the billboard's shape.
    SCENE_VALUE(QSize, targetSize, QSize(216, 512))

public:
    /// The scene's backend client, found when it is first needed.
    Ref<APIManager> apiManager;
    /// The avatar on show as a PNG; empty when there is none.
    QByteArray Snapshot() const;
    /// Takes the snapshot and starts the save with it.
    Q_INVOKABLE void Capture();
};
