/*
 * Takes a user from the start scene into a world. OnStart chooses between the translator panel,
 * the login side and the start panel. Connect opens the link to the room service, or goes straight
 * to PhotonLoadLevel if the link is already up; the room callbacks lead there too. PhotonLoadLevel
 * writes the chosen scene to PlayerInfoClass and starts LoadWorld. isConnecting marks an entry
 * under way in this component, while the static PlayerInfoClass fields, appStarted above all,
 * carry the visit and its error notice across scene loads.
 */
#include "client/startup/start/Launcher.h"

#include "client/avatar/builder/LoadAvatar.h"

#include "client/backend/APIManager.h"
#include "client/content/companion/QORCompanionUISettingsClient.h"
#include "client/startup/config/ConfigObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/start/MultiplayerSettings.h"
#include "client/world/loading/AddressableSceneManager.h"
#include "engine/core/Engine.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/Network.h"

namespace {

constexpr int kFrameRate = 90;
constexpr int kAutomatedFrameRate = 7;

} // namespace

QObject* Launcher::ApiManagerObject() const
{
    return apiManager.get();
}

void Launcher::SetApiManager(QObject* object)
{
    // The cast gives null for an object of another type, so such an assignment leaves apiManager
    // empty.
    apiManager = qobject_cast<APIManager*>(object);
}

bool Launcher::InStartScene()
{
    const QString scene = Scenes::ActiveName();
    return scene == "Launcher" || scene == "LauncherVR";
}

void Launcher::OnCreate()
{
    // Everyone in a room is told which level its master has loaded.
    Network::automaticallySyncScene = true;
    // The greeting of a first run waits for a person; an automated visitor goes straight on to sign in.
    if (Preferences::GetInt("AppFirstTimeOpen") == 0 && !(apiManager && apiManager->isBot)) {
        // Stored before the scene changes, so later starts skip the greeting.
        Preferences::SetInt("AppFirstTimeOpen", 1);
        Scenes::Load("QorMobileGreetScene");
    }
    // The start scene loads again between two scenes of a visit: go straight on.
    if (PlayerInfoClass::appStarted) {
        loginPanel.SetActive(false);
        // OnStart leaves this choice of bar alone as long as blackIMG is showing.
        currentLoadingBar = sceneChangeLoadingBar;
        blackIMG.SetActive(true);
        Connect();
    }
}

void Launcher::OnStart()
{
    StartRoutine(apiManager->CheckPlayerIp());
    Engine::Current().SetTargetFrameRate(apiManager->isBot ? kAutomatedFrameRate : kFrameRate);
    if (!InStartScene())
        return;

    // Ends the start here, before the login check, so neither the login side nor the start panel
    // is prepared.
    if (translatorMode) {
        Log::Info("Translator mode on");
        if (translatorPanel)
            translatorPanel.SetActive(true);
        return;
    }

    if (!PlayerInfoClass::isLogin) {
        if (const Ref<QORCompanionUISettingsClient> colors = Object().Get<QORCompanionUISettingsClient>())
            colors->UIOperationsProcess();
        // QML cannot set a name with a capital, so a scene may leave the bridge to be found by its tag.
        if (!CompanionBridgeObject)
            CompanionBridgeObject = GameObject::FindWithTag("QORCompanionBridge", Inactive::Include);
        if (CompanionBridgeObject)
            CompanionBridgeObject.SetActive(true);
        Log::Info("Application Version: " + ConfigObject::Shared().version);
        Log::Info("App still working");
        if (!blackIMG.ActiveInHierarchy())
            currentLoadingBar = launcherLoadingBar;
        return;
    }

    Log::Info("is Already Login");
    image_BG.SetAlpha(0);
    loginPanel.SetActive(false);
    playCustomizePanel.SetActive(true);
    avatarPanel.SetActive(true);
    if (!blackIMG.ActiveInHierarchy())
        currentLoadingBar = launcherLoadingBar;

    PreviewAvatar();

    if (loginNameText)
        loginNameText.SetText(PlayerInfoClass::firstname + " " + PlayerInfoClass::lastname);
    if (loginCompanyText)
        loginCompanyText.SetText(PlayerInfoClass::companyname);

    // OnDisconnected sets these fields and then reloads the scene, so the notice is shown by the
    // new Launcher, which has only the static session to learn from.
    if (PlayerInfoClass::connectionErrorState) {
        connectionErrorPanel.SetProperty("textKey", int(PlayerInfoClass::connectionErrorText));
        connectionErrorPanel.SetActive(true);
    }
    if (PlayerInfoClass::banLevel >= 1)
        banPanel.SetActive(true);
    else if (PlayerInfoClass::isReturnedToAvatarMaker && !PlayerInfoClass::isBot)
        PlayerInfoClass::isReturnedToAvatarMaker = false;
}

