/*
 * Switches the dialog's object and its backdrop on and off together, keeps `visible` in step with
 * them, and starts with the dialog's object inactive.
 */
#include "client/content/whiteboard/ConfirmDialog.h"

void ConfirmDialog::OnCreate()
{
    if (!whiteAreaAnimator)
        whiteAreaAnimator = GameObject::Find("whiteArea", Inactive::Include);
    Object().SetActive(false);
}

void ConfirmDialog::Show()
{
    visible = true;
    if (whiteAreaAnimator)
        whiteAreaAnimator.SetActive(true);
    Object().SetActive(true);
}

void ConfirmDialog::Hide()
{
    visible = false;
    if (whiteAreaAnimator)
        whiteAreaAnimator.SetActive(false);
    Object().SetActive(false);
}
