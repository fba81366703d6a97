/*
 * Carries the local player from a touched gate to another area. OnTriggerEnter filters contacts
 * and PassGate looks up the targets: a single one goes through TravelWithinLimit, several open a
 * popup whose buttons call the same method, and a missing entry leads to the main foyer. User
 * counts arrive asynchronously, so the routines recheck or share what they need after waiting.
 * Every journey ends in JoinRoom, and `instancePopupOn` keeps further gates shut while a choice is
 * open.
 */
#include "client/world/gates/GateTraveller.h"

#include "client/backend/APIManager.h"
#include "client/startup/config/ConfigObject.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/notices/ToastMessageController.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/gates/UIAreaInstancePopup.h"
#include "client/world/gates/UIAreaInstancePopupElement.h"
#include "client/world/player/PlayerManager.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace {

constexpr float kNoticeSeconds = 4;

/// The area's person limit: none when it states none, which is no limit.
std::optional<int> PersonLimit(const QString& roomID)
{
    const Json* limits = PlayerInfoClass::SceneLimits(roomID);
    if (!limits)
        return std::nullopt;
    const QString text = TextOf(*limits, "personLimit").trimmed();
    bool number = false;
    const int limit = text.toInt(&number);
    // Empty text also fails the number conversion, so this test comes first; otherwise an area
    // without a limit would log a warning.
    if (text.isEmpty())
        return std::nullopt;
    if (!number || limit < 0) {
        Log::Warning("The person limit of area " + roomID + " is not a number, so it is not checked: " + text);
        return std::nullopt;
    }
    return limit;
}

} // namespace

bool GateTraveller::IsGate(const QString& name)
{
    // The match is case-sensitive: "gate" and "gate_2" are gates, "Gate2" is not.
    return name.size() >= 4 && name.startsWith("gate");
}

void GateTraveller::OnFrame()
{
    // The cap of 1.5 lies above the arming time of 1.2, so the gates stay armed once the timer has
    // passed it.
    colliderTimer = std::min(colliderTimer + Time::Delta(), kColliderTimerLimit);
}

void GateTraveller::OnTriggerEnter(GameObject other)
{
    if (colliderTimer <= kGateArmSeconds || instancePopupOn || !IsGate(other.Name()))
        return;
    PassGate(other.Name());
}

void GateTraveller::PassGate(const QString& gate)
{
    // In a dynamic room the gate's own connections are not consulted: a guest is held back, and
    // others go to the main foyer.
    if (PlayerInfoClass::isDynamicRoomSystemActivated) {
        if (PlayerInfoClass::isGuestMode) {
            Log::Info("Guest cannot leave");
            return;
        }
        PlayerInfoClass::isGuestMode = false;
        // Cleared before travelling, because AddressableManager::RoomMaxPlayers would otherwise
        // give the next room the fixed size of a dynamic room.
        PlayerInfoClass::isDynamicRoomSystemActivated = false;
        PlayerInfoClass::dynamicRoomName = "";
        ConfigObject::Shared().ForgetDynamicRoom();
        JoinMainFoyerWithControl();
        return;
    }

    // Static so that `targets` can refer to it when the area has no record; a temporary would not
    // live long enough.
    static const Json none;
    const Json* current = PlayerInfoClass::SceneRecord(PlayerInfoClass::roomID);
    const Json& targets = current ? Member(Member(*current, "gateConnections"), gate) : none;
    if (!targets.is_array()) {
        JoinMainFoyerWithControl();
        return;
    }
    // One target travels directly; 0 or 3 targets open the popup, which has no buttons in the
    // first case.
    if (targets.size() != 1) {
        OpenAreaChoice(targets);
        return;
    }
    TravelWithinLimit(TextOf(targets.front()));
}

void GateTraveller::OpenAreaChoice(const Json& targets)
{
    const GameObject popup = Instantiate(popupAreaInstanceSelectorPrefab);
    if (!popup)
        return;
    // The popup needs the traveller to clear `instancePopupOn` when it closes. It is set here as
    // well as with each button, so a popup without buttons can also release the gates.
    if (const Ref<UIAreaInstancePopupElement> element = popup.Get<UIAreaInstancePopupElement>())
        element->traveller = this;
    // Each button has its own routine, so one slow count does not hold back the others.
    for (const Json& target : targets)
        StartRoutine(AddAreaButton(popup, TextOf(target)));
    instancePopupOn = true;
}

