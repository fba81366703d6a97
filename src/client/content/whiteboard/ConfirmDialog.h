#pragma once

#include "engine/scene/Component.h"

/// A yes-or-no dialog over a dimmed backdrop, such as the trash's.
class ConfirmDialog : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_OBJECT(GameObject, whiteAreaAnimator)
    SCENE_STATE(bool, visible, false)

public:
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();

protected:
    void OnCreate() override;
};
