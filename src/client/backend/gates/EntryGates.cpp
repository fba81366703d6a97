#include "client/backend/APIManager.h"

#include "client/backend/logger/Outcome.h"
#include "client/startup/config/ConfigObject.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/start/Launcher.h"
#include "client/world/channel/WebSocketClient.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "net/http/Http.h"

namespace {

/// A member's text as a whole decimal number; a missing member reads as 0, anything else that is not whole as none.
std::optional<int> CountOf(const Json& reply, const char* key)
{
    if (!reply.contains(key))
        return 0;
    bool whole = false;
    const int count = TextOf(reply, key).trimmed().toInt(&whole);
    return whole ? std::optional(count) : std::nullopt;
}

} // namespace

void APIManager::StartButEvent()
{
    WebSocketClient::KickAllMyClones();
    // The two counts' replies share one outcome, which outlives this call.
    auto outcome = std::make_shared<Outcome>(Json{{"sessionID", nullptr},
                                                  {"firstName", PlayerInfoClass::firstname},
                                                  {"lastName", PlayerInfoClass::lastname},
                                                  {"companyName", PlayerInfoClass::companyname}});

    if (ConfigObject::Shared().version.toInt() < latestPlatformVersion) {
        if (panelVersionOutdate)
            panelVersionOutdate.SetActive(true);
        return;
    }

    StartRoutine(GetInstantNumberOfWorldUsers([this, outcome](int world, int queue) {
        outcome->metadata["worldTotalLimit"] = QString::number(PlayerInfoClass::worldTotalLimit);
        Log::Info("Instant Total Person Count:" + QString::number(world));
        if (world >= PlayerInfoClass::worldTotalLimit || queue >= 1) {
            if (panelWorldLimitInfo)
                panelWorldLimitInfo.SetActive(true);
            return;
        }
        if (!PlayerInfoClass::isDynamicRoomSystemActivated) {
            StartButEventFunc();
            return;
        }
        StartRoutine(GetUserCountInScene(PlayerInfoClass::roomID, [this, outcome, world](int count, QString) {
            if (count < PlayerInfoClass::dynamicRoomMaxUserCount) {
                outcome->metadata["InstantCountPeopleInWorld"] = QString::number(world);
                outcome->Succeed(QORLogger::SuccessCode::Login_RoomIsNotFull);
                StartButEventFunc();
                return;
            }
            outcome->metadata["userCountInRoom"] = QString::number(count);
            outcome->metadata["roomID"] = PlayerInfoClass::roomID;
            outcome->Fail(QORLogger::ErrorCode::Login_RoomFullError);
            const QString warning =
                Localized("Oda dolu, lütfen daha sonra tekrar deneyiniz.", "The room is full, please try again later.");
            // The dynamic-room panel that would show this is not part of this build.
            ShowPrompt(warning, col_Red);
        }));
    }));
}

void APIManager::StartButEventFunc()
{
    if (panelQueueInfo)
        panelQueueInfo.SetActive(false);

    // Without an initial scene the world has nowhere to receive the user.
    if (!PlayerInfoClass::isDynamicRoomSystemActivated && !PlayerInfoClass::SceneRecord(PlayerInfoClass::roomID)) {
        Log::Warning("The world has no initial scene to enter");
        ShowPrompt(Localized("Bu dünyada girilecek bir sahne yok.", "This world has no scene to enter."), col_Red);
        return;
    }
    if (!launcher) {
        Log::Warning("This scene has no start-scene launcher to enter the world with");
        return;
    }
    launcher->playerName = PlayerInfoClass::firstname + " " + PlayerInfoClass::lastname;
    launcher->companyName = PlayerInfoClass::companyname;
    Preferences::SetInt("MicStatus", 1);
    for (Button button : {startButton, editAvatarButton, logoutButton})
        if (button)
            button.SetInteractable(false);
    if (editProfileButton && editProfileButton.ActiveInHierarchy())
        editProfileButton.SetInteractable(false);
    launcher->Connect();
}

Routine APIManager::GetInstantNumberOfWorldUsers(CountsAction action)
{
    Outcome outcome({{"socketID", WebSocketClient::id}});
    const Reply reply =
        co_await Http::PostForm(webSocketServerURL + "getAllActiveUsersOfWorldCount",
                                {{"worldName", PlayerInfoClass::worldName}, {"socketID", WebSocketClient::id}});
    if (reply.Failed()) {
        LogFailure(reply);
        co_return;
    }
    const Json counts = ParseJson(reply.body);
    if (reply.body.isEmpty() || !counts.is_object()) {
        outcome.Fail(QORLogger::ErrorCode::Login_WorldsTotalUserCountError);
        Log::Warning("Error while reading total person count from world!");
        action(-1, -1);
        co_return;
    }
    const std::optional<int> world = CountOf(counts, "totalInWorld");
    const std::optional<int> queue = CountOf(counts, "totalInQueue");
    if (!world || !queue) {
        Log::Warning("The world's user counts are not whole numbers");
        co_return;
    }
    const bool hasWorld = counts.contains("totalInWorld");
    const bool hasQueue = counts.contains("totalInQueue");
    if (!hasWorld) {
        outcome.metadata["totalUserCountInQueue"] = QString::number(*queue);
        outcome.Succeed(QORLogger::SuccessCode::Login_WorldsTotalUserCountedSuccess);
        action(0, *queue);
    } else if (hasQueue) {
        outcome.metadata["totalUserCountInQueue"] = QString::number(*queue);
        outcome.metadata["totalUserCountInWorld"] = QString::number(*world);
        action(*world, *queue);
    } else {
        outcome.metadata["totalUserCountInQueue"] = QString::number(*world);
        outcome.Succeed(QORLogger::SuccessCode::Login_WorldsTotalUserCountedSuccess);
        action(*world, 0);
    }
}

