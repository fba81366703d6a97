#pragma once

#include "engine/scene/Component.h"

/// The phone's first-run greeting: straight into the public world, or first to the choice of a world.
class MobileGreetSceneController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void QorLiveButtonEvent();
    Q_INVOKABLE void JoinEventButtonEvent();
};
