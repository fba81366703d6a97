#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The dynamic-room panel of the local player's interface: it shows the room's link once on arrival (with a copy
/// button), warns a guest who tries to leave, returns to the start scene, and moves the user into a room just made.
/// On a remote player's copy it removes itself.
class DynamicRoomManagerCP : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PlayerManager, playerManager)
    // QML takes a capitalised name for an attached object, so the scene sets these under lower-case names.
    Q_PROPERTY(QObject* linkPopUp MEMBER GO_LinkPopUp REQUIRED)
    Q_PROPERTY(QObject* linkText MEMBER Text_Link REQUIRED)
    Q_PROPERTY(QObject* linkCopiedPopUp MEMBER GO_LinkCopiedPopUp REQUIRED)
    Q_PROPERTY(QObject* roomGuestWarning MEMBER GO_RoomGuestWarning REQUIRED)

public:
    GameObject GO_LinkPopUp;
    Label Text_Link;
    GameObject GO_LinkCopiedPopUp;
    GameObject GO_RoomGuestWarning;

    /// Asks for the room system's settings, then the room's details, then moves the user into it.
    void getDynamicRoomSettings(const QString& roomName);
    Q_INVOKABLE void ShowLinkPopup();
    Q_INVOKABLE void ShowExitWarning();
    Q_INVOKABLE void CopyLink();
    Q_INVOKABLE void GoLauncher();

private:
    void OnStart() override;
    Routine Settings(QString roomName);
    Routine Details(QString roomName);
    void MoveIntoRoom();
};
