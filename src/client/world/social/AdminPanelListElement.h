#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "net/rooms/wire/Value.h"

class NetworkView;
class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("net/rooms/NetworkView.h")

/// One participant in the staff's admin list: name, raised hand, presenter mark, and the voice controls that the
/// viewer's role holds (mute, and 2D voice heard everywhere). Each control asks the participant's own client, which
/// obeys only a sender whose role offers it. The hubs go null when their participant leaves.
class AdminPanelListElement : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(Label, playerNameText)
    SCENE_OBJECT(Toggle, muteToggle)
    /// On while the participant speaks in 2D.
    SCENE_OBJECT(Toggle, soundBlendToggle)
    SCENE_OBJECT(GameObject, handRiseIcon)
    SCENE_OPTIONAL_OBJECT(GameObject, image_Presenter)

public:
    QString playerId;
    Ref<PlayerManager> thisPlayerManager;
    Ref<PlayerManager> localPlayerManager;
    Ref<NetworkView> photonView;

    /// Takes the participant's name, id, mute, voice and hand; `local` is the viewer's hub.
    void Fill(PlayerManager* hub, PlayerManager* local);

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    void Send(const char* call, Value argument) const;
};
