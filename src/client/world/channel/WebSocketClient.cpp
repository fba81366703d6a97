#include "client/world/channel/WebSocketClient.h"

#include "client/backend/APIManager.h"
#include "client/startup/config/ConfigObject.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/notices/ToastMessageController.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/start/Launcher.h"
#include "client/world/player/PlayerManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"

#include <QDateTime>
#include <QLocale>

namespace {

constexpr float kKickToastSeconds = 10;

/// The names of the roles, as the backend's presence records carry them.
constexpr const char* kPrivilegeNames[] = {
    "Null",        "Guest",       "User",      "Admin",     "Translator1",     "Translator2",
    "Translator3", "DavaliA",     "DavaciA",   "DavaliB",   "DavaciB",         "MorviSquad",
    "BrellonUser", "KolvaneUser", "KidUser",   "ParnUser",  "IndividualUser1", "IndividualUser2",
    "Spectator",   "Cameraman",   "Presenter", "Moderator", "Speaker",         "BoothMaster",
    "QuizMaster",  "Security",
};
static_assert(std::size(kPrivilegeNames) == std::size_t(PlayerPrivileges::PRIVILEGES::Security) + 1);

/// Messages go out in the indented form that the backend's tools show as they are.
QString Text(const Json& message)
{
    return QString::fromStdString(message.dump(2));
}

bool FitsOnTheWire(const QString& text)
{
    return text.toUtf8().size() <= WebSocket::kMessageLimit;
}

/// The backend client of the start scene that shows now: the one on "Launch Manager", or else the scene's first.
APIManager* StartSceneBackendClient()
{
    if (!Launcher::InStartScene())
        return nullptr;
    if (const GameObject launchManager = GameObject::Find("Launch Manager"))
        return launchManager.Get<APIManager>().get();
    return FindComponent<APIManager>().get();
}

void AddDeviceDescription(Json& metaData)
{
    const DeviceDescription device = Device::Current().Describe();
    metaData["devideModel"] = device.model;
    metaData["deviceType"] = device.type;
    metaData["graphicsDeviceName"] = device.graphicsName;
    metaData["graphicsDeviceType"] = device.graphicsType;
    metaData["operatingSystem"] = device.operatingSystem;
    metaData["operatingSystemFamily"] = device.operatingSystemFamily;
    metaData["processorType"] = device.processor;
}

/// A text of the avatar description, or null where it lacks the key.
Json AvatarText(const char* key)
{
    const Json& value = Member(PlayerInfoClass::avatarSettingsJsonObject, key);
    return value.is_null() ? Json() : Json(TextOf(value));
}

QString SceneCompanionName()
{
    if (PlayerInfoClass::isDynamicRoomSystemActivated)
        return PlayerInfoClass::roomID;
    return PlayerInfoClass::SceneCompanionName(PlayerInfoClass::roomID);
}

Json PresenceRecord()
{
    const auto privilege = std::size_t(PlayerInfoClass::privilege);
    return {
        {"worldName", PlayerInfoClass::worldName},
        {"userQorPrivilege", privilege < std::size(kPrivilegeNames) ? kPrivilegeNames[privilege] : ""},
        {"userCompanyName", PlayerInfoClass::companyname},
        {"userGenderInfo", AvatarText("gender")},
        {"userLastName", PlayerInfoClass::lastname},
        {"userFirstName", PlayerInfoClass::firstname},
        {"userEmail", PlayerInfoClass::email},
        {"portalID", PlayerInfoClass::id},
        {"userCurrentRoomId", PlayerInfoClass::roomID},
        {"userAvatarLOD", AvatarText("avatarLOD")},
        {"sceneCompanionName", SceneCompanionName()},
        {"env", WebSocketClient::env},
    };
}

} // namespace

// Publishing

void WebSocketClient::PublishAllInfo()
{
    if (!IsPermittedIO())
        return;
    Json extra = PresenceRecord();
    QString name = "AllInOneUpdate";
    if (!isAllInfoPublishedOnce) {
        name = "AllInOne";
        isAllInfoPublishedOnce = true;
    } else if (isCommunicationInterrupted) {
        name = "AllInOne";
        isCommunicationInterrupted = false;
    }
    Json message = {{"type", "operation"}, {"operationExtra", extra}, {"operationCode", name}};
    if (!FitsOnTheWire(Text(message))) {
        // The billboard may still be the picture itself; presence matters more than the picture.
        message["operationExtra"]["userAvatarLOD"] = "";
        SendLog("Presence is too long with its picture, so it goes without");
    }
    Hand(Text(message));
}

