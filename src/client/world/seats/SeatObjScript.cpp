/*
 * Trigger events keep the list of player objects inside, and a timed check compares that list with
 * the hubs' seated flags to set sittingPlayer and isFull. When the seated player leaves the
 * trigger the seat is freed at once, without waiting for the check. With no player seated, isFull
 * follows sittingCharacter.
 */
#include "client/world/seats/SeatObjScript.h"

#include "client/world/Layer.h"
#include "client/world/player/PlayerManager.h"
#include "engine/core/Time.h"

#include <algorithm>

bool SeatObjScript::IsPlayer(GameObject object)
{
    return object && (object.Layer() == Layer::Player || object.Layer() == Layer::LocalPlayer);
}

bool SeatObjScript::IsSeatTrigger(GameObject object)
{
    return object && (object.Layer() == Layer::Seat || object.Layer() == Layer::SecondSeat);
}

bool SeatObjScript::Seated(GameObject player)
{
    const Ref<PlayerManager> hub = player.Get<PlayerManager>();
    return hub && hub->isSitting;
}

void SeatObjScript::OnTriggerEnter(GameObject other)
{
    if (IsPlayer(other))
        collidePlayerList.push_back(other);
}

void SeatObjScript::OnTriggerExit(GameObject other)
{
    if (!IsPlayer(other))
        return;
    // One exit erases one entry, so a player who entered twice and left once is still listed and
    // keeps the seat.
    if (const auto at = std::find(collidePlayerList.begin(), collidePlayerList.end(), other);
        at != collidePlayerList.end())
        collidePlayerList.erase(at);
    DropGone();
    const bool stillInside =
        std::find(collidePlayerList.begin(), collidePlayerList.end(), other) != collidePlayerList.end();
    if (sittingPlayer && other == sittingPlayer && !stillInside)
        Free();
}

void SeatObjScript::OnFrame()
{
    timer += Time::Delta();
    if (timer > kRecheckSeconds)
        Recheck();
}

void SeatObjScript::Recheck()
{
    DropGone();
    // The first seated player in order of entry wins.
    for (const GameObject& player : collidePlayerList) {
        if (Seated(player)) {
            sittingPlayer = player;
            isFull = true;
            break;
        }
        isFull = bool(sittingCharacter);
        sittingPlayer = {};
    }
    // With an empty list the loop makes no pass, so a player still recorded here is checked
    // separately.
    if (sittingPlayer && !Seated(sittingPlayer))
        Free();
    if (!sittingPlayer)
        isFull = bool(sittingCharacter);
    // A direct call restarts the wait too.
    timer = 0;
}

void SeatObjScript::DropGone()
{
    std::erase_if(collidePlayerList, [](const GameObject& player) { return !player; });
}

void SeatObjScript::Free()
{
    // A player seated in basic mode hangs under the seat; it keeps its place when let go.
    if (sittingPlayer && sittingPlayer.Parent() == Object()) {
        const Pose pose = sittingPlayer.WorldPose();
        sittingPlayer.SetParent({});
        sittingPlayer.SetWorldPose(pose);
    }
    sittingPlayer = {};
    isFull = bool(sittingCharacter);
}