void Launcher::PreviewAvatar()
{
    const Json& description = PlayerInfoClass::avatarSettingsJsonObject;
    const QString uniqueId = TextOf(description, "uniqueid");
    if (!loadAvatar) {
        Log::Warning("The start scene has no avatar builder for the preview");
        return;
    }
    // A null or empty "uniqueid" means an avatar built from its description.
    const bool premade = !Member(description, "uniqueid").is_null() && !uniqueId.isEmpty();
    // Checked before the old preview is destroyed, so an unknown id leaves that preview standing.
    if (premade && !APIManager::PremadeAvatarIndex(uniqueId)) {
        Log::Warning("Premade avatar " + uniqueId + " does not exist");
        return;
    }
    previewAvatar.Destroy();
    if (premade) {
        if (apiManager->editAvatarButton)
            apiManager->editAvatarButton.SetInteractable(false);
        loadAvatar->CreatePremadeAvatar(description);
    } else {
        loadAvatar->CreateAvatar(description);
    }
    // The handle is kept so that the next call can destroy this avatar before it builds another.
    previewAvatar = loadAvatar->avatar;
    if (previewAvatar && avatarPreviewStage)
        previewAvatar.SetParent(avatarPreviewStage);
}

QObject* Launcher::LoadAvatarObject() const
{
    return loadAvatar.get();
}

void Launcher::SetLoadAvatar(QObject* object)
{
    loadAvatar = qobject_cast<LoadAvatar*>(object);
}

void Launcher::Connect()
{
    // Outside a start scene the stored names and language stay as they are. Inside one, empty
    // names are replaced by "Anonim" and "Freelancer".
    if (InStartScene()) {
        Preferences::SetString("playerName", playerName.isEmpty() ? "Anonim" : playerName);
        Preferences::SetString("companyName", companyName.isEmpty() ? "Freelancer" : companyName);
        Preferences::SetInt("translatorMode", translatorMode ? 1 : 0);
        if (translatorMode && dropdownLanguage)
            Preferences::SetInt("transLanguage", dropdownLanguage.Value());
        // From now on a start scene that loads again connects at once in OnCreate.
        PlayerInfoClass::appStarted = true;
    }
    // Set before the link is opened, because OnConnectedToMaster does nothing without it.
    isConnecting = true;
    RoomClient& client = Network::Client();
    // With the link already up, the world loads directly and photonOrder keeps its earlier value.
    if (client.IsConnected()) {
        LogFeedback("Uygulama Açılıyor...");
        PhotonLoadLevel();
        return;
    }
    LogFeedback("Bağlanılıyor...");
    client.Connect(MultiplayerSettings(gameVersion));
}

void Launcher::OnConnectedToMaster()
{
    // A connection that Connect did not ask for must not pull the user into a world.
    if (!isConnecting)
        return;
    LogFeedback("OnConnectedToMaster: Next -> try to Join Random Room");
    Log::Info("Connected to the multiplayer service");
    PhotonCreateRoom();
}

void Launcher::OnJoinedRoom()
{
    const int players = int(Network::Client().Players().size());
    LogFeedback(QString("<Color=Green>OnJoinedRoom</Color> with %1 Player(s)").arg(players));
    Log::Info(QString("Joined a room with %1 players").arg(players));
    // Only a user who is alone in the room loads the level here. With 3 players, say, nothing is
    // loaded, as the scene is synchronised from the master.
    if (players == 1) {
        Log::Info("Room Name: " + Network::Client().RoomName());
        PhotonLoadLevel();
    }
}

void Launcher::OnCreateRoomFailed(int error, const QString& message)
{
    Log::Warning(QString("Creating a room failed (%1): %2").arg(error).arg(message));
    // Falls back from creating the room to joining it, with order 'C'.
    PhotonJoinRoom();
}

