#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// One other participant's row in the local user's list: ask for their card, offer one's own, whisper to them.
/// While a card question waits for its answer the two card buttons give way to a waiting mark; an answer, a refusal
/// or a failure brings them back. The hubs go null when their participant leaves.
class UserListElement : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(Label, playerNameText)
    SCENE_OBJECT(GameObject, requestProfileButton)
    SCENE_OBJECT(GameObject, pendingObject)
    SCENE_OBJECT(GameObject, requestFileShareButton)
    SCENE_OBJECT(GameObject, requestProfileLeftButton)

public:
    QString playerId;
    Ref<PlayerManager> thisPlayerManager;
    Ref<PlayerManager> localPlayerManager;

    Q_INVOKABLE void RequestProfile();
    Q_INVOKABLE void RequestProfileLeft();
    Q_INVOKABLE void sendWhisper();
    void ProfileRequestAnswered();
    bool Waiting() const { return pendingObject.ActiveSelf(); }

protected:
    void OnStart() override;

private:
    void SetWaiting(bool waiting);
    Routine AskForCard(bool offer);
};
