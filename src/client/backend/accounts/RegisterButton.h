#pragma once

#include "engine/scene/Component.h"

class APIManager;
Q_MOC_INCLUDE("client/backend/APIManager.h")

/// The start scene's way into the registration form, offered in the test and the live environment.
class RegisterButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(APIManager, apiManager)

public:
    Q_INVOKABLE void OnPointerDown();
};
