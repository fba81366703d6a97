/*
 * Builds the location buttons once at start and decides what a click on one does. OnStart reads
 * the list of the current interface language and gives each button a tooltip and a click handler
 * that calls Travel with its room id. Travel depends on the session state in PlayerInfoClass: a
 * visitor in a dynamic room is either held there or sent to the main foyer, and anyone else goes
 * to the chosen area.
 */
#include "client/world/locations/UILocationButtonController.h"

#include "client/startup/config/ConfigObject.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/gates/GateTraveller.h"
#include "client/world/locations/ProjectObject.h"
#include "client/world/player/PlayerManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

void UILocationButtonController::OnStart()
{
    const ProjectObject& project = LanguageSelectorObject::Shared().AppLanguageType() == AppLanguageTypes::TR
                                       ? ProjectObject::Turkish()
                                       : ProjectObject::English();
    // The path names set the number of passes. A shorter parallel list yields empty strings
    // through value(), so a location without an id is skipped and nothing reads past an end.
    for (qsizetype i = 0; i < project.scenePathNames.size(); ++i) {
        const QString roomID = project.scenesRoomID.value(i);
        if (roomID.isEmpty() || roomID == PlayerInfoClass::roomID)
            continue;
        const GameObject button = Instantiate(buttonTemplate, panelZoneButtonsParent);
        if (!button)
            continue;
        const QString name = project.sceneNames.value(i);
        const QString description = project.sceneDescriptions.value(i);
        button.SetName("Location_" + roomID);
        Button(button).SetText(name);
        if (const Ref<UI_AreaTooltip> tip = button.Get<UI_AreaTooltip>()) {
            tip->SetAreaDescription(description.trimmed().isEmpty() ? name : description);
            tip->SetTooltip(areaDescriptionObject, tooltipText);
        }
        // The id is captured by value because the loop variable is gone by the time of a click.
        Button(button).OnClick(this, [this, roomID] { Travel(roomID); });
        buttons.push_back(button);
    }
}

void UILocationButtonController::Travel(const QString& roomID)
{
    const GameObject player = GameObject::FindWithTag("localPlayer");
    const Ref<GateTraveller> traveller = player ? player.Get<GateTraveller>() : Ref<GateTraveller>();
    if (PlayerInfoClass::isDynamicRoomSystemActivated) {
        if (PlayerInfoClass::isGuestMode) {
            Log::Info("<color=orange>Guest cannot leave</color>");
            ShowExitWarning();
            return;
        }
        PlayerInfoClass::isGuestMode = false;
        // The dynamic room is forgotten both in the session and in the configuration before the
        // foyer is joined. The clicked area plays no part in this branch.
        PlayerInfoClass::isDynamicRoomSystemActivated = false;
        PlayerInfoClass::dynamicRoomName = "";
        ConfigObject::Shared().ForgetDynamicRoom();
        if (traveller)
            traveller->JoinMainFoyerWithControl();
        return;
    }
    if (traveller)
        traveller->TravelWithinLimit(roomID, [] {
            // The hub is looked up when the callback runs, since the local player may have gone by
            // then.
            if (PlayerManager* hub = PlayerManager::Local())
                hub->ShowRoomIsFull();
        });
    else
        Log::Warning("No local player to travel to area " + roomID);
}

void UILocationButtonController::ShowExitWarning()
{
    if (guestWarningPanel)
        guestWarningPanel.SetActive(true);
}

// The buttons share one tooltip object, so its text is written anew on each entry.
void UI_AreaTooltip::OnPointerEnter(const PointerEvent&)
{
    if (!tooltip)
        return;
    tooltip.SetActive(true);
    if (tooltipText)
        tooltipText.SetText(areaDesc);
}

void UI_AreaTooltip::OnPointerExit(const PointerEvent&)
{
    if (tooltip)
        tooltip.SetActive(false);
}
