#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The word of welcome that a world scene shows while the visitor's avatar is made. It sits on the scene's greeter
/// canvas, "SceneGreeterCanvas", which the local player's hub hides again shortly after it starts.
class SceneGreeter : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, soonReadyText)

public:
    static constexpr float kGreetSeconds = 0.5f;

private:
    void OnStart() override;
};