void Launcher::OnDisconnected(const QString& reason)
{
    LogFeedback("<Color=Red>OnDisconnected</Color> " + reason);
    Log::Error("The room service's link dropped: " + reason);
    if (startButton)
        startButton.SetInteractable(true);
    // An entry that was under way tells why it ended, and is not tried again until the user asks.
    if (isConnecting) {
        PlayerInfoClass::connectionErrorState = true;
        PlayerInfoClass::connectionErrorText = TextFieldTypes::ConnectionError_Text;
    }
    isConnecting = false;
    // Has to be cleared before the scene loads, or the new Launcher's OnCreate would connect again
    // at once.
    PlayerInfoClass::appStarted = false;
    Scenes::Load("Launcher");
    if (controlPanel)
        controlPanel.SetActive(true);
}

void Launcher::PhotonCreateRoom()
{
    PlayerInfoClass::photonOrder = u'A';
    PhotonLoadLevel();
}

void Launcher::PhotonJoinRoom()
{
    PlayerInfoClass::photonOrder = u'C';
    PhotonLoadLevel();
}

void Launcher::PhotonLoadLevel()
{
    // A room without a record is a dynamic one: its scene type, written as a number, becomes the
    // label, so type 3 gives "3", and its name serves as the unique id.
    if (const Json* record = PlayerInfoClass::SceneRecord(PlayerInfoClass::roomID)) {
        PlayerInfoClass::addressableSceneLabel = TextOf(*record, "sceneIndex");
        PlayerInfoClass::sceneUniqueID = TextOf(*record, "sceneUniqueID");
    } else {
        PlayerInfoClass::addressableSceneLabel = QString::number(PlayerInfoClass::dynamicRoomSceneType);
        PlayerInfoClass::sceneUniqueID = PlayerInfoClass::dynamicRoomName;
    }
    StartRoutine(LoadWorld(PlayerInfoClass::addressableSceneLabel));
}

// The label is taken by value, so the routine keeps its own copy while it is suspended, whatever
// happens to the PlayerInfoClass field it came from.
Routine Launcher::LoadWorld(QString label)
{
    co_await AddressableSceneManager::PreLoadScene(label, currentLoadingBar);
    // A world that loads replaces this scene, and this routine with it: to be here is to have failed.
    Log::Error("The world scene " + label + " could not be loaded");
    Network::Client().Disconnect();
    PlayerInfoClass::connectionErrorState = true;
    PlayerInfoClass::connectionErrorText = TextFieldTypes::ConnectionError_Text;
    // The scene is not reloaded on this path, so the notice is shown directly instead of being
    // left to OnStart.
    connectionErrorPanel.SetProperty("textKey", int(PlayerInfoClass::connectionErrorText));
    connectionErrorPanel.SetActive(true);
    StayOnStartPanel();
}

void Launcher::StayOnStartPanel()
{
    isConnecting = false;
    PlayerInfoClass::appStarted = false;
    blackIMG.SetActive(false);
    // The entry gate disables its buttons after handing over, within this frame.
    CallLater(0, [this] {
        for (Button button : {startButton, apiManager->startButton, apiManager->editAvatarButton,
                              apiManager->logoutButton, apiManager->editProfileButton}) {
            if (button)
                button.SetInteractable(true);
        }
        // Comes after the loop, which has just enabled the edit button: a premade avatar keeps it
        // disabled, as in PreviewAvatar.
        if (apiManager->editAvatarButton
            && APIManager::PremadeAvatarIndex(TextOf(PlayerInfoClass::avatarSettingsJsonObject, "uniqueid")))
            apiManager->editAvatarButton.SetInteractable(false);
    });
}

void Launcher::LogoutButtonEvent()
{
    // A dynamic room is dropped from both the session and the shared configuration.
    if (PlayerInfoClass::isDynamicRoomSystemActivated) {
        PlayerInfoClass::isDynamicRoomSystemActivated = false;
        PlayerInfoClass::dynamicRoomName = "";
        ConfigObject::Shared().ForgetDynamicRoom();
    }
    PlayerInfoClass::isGuestMode = false;
    PlayerInfoClass::isLogin = false;
    // Cleared before the start scene loads, so that its OnCreate does not go on into a world.
    PlayerInfoClass::appStarted = false;
    Scenes::LoadStart();
}

void Launcher::GoDeleteAccountScene()
{
    Scenes::Load("DeleteAccountScene");
}

void Launcher::ReturnLauncherButton()
{
    // Unlike LogoutButtonEvent, this leaves the login and visit flags untouched.
    Scenes::LoadStart();
}

void Launcher::LogFeedback(const QString& message)
{
    // Appends to the text already there, so the label grows into a running log.
    if (feedbackText)
        feedbackText.SetText(feedbackText.Text() + "\n" + message);
}
