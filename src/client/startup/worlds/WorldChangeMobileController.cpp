/*
 * Shows the stored world name, or the default, and passes a new choice to WorldChoice, which saves
 * it and reloads the start scene.
 */
#include "client/startup/worlds/WorldChangeMobileController.h"

#include "client/startup/worlds/WorldChoice.h"
#include "engine/scene/Scenes.h"

void WorldChangeMobileController::OnStart()
{
    currentWorldName = WorldChoice::StoredOr(defaultWorldName);
    currentWordText.SetText(currentWorldName);
}

void WorldChangeMobileController::ChangeWorldEvent()
{
    const QString typed = worldNameInput.Text();
    if (typed.isEmpty())
        return;
    WorldChoice::ChooseAndRestart(typed);
}

void WorldChangeMobileController::RestoreDefaultWorld()
{
    // The default is stored as a choice like any other, not by clearing the preference.
    WorldChoice::ChooseAndRestart(defaultWorldName);
}

void WorldChangeMobileController::CancelButtonClicked()
{
    Scenes::LoadStart();
}
