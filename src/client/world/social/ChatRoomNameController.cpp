/*
 * On each enable, writes the chat room name and room id, as in "Hall ID: 42", then deactivates the
 * object if chat is off; without settings it changes nothing.
 */
#include "client/world/social/ChatRoomNameController.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"

void ChatRoomNameController::OnEnable()
{
    const SceneSettings* settings = playerManager->sceneSettings;
    if (!settings)
        return;
    audioTextChannel.SetText(settings->chatRoomName + " ID: " + PlayerInfoClass::roomID);
    if (!settings->isChatSystemEnabled)
        Object().SetActive(false);
}
