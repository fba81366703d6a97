#include "client/backend/accounts/RegisterButton.h"

#include "client/backend/APIManager.h"
#include "engine/scene/Scenes.h"

void RegisterButton::OnPointerDown()
{
    if (apiManager->backendAdressType == APIManager::TEST || apiManager->backendAdressType == APIManager::WEBGL_LIVE)
        Scenes::Load("RegisterScene");
}
