#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QColor>

class APIManager;
Q_MOC_INCLUDE("client/backend/APIManager.h")

/// The login form's forgotten-password link. A click sends the reset mail to the typed address (or warns that
/// there is none) and blocks the link; only a failed mail opens it again, so a sent mail is not sent twice by
/// an impatient second click. While blocked the link neither acts nor changes colour on hover.
class ForgetPassword : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Hover in the world's outline colour instead of `col_Hover`.
    SCENE_VALUE(bool, colorObject, true)
    SCENE_OPTIONAL_OBJECT(InputField, text_Email)
    SCENE_OPTIONAL_OBJECT(InputField, textEmailVR)
    /// The link's label.
    SCENE_OBJECT(Label, text_Button)
    SCENE_REF(APIManager, apiManager)
    SCENE_VALUE(QColor, col_Default, QColor(Qt::white))
    SCENE_VALUE(QColor, col_Hover, QColor(Qt::white))

public:
    bool interactionPermission = true;

    Q_INVOKABLE void OnPointerClick();
    Q_INVOKABLE void VRClicked();
    Q_INVOKABLE void OnPointerEnter();
    Q_INVOKABLE void OnPointerExit();
    Q_INVOKABLE void OnPointerEnterVR() { OnPointerEnter(); }
    Q_INVOKABLE void OnPointerExitVR() { OnPointerExit(); }
    void Paint(const QColor& color);

private:
    void OnStart() override;
};
