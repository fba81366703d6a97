#pragma once

#include "client/avatar/npc/NPCAttributes.h"
#include "engine/scene/Component.h"

class Animator;
class LoadAvatarNPC;
class NPCManager;
class NavMeshAgent;
class SeatObjScript;
Q_MOC_INCLUDE("client/avatar/npc/LoadAvatarNPC.h")

/// One non-player character, on its own object: it draws a random look for its record, has its avatar built through
/// the manager's queue, and then lives as its record says: stands and idles with random poses, strolls between the
/// manager's stops, or walks to a free seat and sits a while. It walks over the scene's walkable surface, round
/// whatever stands in the way.
class NPCPlayerController : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whether it gets an avatar at all.
    SCENE_VALUE(bool, isBot, true)
    SCENE_REF(LoadAvatarNPC, loadAvatar)

public:
    /// Seconds without walking, turning or sitting after which it idles.
    static constexpr float kIdleAfterSeconds = 5.0f;

    QPointer<NPCAttributes> npcAttributes;
    QPointer<NPCManager> npcManager;
    Ref<SeatObjScript> seatObj;
    Ref<Animator> animator;
    Ref<NavMeshAgent> agent;
    GameObject avatar;
    bool isAvatarSettingsSet = false;
    bool isAvatarLoaded = false;
    bool isNPCAttributesSet = false;
    bool isSitting = false;
    bool onIdleAnimation = false;
    float idleTimer = 0;
    bool isIdle = false;
    bool isWalking = false;
    bool isTurning = false;

    void SetNPCAttributes(NPCAttributes* attributes);
    Routine CreateLocalBot();
    void AnimatorRebind();
    void RandomStandingTopAnimation();
    void RandomStandingBottomAnimation();
    void sitBotPlayer(GameObject seat);
    void standupBotPlayer();
    void DisableBot();
    void EnableBot();

private:
    void OnFrame() override;
    void OnDestroy() override;
    /// What the character does once its avatar stands, for as long as it lives.
    Routine Live();
    /// Walks to `place`; false when there is no way there.
    Routine WalkTo(QVector3D place, bool* arrived);
    GameObject FreeSeat() const;
    void SetPose(const char* parameter, int value);

    /// Whether the body below the head is drawn as one mesh a level, as the players' are.
    bool bodyMerged = false;
    /// Which idle spell the pose timers belong to; a timer of an earlier spell ends its chain.
    int idleSpell = 0;
};
