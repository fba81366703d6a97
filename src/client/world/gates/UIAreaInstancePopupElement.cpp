/*
 * Closes the area choice, releasing the traveller's gates before the popup is destroyed.
 */
#include "client/world/gates/UIAreaInstancePopupElement.h"

#include "client/world/gates/GateTraveller.h"

void UIAreaInstancePopupElement::DestroyPopup()
{
    if (traveller)
        traveller->instancePopupOn = false;
    Object().Destroy();
}
