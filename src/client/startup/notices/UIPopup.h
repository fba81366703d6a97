#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// Sits at the root of every popup template.
class UIPopup : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, text)

public:
    void ChangeText(const QString& textString);

    /// Destroys the popup after `timeLimit` seconds.
    void AutoDisable(float timeLimit);

private:
    Routine c_AutoDisable(float timeLimit);
};
