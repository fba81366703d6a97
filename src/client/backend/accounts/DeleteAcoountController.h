#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class APIManager;
Q_MOC_INCLUDE("client/backend/APIManager.h")

/// The account-deletion form: the signed-in address, fixed, and the password that confirms the deletion.
class DeleteAcoountController : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(APIManager, apiManager)
    SCENE_OBJECT(InputField, emailField)
    SCENE_OBJECT(InputField, passwordField)

public:
    Q_INVOKABLE void DeleteAccountButtonEvent();
    /// Back to the start scene, signed in as before.
    Q_INVOKABLE void Cancel();

private:
    void OnStart() override;
};
