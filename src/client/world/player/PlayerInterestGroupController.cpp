/*
 * Places the user in an interest group and shows or hides the other participants to match. After a
 * delay, the local copy counts the groups that others have published as player properties and
 * picks one with room. A change updates the network subscription, publishes the new group, asks
 * the other owners to refresh whom they show, refreshes this client and takes the voice channel
 * along. PlayerInfoClass::interestGroup holds the current group, so the old one must be read
 * before SetInterestGroup replaces it.
 */
#include "client/world/player/PlayerInterestGroupController.h"

#include "client/stage/voice/AgoraManager.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/InterestGroups.h"
#include "client/world/player/PlayerManager.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

namespace {

const QString kGroupKey = "interestGroup";
const QString kVoiceKey = "agoraID";

/// The group a participant published, if it did.
std::optional<int> GroupOf(const RoomPlayer& player)
{
    // SetInterestGroup publishes a byte, but text holding a whole number is accepted as well;
    // anything else counts as no group.
    const Value value = player.Property(kGroupKey);
    if (const quint8* byte = value.As<quint8>())
        return *byte;
    if (const std::optional<QString> text = value.Text()) {
        bool number = false;
        const int group = text->toInt(&number);
        if (number)
            return group;
    }
    return std::nullopt;
}

} // namespace

bool PlayerInterestGroupController::IsLocal() const
{
    return View() && View()->IsMine();
}

void PlayerInterestGroupController::OnStart()
{
    roomInterestGroupLimit = InterestGroups::kDefaultLimit;
    if (!PlayerInfoClass::isDynamicRoomSystemActivated && PlayerInfoClass::sceneLimitations) {
        const auto entry = PlayerInfoClass::sceneLimitations->find(PlayerInfoClass::sceneUniqueID);
        if (entry != PlayerInfoClass::sceneLimitations->end()) {
            bool number = false;
            const QString limit = TextOf(entry->second, "interestLimit");
            // "300" becomes 255, "-5" becomes 0, and text that is no number gives the default of
            // 100. With a limit of 0 no group has room, so DetermineInterestGroup falls back to
            // group 1.
            const int value = limit.toInt(&number);
            // A limit too large for a group's count means no limit in practice.
            roomInterestGroupLimit =
                limit.isNull() || !number ? InterestGroups::kDefaultLimit : std::clamp(value, 0, 255);
        }
    }
    // This comes before the test for the local copy, so that remote hubs are registered under
    // their owner's actor number too.
    if (View())
        otherPlayerManagers.insert(View()->OwnerActor(), playerManager.get());
    if (IsLocal())
        CallLater(kCheckSeconds, &PlayerInterestGroupController::InterestGroupChecker);
}

void PlayerInterestGroupController::InterestGroupChecker()
{
    // The list's length decides which groups can be chosen: with three entries, groups 1 and 2.
    // The local user is left out of the count and takes up no place in it.
    std::vector<int> counts(size_t(interestGroups.size()), 0);
    for (const RoomPlayer& player : Network::Client().Players()) {
        if (player.isLocal)
            continue;
        const std::optional<int> group = GroupOf(player);
        // A group beyond the list, such as 250 with a shorter list, must not be used as an index
        // and is not counted.
        if (group && *group >= 0 && *group < int(counts.size()))
            ++counts[size_t(*group)];
    }
    interestGroups = QList<int>(counts.begin(), counts.end());
    ChangePhotonInterestGroup(
        InterestGroups::DetermineInterestGroup(counts, roomInterestGroupLimit, PlayerInfoClass::banLevel != 0));
}

void PlayerInterestGroupController::ChangePhotonInterestGroup(quint8 groupIndex)
{
    const quint8 old = PlayerInfoClass::interestGroup;
    const InterestGroups::Subscription change = InterestGroups::Move(old, groupIndex);
    Network::Client().ChangeInterestGroups(change.remove, change.add);
    // The new group is published before the refresh calls go out, because their receivers decide
    // from this property whom to show.
    SetInterestGroup(groupIndex);
    if (View())
        View()->SetGroup(groupIndex);
    for (const QPointer<PlayerManager>& hub : std::as_const(otherPlayerManagers)) {
        if (!hub || hub->IsLocal())
            continue;
        if (const Ref<NetworkView> view = hub->photonView; view && view->OwnerActor() != 0)
            view->RpcTo(view->OwnerActor(), "InterestGroupMeshAction");
    }
    InterestGroupMeshAction();
    FollowWithVoice(old);
}

void PlayerInterestGroupController::FollowWithVoice(quint8 old)
{
    // The group channel carries the group's number: a user who moves on must stop being heard by the old group.
    AgoraManager* voice = playerManager ? playerManager->agoraManager.get() : nullptr;
    if (!voice || !voice->engineCreated || old == PlayerInfoClass::interestGroup)
        return;
    // Only a user who is in the old group's channel follows; one in another voice channel stays
    // there.
    if (playerManager->voiceChannelString != voice->GroupChannelOf(old))
        return;
    // The callback holds the hub weakly, as the hub may be gone by the time it runs.
    QPointer<PlayerManager> hub = playerManager.get();
    voice->SwitchChannel([hub](AgoraManager& manager) {
        manager.onJoinButtonClicked2(false, false);
        if (hub)
            hub->AgoraCheckMicStatus();
    });
}

void PlayerInterestGroupController::SetInterestGroup(quint8 index)
{
    PlayerInfoClass::interestGroup = index;
    Network::Client().SetLocalPlayerProperties(
        {{kVoiceKey, Value(PlayerInfoClass::agoraID)}, {kGroupKey, Value(index)}});
}

void PlayerInterestGroupController::InterestGroupMeshAction()
{
    // The call reaches the copy that the receiving client owns, which looks at every other participant.
    if (!IsLocal())
        return;
    for (const RoomPlayer& player : Network::Client().Players()) {
        if (player.isLocal)
            continue;
        const std::optional<int> group = GroupOf(player);
        const QPointer<PlayerManager> hub = otherPlayerManagers.value(player.actor);
        // A participant without a published group or a registered hub keeps its present
        // visibility.
        if (!group || !hub)
            continue;
        // This switches the whole player object, so showing it again also runs MeshEnabler's
        // restore.
        hub->Object().SetActive(InterestGroups::Sees(PlayerInfoClass::interestGroup, quint8(*group)));
    }
}

void PlayerInterestGroupController::OnPlayerEnteredRoom(const RoomPlayer& /*player*/)
{
    if (!IsLocal())
        return;
    // A newcomer publishes a group only after a delay of its own. A pass that finds none changes
    // nothing, and the second pass gives it another chance.
    CallLater(kNewcomerSeconds, &PlayerInterestGroupController::InterestGroupMeshAction);
    CallLater(kNewcomerAgainSeconds, &PlayerInterestGroupController::InterestGroupMeshAction);
}
