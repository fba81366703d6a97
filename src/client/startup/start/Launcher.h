#pragma once

#include "engine/ui/Widgets.h"
#include "net/rooms/NetworkBehaviour.h"

class APIManager;
class LoadAvatar;

/// The start scene's conductor, in its phone and headset forms. It shows the login side or, for a signed-in user,
/// the start panel with its notices, and it takes a user who has passed the entry gates into the world that the
/// session names. It goes on into the world at once when the start scene loads again during a visit. A link to the
/// room service that drops during an entry ends it here, with the connection-error notice.
class Launcher : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_OBJECT(GameObject, controlPanel)
    SCENE_OPTIONAL_OBJECT(Label, feedbackText)
    SCENE_OPTIONAL_OBJECT(Dropdown, dropdownLanguage)
    SCENE_OPTIONAL_OBJECT(Label, loginNameText)
    SCENE_OPTIONAL_OBJECT(Label, loginCompanyText)
    SCENE_OPTIONAL_OBJECT(GameObject, translatorPanel)
    SCENE_OBJECT(GameObject, blackIMG)
    SCENE_OBJECT(GameObject, playCustomizePanel)
    SCENE_OBJECT(GameObject, loginPanel)
    SCENE_OBJECT(GameObject, banPanel)
    SCENE_OBJECT(GameObject, connectionErrorPanel)
    SCENE_OBJECT(GameObject, avatarPanel)
    SCENE_OBJECT(Widget, image_BG)
    SCENE_OPTIONAL_OBJECT(Button, startButton)
    SCENE_VALUE(bool, translatorMode, false)
    // Typed loosely because the backend client belongs to another module.
    Q_PROPERTY(QObject* apiManager READ ApiManagerObject WRITE SetApiManager REQUIRED)
    SCENE_OPTIONAL_OBJECT(GameObject, CompanionBridgeObject)
    SCENE_OPTIONAL_OBJECT(GameObject, launcherLoadingBar)
    /// Where the avatar preview stands: a node that the avatar panel's own view shows.
    SCENE_OPTIONAL_OBJECT(GameObject, avatarPreviewStage)
    // Typed loosely because the avatar builder belongs to another module.
    Q_PROPERTY(QObject* loadAvatar READ LoadAvatarObject WRITE SetLoadAvatar)
    SCENE_OPTIONAL_OBJECT(GameObject, sceneChangeLoadingBar)

public:
    Ref<APIManager> apiManager;
    Ref<LoadAvatar> loadAvatar;
    QObject* LoadAvatarObject() const;
    void SetLoadAvatar(QObject* object);
    QObject* ApiManagerObject() const;
    void SetApiManager(QObject* object);

    /// Set by the entry gate: the names the world shows.
    QString playerName;
    QString companyName;
    /// The bar that the world's load fills: the start scene's own, or the one shown while changing scenes.
    GameObject currentLoadingBar;
    bool isConnecting = false;
    QString gameVersion = "1";

    /// Stores the names, marks the visit as started and goes on into the world of `PlayerInfoClass::roomID`.
    Q_INVOKABLE void Connect();
    /// Choose the world scene with the join order 'A' (join or create its room), 'C' (join only) or unchanged.
    void PhotonCreateRoom();
    void PhotonJoinRoom();
    void PhotonLoadLevel();
    /// The multiplayer client is connected and may join rooms.
    void OnConnectedToMaster();
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(int error, const QString& message) override;
    void OnDisconnected(const QString& reason) override;

    Q_INVOKABLE void LogoutButtonEvent();
    Q_INVOKABLE void GoDeleteAccountScene();
    Q_INVOKABLE void ReturnLauncherButton();
    void LogFeedback(const QString& message);
    /// Whether the scene that shows now is a start scene, of either form.
    static bool InStartScene();
    /// Builds the signed-in user's avatar, or their premade one, in the avatar panel, in place of any earlier one.
    void PreviewAvatar();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnConnectedToService() override { OnConnectedToMaster(); }
    /// Loads the world scene of `label`; a load that fails leaves the user here with the connection-error notice.
    Routine LoadWorld(QString label);
    /// Ends an entry that cannot go on, leaving the user on the start panel.
    void StayOnStartPanel();

    GameObject previewAvatar;
};
