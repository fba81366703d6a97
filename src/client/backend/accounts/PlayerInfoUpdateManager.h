#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class APIManager;
Q_MOC_INCLUDE("client/backend/APIManager.h")

/// The profile scene: shows the signed-in user's names, sends the changed ones to the backend (a guest of a
/// dynamic room, who has no account, keeps them for this session only) and returns to the start scene signed in.
class PlayerInfoUpdateManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(APIManager, apiManager)
    SCENE_OBJECT(InputField, firstNameField)
    SCENE_OBJECT(InputField, lastNameField)
    SCENE_OBJECT(InputField, companyNameField)
    /// Disabled while the update is sent, and after it succeeded.
    SCENE_OBJECT(Button, updateButton)

public:
    /// The "message" of the last reply.
    QString messageObj;

    Q_INVOKABLE void GetUserInfo();
    Q_INVOKABLE void UpdateUserInfo();
    Q_INVOKABLE void Switch();
    Q_INVOKABLE void Cancel();

private:
    void OnStart() override { GetUserInfo(); }
    Routine Update(QString firstName, QString lastName, QString companyName);
    void Apply(const QString& firstName, const QString& lastName, const QString& companyName);
};