void WebSocketClient::PublishSuccessLog(QORLogger::SuccessCode code, Json& metaData)
{
    PublishLog("successLog", QORLogger::NameOf(code), int(code), metaData);
}

void WebSocketClient::PublishErrorLog(QORLogger::ErrorCode code, Json& metaData)
{
    PublishLog("errorLog", QORLogger::NameOf(code), int(code), metaData);
}

void WebSocketClient::PublishLog(const char* operation, const QString& name, int value, Json& metaData)
{
    if (!metaData.is_object())
        metaData = Json::object();
    AddDeviceDescription(metaData);
    const Json message = {
        {"timeStamp", QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)},
        {"type", "operation"},
        {"env", env},
        {"operationCode", operation},
        {"errorCode", name},
        {"errorCodeValue", QString::number(value)},
        {"world", PlayerInfoClass::worldName},
        {"metaData", metaData},
    };
    const QString text = Text(message);
    if (!FitsOnTheWire(text)) {
        SendLog("A log of " + name + " is too long to send, and was dropped");
        return;
    }
    // The connection may have dropped before its event came: such a log waits with the others.
    if (isConnected && socketCore && socketCore->Send(text))
        return;
    messagesInQueue.enqueue(text);
    if (messagesInQueue.size() > kQueueLimit) {
        messagesInQueue.dequeue();
        Log::Once("[QORWSClient]:[ The queue of unsent logs is full; the oldest are dropped ]");
    }
}

void WebSocketClient::PublishMicStatus(const QString& status)
{
    if (IsPermittedIO())
        Operation("BindMicStatus", {{"micStatus", status}});
}

void WebSocketClient::KickAllMyClones()
{
    Operation("kickAllClones",
              {{"email", PlayerInfoClass::email}, {"socketID", id}, {"worldName", PlayerInfoClass::worldName}});
}

void WebSocketClient::PublishStatsPackage(const Json& package)
{
    if (!IsPermittedIO())
        return;
    Operation("StatsPackage", package);
    SendLog("QORAnalyticsV2 Stats Package Published.");
}

void WebSocketClient::PublishAnnouncerInfo(const QString& status)
{
    if (IsPermittedIO())
        Operation("BindAnnouncerStatus", {{"announcerStatus", status}});
}

void WebSocketClient::Operation(const char* name, const Json& extra)
{
    Hand(Text({{"type", "operation"}, {"operationExtra", extra}, {"operationCode", name}}));
}

void WebSocketClient::Hand(const QString& text)
{
    if (socketCore)
        socketCore->Send(text);
}

bool WebSocketClient::IsPermittedIO()
{
    static const QStringList unreported = {"AvatarMakerScene", "Launcher", "LauncherVR", "WorldChangerVR",
                                           "UserInfoUpdateScene"};
    return isConnected && !unreported.contains(Scenes::ActiveName());
}

WebSocket::State WebSocketClient::State()
{
    return socketCore ? socketCore->CurrentState() : WebSocket::State::Disconnected;
}

void WebSocketClient::SendLog(const QString& text)
{
    Log::Info("[QORWSClient]:[ " + text + " ]");
}

// The connection

void WebSocketClient::OnCreate()
{
    const ConfigObject& config = ConfigObject::Shared();
    if (!config.QORWebSocketSystemEnabled) {
        Object().Destroy();
        return;
    }
    apiManager = StartSceneBackendClient();
    BindSocketURL();
    if (IsInitialized)
        Object().Destroy();
    if (socketCore || IsInitialized)
        return;
    Object().KeepAcrossScenes();
    IsInitialized = true;
    ResetConnection();
}

void WebSocketClient::BindSocketURL()
{
    const ConfigObject& config = ConfigObject::Shared();
    if (config.backendAdressType == ConfigObject::kLive) {
        env = "envlive";
        SocketUrl = config.backendAdresses[ConfigObject::kLive].adresses.webSocketURL;
    } else if (config.backendAdressType == ConfigObject::kTest) {
        env = "envtest";
        SocketUrl = config.backendAdresses[ConfigObject::kTest].adresses.webSocketURL;
    }
}

