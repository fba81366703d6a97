/*
 * Keeps the looks of toolbar buttons in step. A click hands the button's object name to its
 * collection, which turns the buttons of that name white and the others back, while hovering only
 * lifts the icon's alpha.
 */
#include "client/content/whiteboard/ToolHoverScript.h"

void ToolHoverScript::OnPointerClick()
{
    isSelected = true;
    // A button outside the collection's list cannot change the toolbar's choice.
    if (toolCollectionManager && toolCollectionManager->Holds(this))
        toolCollectionManager->switchBackgroundToWhite(Object().Name());
}

void ToolHoverScript::OnPointerEnter()
{
    hovered = true;
    iconAlpha = 1;
}

void ToolHoverScript::OnPointerExit()
{
    hovered = false;
    // The chosen button stays opaque when the pointer leaves; another falls back to its resting
    // alpha, such as 0.4.
    const bool chosen = toolCollectionManager && toolCollectionManager->selectedName == Object().Name();
    iconAlpha = chosen ? 1.0f : float(currentAlpha);
}

void ToolHoverScript::SetCurrentAlpha(float alpha)
{
    currentAlpha = alpha;
    // A hovered icon stays opaque and takes the new alpha on exit.
    if (!hovered)
        iconAlpha = alpha;
}

void ToolCollectionManager::switchBackgroundToWhite(const QString& name)
{
    selectedName = name;
    for (const Ref<ToolHoverScript>& button : toolList)
        if (button)
            button->white = button->Object().Name() == name;
}

bool ToolCollectionManager::Holds(const ToolHoverScript* button) const
{
    for (const Ref<ToolHoverScript>& listed : toolList)
        if (listed.get() == button)
            return true;
    return false;
}
