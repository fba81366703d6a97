/*
 * Runs the room panel's popups and the chain of portal requests that ends in a join.
 * getDynamicRoomSettings starts Settings, which on success starts Details, which in turn schedules
 * MoveIntoRoom; a failed step logs and ends the chain. The steps hand their results on through the
 * static fields of PlayerInfoClass, so the popup's link and the final join read what Details
 * stored there.
 */
#include "client/world/dynamicrooms/DynamicRoomManagerCP.h"

#include "client/startup/config/ConfigObject.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/dynamicrooms/DynamicRoomName.h"
#include "client/world/player/PlayerManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "net/http/Http.h"
#include "net/rooms/Network.h"

namespace {

// Delay between storing the room's details and asking for the join.
constexpr float kMoveSeconds = 2;
const QString kRoomPrefix = "DynamicRoom#";

QString PortalURL()
{
    return ConfigObject::Shared().NearestAdresses().portalURL;
}

// Fails on empty text, fractions and numbers beyond the range of int, and then leaves 0 in
// `value`: "12" gives true and 12, "12.5" gives false and 0.
bool WholeNumber(const QString& text, int& value)
{
    bool whole = false;
    value = text.toInt(&whole);
    return whole;
}

} // namespace

void DynamicRoomManagerCP::OnStart()
{
    if (!playerManager->IsLocal()) {
        Object().Destroy();
        return;
    }
    const QString name = PlayerInfoClass::dynamicRoomName;
    const QString room = PlayerInfoClass::roomID;
    // The prefix may stand on either side: the name "abc" matches the room ids "abc" and
    // "DynamicRoom#abc", and the name "DynamicRoom#abc" matches the id "abc".
    if (PlayerInfoClass::isDynamicRoomSystemActivated
        && (room == name || room == kRoomPrefix + name || name == kRoomPrefix + room))
        ShowLinkPopup();
}

void DynamicRoomManagerCP::ShowLinkPopup()
{
    Text_Link.SetText(PlayerInfoClass::dynamicRoomLink);
    GO_LinkPopUp.SetActive(true);
}

void DynamicRoomManagerCP::ShowExitWarning()
{
    GO_LinkPopUp.SetActive(false);
    GO_LinkCopiedPopUp.SetActive(false);
    GO_RoomGuestWarning.SetActive(true);
}

void DynamicRoomManagerCP::CopyLink()
{
    // Takes the text from the label, so what is copied is exactly what the popup shows.
    Device::Current().CopyToClipboard(Text_Link.Text());
    GO_LinkPopUp.SetActive(false);
    GO_LinkCopiedPopUp.SetActive(true);
}

void DynamicRoomManagerCP::GoLauncher()
{
    // These fields are static and outlive the scene, so a scene change alone would not reset them;
    // they are set before the load is requested.
    PlayerInfoClass::isGuestMode = false;
    PlayerInfoClass::isLogin = false;
    PlayerInfoClass::appStarted = false;
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::dynamicRoomName = "";
    ConfigObject::Shared().ForgetDynamicRoom();
    Network::LoadLevel(Scenes::StartScene());
}

void DynamicRoomManagerCP::getDynamicRoomSettings(const QString& roomName)
{
    StartRoutine(Settings(roomName));
}

// The name is taken by value because the routine is suspended during the request, when a reference
// to the caller's string could already dangle.
Routine DynamicRoomManagerCP::Settings(QString roomName)
{
    const Reply reply = co_await Http::PostForm(PortalURL() + "dynamicroom/getDynamicRoomSettings", {});
    // A network error leaves isDynamicRoomSystemActivated as it was, whereas an error reported by
    // the portal below switches it off.
    if (reply.NetworkError()) {
        Log::Error("<color=red>" + reply.error + "</color>");
        co_return;
    }
    const QString text = reply.Text().trimmed();
    // The error word is matched both bare and in JSON quotes, since the comparison is made on the
    // raw text before parsing.
    if (reply.Failed() || text.isEmpty() || text == "error" || text == "\"error\"") {
        Log::Error("<color=red>Error happened about dynamicroom settings db</color>");
        PlayerInfoClass::isDynamicRoomSystemActivated = false;
        co_return;
    }
    const Json settings = ParseJson(reply.body);
    const QString version = TextOf(settings, "ver");
    int minutes = 0;
    int users = 0;
    // Version, duration and user count must all be readable before any is stored, so a bad answer
    // leaves the earlier values whole.
    if (version.isEmpty() || !WholeNumber(TextOf(settings, "durationMinutes"), minutes)
        || !WholeNumber(TextOf(settings, "maxUserCount"), users)) {
        Log::Error("<color=red>Dynamic room critical error happened!</color>");
        co_return;
    }
    Log::Info("Version : " + version);
    Log::Info("Duration : " + QString::number(minutes));
    Log::Info("MaxUserCount : " + QString::number(users));
    PlayerInfoClass::dynamicRoomVersion = version;
    PlayerInfoClass::dynamicRoomDurationMinutes = minutes;
    PlayerInfoClass::dynamicRoomMaxUserCount = users;
    StartRoutine(Details(roomName));
}

Routine DynamicRoomManagerCP::Details(QString roomName)
{
    const Reply reply = co_await Http::PostForm(PortalURL() + "dynamicroom/getDynamicRoom", {{"roomNameID", roomName}});
    if (reply.NetworkError()) {
        Log::Error(reply.error);
        co_return;
    }
    // A failed reply becomes an empty Json, which is not an object, and so ends in the same branch
    // as an answer without a usable scene index.
    const Json room = reply.Failed() ? Json() : ParseJson(reply.body);
    int sceneType = 0;
    if (!room.is_object() || !WholeNumber(TextOf(room, "roomSceneIndex"), sceneType)) {
        Log::Warning("<color=orange>There is no room named</color>");
        PlayerInfoClass::isDynamicRoomSystemActivated = false;
        co_return;
    }
    // Written only after the checks above, since MoveIntoRoom takes the name and scene type from
    // here.
    PlayerInfoClass::dynamicRoomName = roomName;
    PlayerInfoClass::dynamicRoomLink = DynamicRoomName::Link(roomName, ExampleGlobals::dynamicRoomsDomain);
    PlayerInfoClass::dynamicRoomSceneType = sceneType;
    PlayerInfoClass::addressableSceneLabel = QString::number(sceneType);
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::isGuestMode = false;
    ConfigObject::Shared().NearestAdresses().dynamicRoomName = roomName;
    CallLater(kMoveSeconds, [this] { MoveIntoRoom(); });
}

void DynamicRoomManagerCP::MoveIntoRoom()
{
    // 0 selects "WorkShopA"; any other value, a negative one included, selects "Dome".
    const QString scene = PlayerInfoClass::dynamicRoomSceneType != 0 ? "Dome" : "WorkShopA";
    playerManager->JoinRoom(PlayerInfoClass::dynamicRoomName, scene, PlayerInfoClass::sceneUniqueID);
}