void WebSocketClient::ResetConnection()
{
    WebSocket* connection = new WebSocket(QUrl(SocketUrl), this);
    socketCore = connection;
    SendLog(socketCore ? "Socket core null değil" : "Socket core nul");
    connect(connection, &WebSocket::stateChanged, this,
            [this, connection](WebSocket::State previous, WebSocket::State next) {
                Guarded(this, [&] { OnStateChanged(connection, previous, next); });
            });
    connect(connection, &WebSocket::messageReceived, this, [this, connection](const QString& message) {
        Guarded(this, [&] { OnMessageReceived(connection, message); });
    });
    connect(connection, &WebSocket::errorReceived, this, [this, connection](const QString& error) {
        Guarded(this, [&] { OnErrorMessageReceived(connection, error); });
    });
    reconnectPause = 0;
    connection->Connect();
}

void WebSocketClient::KillConnection()
{
    WebSocket* connection = std::exchange(socketCore, nullptr);
    isConnected = false;
    if (!connection)
        return;
    connection->Disconnect();
    // Kept until it has said that it is closed.
    const WebSocket::State state = connection->CurrentState();
    if (state == WebSocket::State::Disconnected || state == WebSocket::State::Invalid)
        connection->deleteLater();
}

void WebSocketClient::ConnectAgain()
{
    if (reconnectPause <= 0) {
        socketCore->Connect();
        reconnectPause = kFirstPause;
        return;
    }
    SendLog(QString("Trying again in %1 s").arg(reconnectPause));
    const QPointer<WebSocket> connection = socketCore;
    CallLater(reconnectPause, [connection] {
        if (connection && connection == socketCore)
            connection->Connect();
    });
    reconnectPause = std::min(reconnectPause * 2, kLongestPause);
}

void WebSocketClient::OnStateChanged(WebSocket* connection, WebSocket::State, WebSocket::State next)
{
    if (connection != socketCore) {
        // A connection that was closed and replaced only says how it ends.
        if (next == WebSocket::State::Disconnecting)
            SendLog("Socket disconnecting..");
        if (next == WebSocket::State::Disconnected || next == WebSocket::State::Invalid) {
            SendLog("Socket disconnected.");
            connection->deleteLater();
        }
        return;
    }
    switch (next) {
    case WebSocket::State::Connecting:
        isConnected = false;
        SendLog("Socket is trying to connnecting..");
        break;
    case WebSocket::State::Connected:
        isConnected = true;
        reconnectPause = 0;
        SendLog("Socket connected!");
        if (!messagesInQueue.isEmpty() && !queueRoutine.Running())
            queueRoutine = StartRoutine(SendQueue());
        if (isCommunicationInterrupted)
            PublishAllInfo();
        break;
    case WebSocket::State::Disconnecting:
        isConnected = false;
        SendLog("Socket disconnecting..");
        break;
    case WebSocket::State::Disconnected:
        isConnected = false;
        isCommunicationInterrupted = true;
        isAllInfoPublishedOnce = false;
        SendLog("Socket disconnected, attempting to reconnect!");
        ConnectAgain();
        break;
    case WebSocket::State::Invalid: break;
    }
}

void WebSocketClient::OnErrorMessageReceived(WebSocket*, const QString& error)
{
    SendLog(error);
}

Routine WebSocketClient::SendQueue()
{
    while (!messagesInQueue.isEmpty()) {
        // A log leaves the queue only once it is on its way; what stays goes after the next connection.
        if (!isConnected || !socketCore || !socketCore->Send(messagesInQueue.head()))
            co_return;
        messagesInQueue.dequeue();
        co_await NextFrame();
    }
    co_await NextFrame();
}

void WebSocketClient::OnQuit()
{
    if (socketCore && socketCore->CurrentState() == WebSocket::State::Connected)
        socketCore->Disconnect();
}

// The backend's operations

