#pragma once

#include "engine/scene/Component.h"

/// The stroke-shape setting of a tool, which its line strokes carry on the wire.
class ToolManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Shape { FreeStroke = 0, Vertical = 1, Horizontal = 2, FreeWithoutCaps = 3 };
    Q_ENUM(Shape)

    SCENE_STATE(int, toolId, 0)

public:
    Q_INVOKABLE int getToolId() const { return toolId; }
    Q_INVOKABLE void setToolId(int id) { toolId = id; }
};
