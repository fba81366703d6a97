/*
 * Each button handler does nothing but load its scene by name.
 */
#include "client/startup/worlds/MobileGreetSceneController.h"

#include "engine/scene/Scenes.h"

void MobileGreetSceneController::QorLiveButtonEvent()
{
    Scenes::Load("Launcher");
}

void MobileGreetSceneController::JoinEventButtonEvent()
{
    Scenes::Load("WorldChangerMobile");
}
