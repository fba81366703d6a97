/*
 * Turns a participant's state into one row, and the row's controls into remote calls. Fill takes
 * both hubs, copies what the row shows and, on its first run, hooks up the mute, voice and room
 * listeners. OnFrame then follows the raised hand and the presenter mark, which can change without
 * a new Fill. The controls' calls all pass through Send, which addresses the participant's own
 * client and stays silent while Fill sets the widgets.
 */
#include "client/world/social/AdminPanelListElement.h"

#include "client/backend/APIManager.h"
#include "client/stage/moderation/ModerationRules.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/locations/ProjectObject.h"
#include "client/world/player/PlayerManager.h"
#include "net/rooms/NetworkView.h"

#include <QQuickItem>

namespace {

// Accepts a null object, since the control groups are optional in the scene, and touches the
// object only when its state differs.
void Show(GameObject object, bool shown)
{
    if (object && object.ActiveSelf() != shown)
        object.SetActive(shown);
}

} // namespace

std::pair<QStringList, QStringList> AdminPanelListElement::RoomChoice()
{
    const bool turkish = LanguageSelectorObject::Shared().AppLanguageType() == AppLanguageTypes::TR;
    const ProjectObject& areas = turkish ? ProjectObject::Turkish() : ProjectObject::English();
    QStringList names = {Localized("Odaya gönder", "Send to a room")};
    QStringList ids;
    // Stops at the shorter list so that names and ids stay paired. The title makes names one
    // longer than ids: option 1 belongs to ids[0], option 2 to ids[1].
    for (qsizetype i = 0; i < areas.scenesRoomID.size() && i < areas.sceneNames.size(); ++i) {
        names << areas.sceneNames[i];
        ids << areas.scenesRoomID[i];
    }
    return {names, ids};
}

void AdminPanelListElement::OnStart()
{
    // The id is empty when Fill has not run yet; Fill then sets the name itself.
    if (!playerId.isEmpty())
        Object().SetName(playerId + "(AdminList)");
    ShowControls();
}

// Two null hubs would compare equal, so a row without a participant is not taken for the viewer's
// own.
void AdminPanelListElement::ShowControls()
{
    // Nobody moderates themselves.
    const bool own = thisPlayerManager && thisPlayerManager == localPlayerManager;
    const RowControls controls = own ? RowControls{} : ModerationRules::RowControlsFor(PlayerInfoClass::privilege);
    Show(muteToggleObj, controls.mute);
    Show(sound2dObj, controls.voiceMode);
    Show(sceneSenderObj, controls.voiceMode);
    Show(makeAnnBtnObj, controls.presenter);
    Show(retireAnnBtnObj, controls.presenter);
    Show(intGroupFieldObj, controls.group);
    Show(intGroupSearchBtn, controls.group);
    Show(kickBtn, controls.kick);
    Show(banBtn, controls.ban);
}

void AdminPanelListElement::Fill(PlayerManager* hub, PlayerManager* local)
{
    thisPlayerManager = hub;
    localPlayerManager = local;
    const auto [roomNames, rooms] = RoomChoice();
    roomIds = rooms;
    // Showing the participant's state is not a moderator's change: the listeners hear nothing of it.
    filling = true;
    if (thisPlayerManager) {
        playerId = thisPlayerManager->playerId;
        photonView = thisPlayerManager->photonView;
        playerNameText.SetText(thisPlayerManager->playerName);
        Object().SetName(playerId + "(AdminList)");
        if (muteToggle)
            muteToggle.SetOn(thisPlayerManager->mutedByAdmin);
        if (soundBlendToggle)
            soundBlendToggle.SetOn(thisPlayerManager->audio3dMeter == 0);
        Show(handRiseIcon, thisPlayerManager->handRised == 1);
        ShowRoleIcon();
    }
    if (sceneSenderDropdown)
        sceneSenderDropdown.SetOptions(roomNames);
    // Must be cleared before the user can touch a control, because Send drops everything while it
    // is set.
    filling = false;
    if (ActiveAndEnabled())
        ShowControls();
    // The listeners are added once. Adding them again on a refill would send each change several
    // times.
    if (filled)
        return;
    filled = true;
    if (muteToggle)
        muteToggle.OnChange(this, [this](bool on) { Send("MuteByAdmin", {Value(on)}); });
    // On means 2D and is sent as 0, off as 1, matching the test for audio3dMeter == 0 that sets
    // the toggle above.
    if (soundBlendToggle)
        soundBlendToggle.OnChange(this, [this](bool on) { Send("micVolume2dOr3d", {Value(qint32(on ? 0 : 1))}); });
    if (sceneSenderDropdown)
        sceneSenderDropdown.OnChange(this, [this](int option) {
            if (const std::optional<QString> room = ModerationRules::RoomOfOption(roomIds, option))
                Send("GoToNewScene", {Value(*room)});
        });
}

