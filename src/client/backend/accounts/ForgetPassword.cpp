#include "client/backend/accounts/ForgetPassword.h"

#include "client/backend/APIManager.h"
#include "client/startup/theme/UIColorObject.h"

void ForgetPassword::OnStart()
{
    if (colorObject)
        col_Hover = UIColorObject::Shared().color.outlineColor;
    Paint(col_Default);
}

void ForgetPassword::OnPointerClick()
{
    if (!interactionPermission)
        return;
    InputField field = text_Email ? text_Email : textEmailVR;
    if (!field)
        return;
    const QString email = field.Text();
    if (email.trimmed().isEmpty())
        apiManager->EmptyMail();
    else
        apiManager->StartRoutine(apiManager->sendMail(email));
    interactionPermission = false;
}

void ForgetPassword::VRClicked()
{
    OnPointerClick();
}

void ForgetPassword::OnPointerEnter()
{
    if (interactionPermission)
        Paint(col_Hover);
}

void ForgetPassword::OnPointerExit()
{
    if (interactionPermission)
        Paint(col_Default);
}

void ForgetPassword::Paint(const QColor& color)
{
    if (text_Button)
        text_Button.SetColor(color);
}
