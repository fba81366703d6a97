#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/achievements/AchievementManagerQuorlin.h"
#include "client/world/navigation/NavMeshGuide.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/seats/SeatObjScript.h"
#include "driver/Command.h"
#include "engine/animation/Animator.h"

namespace {

/// Every player by user id: whether it sits, and the state its avatar's whole body plays; and every seat of the
/// scene by name: whether it is taken, and by whom.
Json Seating(const Json&)
{
    Json players = Json::object();
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>()) {
        const Ref<Animator> animator = hub->playerAnimator;
        players[hub->Object().Name().toStdString()] = {
            {"sitting", hub->isSitting},
            {"body", animator && animator->LayerCount() > 0 ? animator->CurrentState(0) : QString()},
            {"seat", hub->seatObjScript ? hub->seatObjScript->Object().Name() : QString()},
        };
    }
    Json seats = Json::object();
    for (const Ref<SeatObjScript>& seat : FindComponents<SeatObjScript>())
        seats[seat->Object().Name().toStdString()] = {
            {"full", seat->isFull},
            {"by", seat->sittingPlayer ? seat->sittingPlayer.Name() : QString()},
        };
    return {{"players", players}, {"seats", seats}};
}

/// The local player's achievements: whether the tracker has them, and each one's progress and unlock state by id.
Json AchievementState(const Json&)
{
    Json state = {{"loaded", false}, {"unlocked", Json::array()}};
    for (const Ref<AchievementManagerQuorlin>& tracker : FindComponents<AchievementManagerQuorlin>()) {
        if (!tracker->isAchievementLoaded || !tracker->achievements)
            continue;
        state["loaded"] = true;
        for (const Achievement& record : tracker->achievements->achievements)
            if (record.unlocked)
                state["unlocked"].push_back(record.id);
    }
    return state;
}

/// The local player's path guide: with a "target" (a player's user id), leads there as the user list's destination
/// action does; reports whether it guides and the corners of its way.
Json Guide(const Json& arguments)
{
    for (const Ref<PlayerManager>& hub : FindComponents<PlayerManager>()) {
        if (!hub->IsLocal() || !hub->navMeshGuide)
            continue;
        NavMeshGuide& guide = *hub->navMeshGuide;
        if (arguments.contains("target")) {
            const PlayerManager* target = PlayerManager::Find(TextOf(arguments, "target"));
            if (!target)
                throw std::runtime_error("no such player");
            guide.SetPath(target->Object(), true);
        }
        Json corners = Json::array();
        for (const QVector3D& corner : guide.path)
            corners.push_back({corner.x(), corner.y(), corner.z()});
        return {{"guiding", guide.isGuiding}, {"path", corners}};
    }
    throw std::runtime_error("no local player with a guide");
}

const Command commands[] = {{"seating", Seating}, {"achievements", AchievementState}, {"guide", Guide}};

} // namespace