void AdminPanelListElement::ShowRoleIcon()
{
    if (!roleIcon || !thisPlayerManager)
        return;
    // The two lists are paired by index, so an entry added to one needs its partner at the same
    // place in the other. For example "moderator" is at 2 and gives "icon:gavel"; an unlisted role
    // gives -1 and hides the icon.
    static const QStringList roles = {"admin",    "cameraman", "moderator",   "presenter",
                                      "security", "speaker",   "boothmaster", "quizmaster"};
    static const QStringList glyphs = {"shield_person", "videocam", "gavel",      "co_present",
                                       "security",      "campaign", "storefront", "quiz"};
    const int role = roles.indexOf(thisPlayerManager->userPrivilege);
    roleIcon.SetActive(role >= 0);
    if (role >= 0)
        roleIcon.SetSprite("icon:" + glyphs[role]);
}

void AdminPanelListElement::OnFrame()
{
    if (!thisPlayerManager)
        return;
    const bool raised = thisPlayerManager->handRised == 1;
    // The icon's own active state serves as the memory of the last frame. As Fill sets it too, a
    // hand already up at that time does not move the row.
    if (handRiseIcon && raised != handRiseIcon.ActiveSelf()) {
        handRiseIcon.SetActive(raised);
        // A raised hand moves its row to the top of the list, once, as the hand goes up.
        if (raised) {
            QQuickItem& item = Widget(Object()).Item();
            const QList<QQuickItem*> siblings =
                item.parentItem() ? item.parentItem()->childItems() : QList<QQuickItem*>();
            // Changes the row's place among its parent's children; a row that is already first is
            // left alone.
            if (!siblings.isEmpty() && siblings.first() != &item)
                item.stackBefore(siblings.first());
        }
    }
    Show(image_Presenter, thisPlayerManager->isAnnouncer == 1);
}

// Sends to the view's owner alone, not to the whole room. Without a view, the call is dropped.
void AdminPanelListElement::Send(const char* call, const ValueList& arguments)
{
    if (filling || !photonView)
        return;
    photonView->RpcTo(photonView->OwnerActor(), call, arguments);
}

void AdminPanelListElement::MakePresenter()
{
    Send("AssigneAnnouncer");
}

void AdminPanelListElement::RetirePresenter()
{
    Send("LeftPresenter");
}

void AdminPanelListElement::SendToGroup()
{
    if (!interestGroupSendField)
        return;
    // Text that gives no group number sends nothing.
    if (const std::optional<quint8> group = ModerationRules::GroupNumber(interestGroupSendField.Text()))
        Send("SendInterestGroup", {Value(*group)});
}

void AdminPanelListElement::Kick()
{
    Send("QuitApplication");
}

void AdminPanelListElement::Ban()
{
    if (!thisPlayerManager || !localPlayerManager)
        return;
    // The backend's two entries go out on their own; the participant is sent away at once.
    if (const Ref<APIManager> backend = localPlayerManager->Object().Get<APIManager>()) {
        backend->StartRoutine(backend->BanPlayer(thisPlayerManager->playerAccountID, 1));
        localPlayerManager->PlayerBannedNotification(thisPlayerManager->playerName);
        backend->StartRoutine(backend->AddBannedIP(thisPlayerManager->playeripadress));
    }
    // Sent even when the local hub's object has no APIManager; the entries and the notice are then
    // skipped.
    Send("BanPlayerEvent");
}
