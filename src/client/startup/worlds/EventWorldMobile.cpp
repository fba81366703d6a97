/*
 * A tap stores the event world as the choice and reloads the start scene; hovering tints the label
 * and the picture together.
 */
#include "client/startup/worlds/EventWorldMobile.h"

#include "client/startup/theme/UIColorObject.h"
#include "client/startup/worlds/WorldChoice.h"

void EventWorldMobile::OnCreate()
{
    if (WorldChoice::Stored() == WorldChoice::kEventWorld)
        Object().SetActive(false);
    // The shared theme's outline colour replaces whatever hover colour the scene set.
    col_Hover = UIColorObject::Shared().color.outlineColor;
}

void EventWorldMobile::OnPointerClick()
{
    WorldChoice::ChooseAndRestart(WorldChoice::kEventWorld);
}

void EventWorldMobile::OnPointerEnter()
{
    Tint(col_Hover);
}

void EventWorldMobile::OnPointerExit()
{
    Tint(col_Default);
}

void EventWorldMobile::Tint(const QColor& color)
{
    if (!interactionPermission)
        return;
    text_Button.SetColor(color);
    selectWorldImage.SetColor(color);
}
