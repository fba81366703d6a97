#pragma once

#include "engine/scene/Component.h"

/// Hides its object again some time after each time it is shown.
class ConfettiDisabler : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, seconds, 30.0f)

public:
    Q_INVOKABLE void CloseObject() { Object().SetActive(false); }

private:
    void OnEnable() override { CallLater(seconds, &ConfettiDisabler::CloseObject); }
};
