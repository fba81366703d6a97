#pragma once

#include "engine/scene/Component.h"

class ToolCollectionManager;

/// A toolbar button's look: the chosen button's icon turns white while the others keep their colours, a hovered one
/// shows fully opaque, and the rest show at `currentAlpha`.
class ToolHoverScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(ToolCollectionManager, toolCollectionManager)
    SCENE_VALUE(bool, willClickEventRaise, true)
    SCENE_STATE(bool, isSelected, false)
    /// The icon shows white: this is the chosen button of its toolbar.
    SCENE_STATE(bool, white, false)
    SCENE_STATE(bool, hovered, false)
    SCENE_STATE(float, currentAlpha, 1)
    /// The icon's alpha now.
    SCENE_STATE(float, iconAlpha, 1)

public:
    Q_INVOKABLE void OnPointerClick();
    Q_INVOKABLE void OnPointerEnter();
    Q_INVOKABLE void OnPointerExit();
    Q_INVOKABLE void SetCurrentAlpha(float alpha);
};

/// The buttons of one toolbar, of which one is chosen by name.
class ToolCollectionManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(Ref<ToolHoverScript>, toolList)
    SCENE_STATE(QString, selectedName)

public:
    Q_INVOKABLE void switchBackgroundToWhite(const QString& name);
    bool Holds(const ToolHoverScript* button) const;
};