void WebSocketClient::OnMessageReceived(WebSocket* connection, const QString& message)
{
    if (connection != socketCore)
        return;
    SendLog(message);
    const Json parsed = ParseJson(message);
    if (!parsed.is_object()) {
        SendLog("The message is not a JSON object, and was dropped");
        return;
    }
    if (TextOf(parsed, "type") != "operation")
        return;
    const QString extra = TextOf(parsed, "operationExtra");
    if (extra.isEmpty())
        return;

    using Handler = void (WebSocketClient::*)(const QString&);
    static const std::pair<const char*, Handler> operations[] = {
        {"handShakeStart", &WebSocketClient::HandShakeStart},
        {"teleportCustom", &WebSocketClient::TeleportCustom},
        {"queueUpdated", &WebSocketClient::QueueUpdated},
        {"kickReplicant", &WebSocketClient::KickReplicant},
    };
    const QString code = TextOf(parsed, "operationCode");
    for (const auto& [name, handler] : operations) {
        if (code == name)
            return (this->*handler)(extra);
    }
}

void WebSocketClient::HandShakeStart(const QString& extra)
{
    id = extra;
}

void WebSocketClient::TeleportCustom(const QString& extra)
{
    if (!PlayerInfoClass::scenesDataArray)
        return;
    const Json* record = PlayerInfoClass::SceneRecord(extra);
    if (!record || record->is_null()) {
        SendLog("No room " + extra + " in this world to move to");
        return;
    }
    if (!playerManager) {
        SendLog("No local player to move to " + extra);
        return;
    }
    playerManager->JoinRoom(extra, TextOf(*record, "sceneCompanionName"), PlayerInfoClass::sceneUniqueID);
}

void WebSocketClient::QueueUpdated(const QString& extra)
{
    bool whole = false;
    const int position = extra.trimmed().toInt(&whole);
    if (!whole) {
        SendLog("The queue position is not a whole number, and was dropped");
        return;
    }
    // The start scene may have been loaded again since this object was made; its own backend client is the one that
    // shows the panel and lets the user in.
    APIManager* api = Launcher::InStartScene() ? StartSceneBackendClient() : apiManager.get();
    if (api) {
        api->panelQueueInfoText.SetRichText(APIManager::QueuePlaceText(QString::number(position)));
        api->panelQueueInfo.SetActive(true);
    }
    if (position > 0)
        return;
    if (api)
        api->panelQueueInfo.SetActive(false);
    SendLog("Join world triggered by socket");
    if (Launcher::InStartScene()) {
        if (api)
            api->LetUserLoginDueToQueueIsReady();
        return;
    }
    PlayerInfoClass::isQueueQuickLoginAllowed = true;
    PlayerInfoClass::isLogin = true;
    Scenes::Load("Launcher");
}

void WebSocketClient::KickReplicant(const QString& extra)
{
    if (PlayerInfoClass::isMultipleLoginPemitted || extra != id)
        return;
    if (PlayerInfoClass::isDynamicRoomSystemActivated) {
        PlayerInfoClass::isDynamicRoomSystemActivated = false;
        PlayerInfoClass::dynamicRoomName = "";
        ConfigObject::Shared().ForgetDynamicRoom();
    }
    kickUser = true;
    kickReason = 0;
    PlayerInfoClass::isGuestMode = false;
    PlayerInfoClass::isLogin = false;
    PlayerInfoClass::appStarted = false;
    PlayerInfoClass::email = "";
    PlayerInfoClass::firstname = "";
    PlayerInfoClass::lastname = "";
    PlayerInfoClass::companyname = "";
    if (!playerManager) {
        SendLog("No local player to take out of the world");
        return;
    }
    playerManager->StartRoutine(playerManager->DisconnectAgora());
}

// Kicks

void WebSocketClient::OnFrame()
{
    if (kickUser && (kickReason == 1 || (kickReason == 0 && !PlayerInfoClass::isMultipleLoginPemitted)))
        KickInfoFunction();
}

void WebSocketClient::KickInfoFunction()
{
    if (!Launcher::InStartScene())
        return;
    GameObject canvas = GameObject::Find("Canvas");
    if (!canvas)
        canvas = GameObject::Find("Canvas_Login");
    if (!canvas)
        return;
    LauncherCanvas = canvas;
    KillConnection();
    ToastMessageController::Show(
        Localized(kickReason == 0 ? TextFieldTypes::MultipleLoginInfo_Text : TextFieldTypes::KickUser_Text),
        kKickToastSeconds);
    kickUser = false;
    kickReason = -1;
    ResetConnection();
}
