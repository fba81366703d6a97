#pragma once

#include "net/rooms/NetworkBehaviour.h"

#include <QHash>
#include <QPointer>

class AgoraManager;
class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// Splits a crowded area into interest groups: each participant receives and sends the traffic of one numbered
/// group, hears that group's voice channel and sees only the players of that group (group 0 sees and is seen by
/// everybody). The local copy picks the user's group a second after it starts, the first that still has room, and
/// moves the user when asked; every copy registers its hub so that visibility can be applied to it. The group and the
/// voice id are published together as the player properties "interestGroup" and "agoraID".
class PlayerInterestGroupController : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PlayerManager, playerManager)
    /// Member counts by group; the length bounds the groups that are counted and chosen.
    SCENE_VALUE(QList<int>, interestGroups, QList<int>(10, 0))
    SCENE_VALUE(int, roomInterestGroupLimit, 100)

public:
    static constexpr float kCheckSeconds = 1;
    /// The newcomer's properties and hub arrive a little after the newcomer.
    static constexpr float kNewcomerSeconds = 5;
    static constexpr float kNewcomerAgainSeconds = 8.5f;

    /// Every hub that has started in this process, by the actor that owns it; entries of destroyed hubs read null.
    static inline QHash<int, QPointer<PlayerManager>> otherPlayerManagers;

    /// Moves the local user into `groupIndex`: subscriptions, the published properties, the view's group, and the
    /// visibility everywhere.
    void ChangePhotonInterestGroup(quint8 groupIndex);
    /// Shows the players of the groups the local user sees and hides the rest.
    Q_INVOKABLE REMOTE_CALL void InterestGroupMeshAction();
    void InterestGroupChecker();
    void SetInterestGroup(quint8 index);

private:
    void OnStart() override;
    void OnPlayerEnteredRoom(const RoomPlayer& player) override;
    bool IsLocal() const;
    /// Moves the voice from the old group's channel to the new one's.
    void FollowWithVoice(quint8 old);
};