Routine APIManager::GetUserCountInScene(QString roomID, RoomCountAction action)
{
    Outcome outcome({{"sessionID", nullptr}, {"roomID", roomID}});
    const Reply reply = co_await Http::PostForm(ExampleGlobals::userCountServerURL + "getUserCountInScene",
                                                {{"roomID", roomID}, {"worldName", PlayerInfoClass::worldName}});
    if (reply.Failed()) {
        outcome.Fail(QORLogger::ErrorCode::Login_GetUserCountInSceneError);
        action(-1, roomID);
        co_return;
    }
    const Json counts = ParseJson(reply.body);
    const std::optional<int> count = counts.is_object() ? CountOf(counts, "count") : std::nullopt;
    if (!count) {
        Log::Warning("The room's user count is not a whole number");
        co_return;
    }
    outcome.metadata["userCountInScene"] = QString::number(*count);
    outcome.Succeed(QORLogger::SuccessCode::Login_GetUserCountInSceneSuccess);
    action(*count, roomID);
}

Routine APIManager::GetVersionFromPortal(QString module, VersionAction action)
{
    Outcome outcome({{"sessionID", nullptr}, {"module", module}});
    const Reply reply = co_await Http::PostForm(baseURL + "getAppVersion", {{"module", module}});
    if (reply.Failed()) {
        outcome.Fail(QORLogger::ErrorCode::Login_GetVersionFromPortalError, reply);
        co_return;
    }
    QString text = reply.Text();
    while (text.startsWith('"'))
        text.remove(0, 1);
    while (text.endsWith('"'))
        text.chop(1);
    bool whole = false;
    const int version = text.toInt(&whole);
    if (!whole) {
        Log::Warning("The platform's version is not a whole number");
        co_return;
    }
    outcome.metadata["version"] = QString::number(version);
    outcome.Succeed(QORLogger::SuccessCode::Login_GetVersionFromPortalSuccess);
    action(version);
}

void APIManager::AddUserToLoginQueueFunc()
{
    StartRoutine(AddUserToLoginQueue());
}

Routine APIManager::AddUserToLoginQueue()
{
    Outcome outcome({{"sessionID", nullptr}, {"clientSocketID", WebSocketClient::id}});
    const Reply reply =
        co_await Http::PostForm(webSocketServerURL + "addUserToWorldsQueue",
                                {{"clientSocketID", WebSocketClient::id}, {"worldName", PlayerInfoClass::worldName}});
    if (reply.Failed()) {
        outcome.Fail(QORLogger::ErrorCode::Login_AddUserToLoginQueueError, reply);
        co_return;
    }
    if (reply.body.isEmpty()) {
        outcome.Fail(QORLogger::ErrorCode::Login_AddUserToLoginQueueError);
        Log::Warning("Error while in queue");
        co_return;
    }
    const Json place = ParseJson(reply.body);
    if (!place.is_object()) {
        outcome.Fail(QORLogger::ErrorCode::Login_AddUserToLoginQueueError);
        Log::Warning("Error while in queue jobj");
        co_return;
    }
    if (!place.contains("queueOrder")) {
        Log::Warning("The queue's reply carries no place");
        co_return;
    }
    const QString order = TextOf(place, "queueOrder");
    outcome.metadata["userOrderInQueue"] = order;
    outcome.Succeed(QORLogger::SuccessCode::Login_AddUserToLoginQueueSuccess);
    if (panelQueueInfoText)
        panelQueueInfoText.SetRichText(QueuePlaceText(order));
    if (panelWorldLimitInfo)
        panelWorldLimitInfo.SetActive(false);
    if (panelQueueInfo)
        panelQueueInfo.SetActive(true);
    for (Widget control : {Widget(loginButton), Widget(gmailLoginButton), Widget(ToggleTR), Widget(ToggleENG)})
        if (control)
            control.SetInteractable(false);
}

void APIManager::LetUserLoginDueToQueueIsReady()
{
    PlayerInfoClass::isQueueQuickLoginAllowed = false;
    StartButEventFunc();
}

void APIManager::goToLauncherSceneTime(int seconds)
{
    CallLater(float(seconds), &APIManager::goToLauncher);
}

void APIManager::goToLauncher()
{
    Scenes::LoadStart();
}

void APIManager::QuitApplication()
{
    Device::Current().Quit();
}

void APIManager::CloseVersionPanel()
{
    if (panelVersionOutdate)
        panelVersionOutdate.SetActive(false);
}

void APIManager::CloseWorldLimitPanel()
{
    if (panelWorldLimitInfo)
        panelWorldLimitInfo.SetActive(false);
}
