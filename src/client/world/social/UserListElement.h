#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class FileShareScript;
class PlayerManager;
Q_MOC_INCLUDE("client/stage/fileshare/FileShareScript.h")
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// One other participant's row in the local user's list: ask for their card, offer one's own, send them a file,
/// whisper to them, have the path guide lead to them. While a card question or a file offer waits for its answer the
/// two card buttons give way to a waiting mark; an answer, a refusal or a failure brings them back. The hubs go null
/// when their participant leaves; the file uploader is the local player's, null where there is none.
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
    Ref<FileShareScript> fileShareScript;

    Q_INVOKABLE void RequestProfile();
    Q_INVOKABLE void RequestProfileLeft();
    Q_INVOKABLE void sendWhisper();
    Q_INVOKABLE void UplodFileForShare();
    Q_INVOKABLE void SetAsDestination();
    /// The file is on the file-share server: offers it to the participant.
    void RequestUploadedFileShare(const QString& fileName);
    void ProfileRequestAnswered();
    void FileSharingRequestAnswered();
    bool Waiting() const { return pendingObject.ActiveSelf(); }

protected:
    void OnStart() override;

private:
    void SetWaiting(bool waiting);
    Routine AskForCard(bool offer);
};
