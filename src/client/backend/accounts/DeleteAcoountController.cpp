#include "client/backend/accounts/DeleteAcoountController.h"

#include "client/backend/APIManager.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "engine/scene/Scenes.h"

void DeleteAcoountController::OnStart()
{
    emailField.SetText(PlayerInfoClass::email);
    emailField.SetInteractable(false);
}

void DeleteAcoountController::DeleteAccountButtonEvent()
{
    apiManager->StartRoutine(apiManager->DeleteMyAccount(emailField.Text(), passwordField.Text()));
}

void DeleteAcoountController::Cancel()
{
    Scenes::LoadStart();
}
