#pragma once

#include "engine/scene/Component.h"

class NetworkView;
class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("net/rooms/NetworkView.h")

/// Names the local player's list of notices: whose it is and the column the rows stack in. The hub's remote calls
/// put the rows there.
class NotificationManager : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(PlayerManager, playerManager)
    SCENE_OBJECT(GameObject, content)

public:
    /// The player's network view, through which answers to requests go.
    NetworkView* photonView() const;
};
