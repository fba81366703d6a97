#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// Labels the chat panel with the scene's chat room name and the room id; goes with its object where the scene has
/// no chat.
class ChatRoomNameController : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(PlayerManager, playerManager)
    SCENE_OBJECT(Label, audioTextChannel)
    SCENE_OPTIONAL_OBJECT(GameObject, textChatScrollRect)

protected:
    void OnEnable() override;
};
