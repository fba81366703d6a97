#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// One row of the local player's notices. An information row only shows its text; a request row's accept and
/// decline buttons answer the participant who asked, through the portal and a remote call back to them. The sender's
/// hub is null for information, and goes null when the sender leaves: the answer then reaches nobody.
class UINotificationElement : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(Label, text)
    SCENE_OPTIONAL_OBJECT(Picture, image)
    SCENE_VALUE(bool, isInteractable, true)
    /// The row's buttons, shown only while it can be answered.
    SCENE_LIST(GameObject, buttonList)

public:
    enum Goal { PROFILEREQUEST = 0, PROFILELEFTREQUEST = 1, FILESHARE = 2, NONE = 3 };
    Q_ENUM(Goal)

    Ref<PlayerManager> requestSenderManager;
    Ref<PlayerManager> localPlayerManager;
    QString fileShareName;
    Goal goal = NONE;

    Q_INVOKABLE void SetInteractable(bool value);
    void SetNotificationParams(const QString& message);
    void SetNotificationParams(const QString& sprite, const QString& message);
    Q_INVOKABLE void DestroyNotification();
    Q_INVOKABLE void AcceptRequest();
    Q_INVOKABLE void DeclineRequest();
    /// Where an offered file is to be had: the host's "sharedfiles/" and the name as one encoded segment; empty
    /// for a name with a separator or a control character.
    static QString SharedFileLink(const QString& host, const QString& fileName);

protected:
    void OnCreate() override;

private:
    /// Sends `call` with the local player's id to the sender's own hub.
    void Answer(const char* call);
    /// Closes the row and lets the sender's row in the local list return to idle.
    void Finish();
    void OpenSharedFile();
};