Routine GateTraveller::AddAreaButton(GameObject popup, QString target)
{
    // Shared with the callback, so a reply that outlasts this routine still writes to a live
    // counter. -1 means that no count came.
    auto count = std::make_shared<int>(-1);
    if (const Ref<APIManager> api = FindComponent<APIManager>())
        co_await api->GetUserCountInScene(target, [count](int users, QString) { *count = users; });
    // The user may have closed the popup while the count was awaited.
    if (!popup)
        co_return;
    const Json* record = PlayerInfoClass::SceneRecord(target);
    // An area missing from the world's list is still offered by its id; choosing it says that it cannot be found.
    QString name = record ? Localized(TextOf(*record, "pseudoSceneName"), TextOf(*record, "pseudoSceneNameENG")) : "";
    if (name.isEmpty())
        name = target;
    // With 3 users "Hall" becomes "Hall (3)"; an empty area shows "(0)", and an unknown count adds
    // nothing.
    if (*count != -1)
        name += QString(" (%1)").arg(*count);
    CreatePopupAreaInstanceButton(popup, name, target);
}

GameObject GateTraveller::CreatePopupAreaInstanceButton(GameObject instanceSelector, const QString& buttonName,
                                                        const QString& roomID)
{
    const Ref<UIAreaInstancePopupElement> element = instanceSelector.Get<UIAreaInstancePopupElement>();
    if (!element)
        return {};
    // Repeated here because this method is public and may be given a popup that OpenAreaChoice did
    // not prepare.
    element->traveller = this;
    const GameObject button = Instantiate(popupAreaButtonPrefab, element->listArea);
    if (const Ref<UIAreaInstancePopup> area = button ? button.Get<UIAreaInstancePopup>() : Ref<UIAreaInstancePopup>()) {
        area->SetInstanceName(buttonName);
        // The click handler reads this id when pressed, so it must name the target area, not the
        // label's text.
        area->instanceID = roomID;
        area->traveller = this;
        button.SetName("BTN_Area_" + roomID);
    }
    return button;
}

void GateTraveller::TravelWithinLimit(const QString& target, std::function<void()> whenFull)
{
    if (!PlayerInfoClass::SceneRecord(target)) {
        Log::Warning("The gate leads to area " + target + ", which is not in the world's scene list");
        ToastMessageController::Show(
            Localized("Bu kapının götürdüğü alan bulunamadı.", "The area behind this gate cannot be found."),
            kNoticeSeconds);
        return;
    }
    // No limit and a limit of 0 both mean unlimited, so no count is requested.
    const std::optional<int> limit = PersonLimit(target);
    if (!limit || *limit == 0) {
        Travel(target);
        return;
    }
    StartRoutine(CountThenTravel(target, *limit, std::move(whenFull)));
}

// Compares the users already inside with the limit: at a limit of 20, 19 users let the player in
// and 20 do not. Without a count the value is -1, which is below any limit that gets here, since
// TravelWithinLimit passes on only positive ones. The arguments are held by value to survive the
// wait.
Routine GateTraveller::CountThenTravel(QString target, int limit, std::function<void()> whenFull)
{
    auto count = std::make_shared<std::optional<int>>();
    const Ref<APIManager> api = FindComponent<APIManager>();
    if (api)
        co_await api->GetUserCountInScene(target, [count](int users, QString) { *count = users; });
    else
        Log::Warning("No backend client is at hand to count the users of area " + target);
    // A count that could not be had lets the user through, as a failed request does.
    if (count->value_or(-1) >= limit) {
        // A caller's handler replaces the toast, so the user is not told twice.
        if (whenFull)
            whenFull();
        else
            ToastMessageController::Show(Localized(TextFieldTypes::SocketRoomIsFull), kNoticeSeconds);
        co_return;
    }
    Travel(target);
}

void GateTraveller::Travel(const QString& target)
{
    JoinRoom(target, PlayerInfoClass::SceneCompanionName(target), PlayerInfoClass::sceneUniqueID);
}

void GateTraveller::JoinMainFoyerWithControl()
{
    QString roomID = PlayerInfoClass::mainFoyerRoomID;
    QString sceneName = PlayerInfoClass::mainFoyerSceneName;
    // Id and scene name are replaced together even if only one is blank, so the pair always
    // describes a single area.
    if (roomID.trimmed().isEmpty() || sceneName.trimmed().isEmpty()) {
        Log::Warning("Main foyer bu projede seçilmediği için sizi initial scene'e yönlendiriyorum");
        roomID = PlayerInfoClass::initalSceneRoomID;
        sceneName = PlayerInfoClass::initalSceneSceneName;
    }
    // Rejoining the current area would end the visit just to come back to it.
    if (roomID != PlayerInfoClass::sceneUniqueID)
        JoinRoom(roomID, sceneName, PlayerInfoClass::sceneUniqueID);
}

void GateTraveller::JoinRoom(const QString& roomID, const QString& sceneName, const QString& oldRoomID)
{
    // The hub's leave ends the visit; the scene controller then opens the start scene, which goes on into roomID.
    Object().Get<PlayerManager>()->JoinRoom(roomID, sceneName, oldRoomID);
}
