#pragma once

#include "engine/scene/Component.h"

class LoadAvatar;

/// Stands a crowd of randomly dressed avatars on steps in front of its object, for looking the art over.
class AvatarGallery : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LoadAvatar, builder)
    SCENE_VALUE(int, count, 20)
    SCENE_VALUE(int, columns, 5)
    SCENE_VALUE(int, seed, 7)
    SCENE_VALUE(float, spacing, 1.0f)
    SCENE_VALUE(float, rowDepth, 1.1f)
    /// Each row stands this much higher than the one in front, as on steps.
    SCENE_VALUE(float, rowRise, 0.42f)

private:
    void OnStart() override;
};
