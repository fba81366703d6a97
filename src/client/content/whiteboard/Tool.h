#pragma once

#include "engine/scene/Component.h"

#include <QColor>

class ToolManager;
Q_MOC_INCLUDE("client/content/whiteboard/ToolManager.h")

/// One colour or stamp picture of a tool: a button of the board's content grid.
class ToolContent : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The two ends of the content's colour; the start is called its colour.
    SCENE_VALUE(QColor, startColor, Qt::black)
    SCENE_VALUE(QColor, endColor, Qt::black)
    /// The stamp picture, by name of `StampShapes`.
    SCENE_VALUE(QString, sprite)
    SCENE_VALUE(bool, applyColor, true)
    SCENE_VALUE(float, duration, 0.1f)
    SCENE_STATE(bool, isSelected, false)

public:
    QColor Color() const { return startColor; }
};

/// One thickness button.
class ThicknessSize : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, value, 0.1f)
    /// Chosen thickness buttons show at half strength.
    SCENE_STATE(bool, isSelected, false)
};

/// A tool button of the board: what the tool does, how its strokes look, and its colours or stamps.
class Tool : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ToolFeature { Line = 0, Fill = 1, Stamp = 2, Hand = 3 };
    Q_ENUM(ToolFeature)

private:
    SCENE_VALUE(ToolFeature, feature, ToolFeature::Line)
    SCENE_VALUE(bool, useAsCursor, false)
    SCENE_VALUE(bool, useAsToolContent, false)
    SCENE_VALUE(bool, createPaintLines, false)
    SCENE_VALUE(bool, roundedEdges, true)
    SCENE_VALUE(bool, repeatedTexture, false)
    SCENE_VALUE(bool, enableContentsShadow, true)
    /// The tool's ink: how opaque a stroke is over what lies below (a highlighter lets the board show through).
    SCENE_VALUE(float, drawMaterial, 1)
    SCENE_VALUE(float, lineThicknessFactor, 1)
    SCENE_VALUE(float, contentRotation, 135)
    SCENE_VALUE(float, cursorRotation, 50)
    /// The sound of a stamp or a fill, a file of the program's sound folder.
    SCENE_VALUE(QString, audioClip)
    SCENE_LIST(Ref<ToolContent>, contents)
    /// Where the content buttons lie, when the list is left empty: every `ToolContent` below it, in order.
    SCENE_OPTIONAL_OBJECT(GameObject, contentGroup)
    /// The tool's own content, when `useAsToolContent` is set.
    SCENE_OPTIONAL_REF(ToolContent, ownContent)

public:
    /// The index of the chosen content, shared by every tool.
    static inline int selectedContentIndex = 0;

    Ref<ToolManager> toolManager;
    /// The stroke-shape setting of this tool; 0 without a `ToolManager`.
    int Settings() const;
    void CollectContents();

protected:
    void OnCreate() override;
};
