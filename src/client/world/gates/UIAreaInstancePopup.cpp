/*
 * Wires the button's click to the traveller; `instanceID` is read at the click, so it may be set
 * after OnCreate.
 */
#include "client/world/gates/UIAreaInstancePopup.h"

#include "client/world/gates/GateTraveller.h"

void UIAreaInstancePopup::OnCreate()
{
    buttonComponent.OnClick(this, [this] {
        if (traveller)
            traveller->TravelWithinLimit(instanceID);
    });
}

void UIAreaInstancePopup::SetInstanceName(const QString& name)
{
    buttonComponent.SetText(name);
}
