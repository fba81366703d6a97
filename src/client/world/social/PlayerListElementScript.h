#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class NetworkView;
class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("net/rooms/NetworkView.h")

/// One listener in the presenter's player list: their name, a raised hand that brings them to the top of the list,
/// and a toggle that gives them the floor in 2D voice or sends them back to 3D. The hub goes null when the listener
/// leaves; the list then drops the row.
class playerListElementScript : public Component {
    Q_OBJECT
    // QML type names start with a capital.
    QML_NAMED_ELEMENT(PlayerListElementScript)

    SCENE_OBJECT(Label, playerNameText)
    /// On while the listener speaks in 2D, heard everywhere.
    SCENE_OBJECT(Toggle, toogleVoiceAtShow)
    SCENE_OBJECT(GameObject, handRiseIcon)
    /// Flashes the row when a hand goes up, through the colour fade on it.
    SCENE_OPTIONAL_OBJECT(GameObject, handRiseFlash)

public:
    static constexpr float kFlashSeconds = 1.5f;

    QString playerId;
    Ref<PlayerManager> thisPlayerManager;
    Ref<NetworkView> photonView;

    /// Takes the listener's name, id and current voice and hand.
    void Fill(PlayerManager* hub);
    /// The toggle's change: asks the listener's own client to switch its voice to what the toggle now shows.
    Q_INVOKABLE void ToogleVoiceTo2d();

protected:
    void OnStart() override;

private:
    void OnFrame() override;
};
