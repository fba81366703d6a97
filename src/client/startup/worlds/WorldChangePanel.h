#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The start scene's line that names the world the user is about to enter, with the way to choose another.
class WorldChangePanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, currentWorldText)

public:
    Q_INVOKABLE void ChangeWorldButtonEvent();

private:
    void OnStart() override;
};
