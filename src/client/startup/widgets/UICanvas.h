#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// Names the regions of the in-world interface.
class UICanvas : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_OBJECT(Widget, lowerLeft)
    SCENE_OPTIONAL_OBJECT(Widget, faceCam_Render)
    SCENE_OPTIONAL_OBJECT(Widget, quickActions)
    SCENE_OPTIONAL_OBJECT(Widget, minimap)
    SCENE_OPTIONAL_OBJECT(Widget, presentation_List)
    SCENE_OPTIONAL_OBJECT(Widget, presentation_Render)
    SCENE_OPTIONAL_OBJECT(Widget, menuBar)
    SCENE_OPTIONAL_OBJECT(Widget, panel_GPT)
};
