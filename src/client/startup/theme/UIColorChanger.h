#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// Gives the widget it sits on the world's colours, as they are when the widget is first shown.
class UIColorChanger : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum UI_TYPE { BUTTON, IMAGE, INPUT_FIELD, TOGGLE, VR_HIGHLIGHTIMAGE };
    Q_ENUM(UI_TYPE)

    SCENE_VALUE(UI_TYPE, type, BUTTON)

private:
    void OnCreate() override;
};

/// Makes a name glow in the world's highlight colour.
class NameTextColorChanger : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, text)

    void OnStart() override;
};
