/*
 * Sets a popup's text and can remove it later through a routine, so `AutoDisable` returns at once.
 */
#include "client/startup/notices/UIPopup.h"

void UIPopup::ChangeText(const QString& textString)
{
    text.SetText(textString);
}

void UIPopup::AutoDisable(float timeLimit)
{
    StartRoutine(c_AutoDisable(timeLimit));
}

Routine UIPopup::c_AutoDisable(float timeLimit)
{
    co_await Seconds(timeLimit);
    Object().Destroy();
}
