#include "client/avatar/npc/NPCPlayerController.h"
#include "client/world/seats/SeatObjScript.h"
#include "driver/Command.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {

/// Every non-player character by object name: where it stands, whether its avatar is built, whether it walks or
/// sits and on which seat, the state its body plays and its standing poses.
Json Characters(const Json&)
{
    Json characters = Json::object();
    for (const Ref<NPCPlayerController>& npc : FindComponents<NPCPlayerController>()) {
        const QVector3D at = npc->Object().Position();
        const Ref<Animator> animator = npc->animator;
        const QVector3D velocity = npc->agent ? npc->agent->Velocity() : QVector3D();
        characters[npc->Object().Name().toStdString()] = {
            {"position", {at.x(), at.y(), at.z()}},
            {"built", bool(npc->avatar)},
            {"walking", npc->isWalking},
            {"speed", velocity.length()},
            {"sitting", npc->isSitting},
            {"idle", npc->isIdle},
            {"seat", npc->seatObj ? npc->seatObj->Object().Name() : QString()},
            {"body", animator && animator->LayerCount() > 0 ? animator->CurrentState(0) : QString()},
            {"standingTop", animator ? animator->GetInteger("StandingTop") : 0},
            {"standingBottom", animator ? animator->GetInteger("StandingBottom") : 0},
        };
    }
    return characters;
}

const Command commands[] = {{"characters", Characters}};

} // namespace
