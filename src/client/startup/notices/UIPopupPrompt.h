#pragma once

#include "engine/scene/Component.h"

/// Lets a control open a popup from a template.
class UIPopupPrompt : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, popupPrefabName)
    /// Empty keeps the template's own text.
    SCENE_VALUE(QString, popupText)
    SCENE_OBJECT(GameObject, parentCanvas)

public:
    /// A popup without buttons closes by itself.
    Q_INVOKABLE void OpenPopup(bool buttonsEnabled);
};
