/*
 * Carries one character from its record to a figure that moves about. OnFrame advances it in
 * steps: it draws the look, hands CreateLocalBot to the manager's queue, merges the body once its
 * levels of detail are set, and feeds speed and idle state to the animator. CreateLocalBot starts
 * Live, the routine that walks and sits through WalkTo, sitBotPlayer and standupBotPlayer. A seat
 * is claimed through its sittingCharacter before the walk, and the claim has to be given up on
 * each way out. The idle poses run on timers beside this, told apart by idleSpell.
 */
#include "client/avatar/npc/NPCPlayerController.h"

#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/npc/LoadAvatarNPC.h"
#include "client/avatar/npc/NPCManager.h"
#include "client/startup/routines/CoroutineQueue.h"
#include "client/world/seats/SeatObjScript.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {

constexpr float kAgentRadius = 0.15f;
constexpr float kAgentSpeed = 1.0f;
/// The animator's "Speed" of an ordinary walk.
constexpr float kWalkParameter = 0.5f;
constexpr int kPoseCount = 7;
constexpr int kTopPoseDelayHigh = 81;
constexpr int kBottomPoseDelayHigh = 41;
constexpr int kPoseDelayLow = 10;
/// How long a pause between two walks, or a sitting, lasts, in seconds.
constexpr int kPauseLow = 8;
constexpr int kPauseHigh = 25;
constexpr int kSitLow = 40;
constexpr int kSitHigh = 120;
/// Closer than this to a seat, the character sits down on it.
constexpr float kArrival = 1.0f;

} // namespace

void NPCPlayerController::SetNPCAttributes(NPCAttributes* attributes)
{
    npcAttributes = attributes;
    isNPCAttributesSet = true;
}

void NPCPlayerController::OnFrame()
{
    const Ref<CoroutineQueueActive> queue = npcManager ? npcManager->queue : Ref<CoroutineQueueActive>();
    // This test stands above the one that draws the look, so the building is queued a frame after
    // the look is set. isAvatarLoaded means queued, not built; setting it at once keeps the
    // routine from being queued again each frame.
    if (!isAvatarLoaded && isAvatarSettingsSet && queue) {
        queue->queue.EnqueueAction(CreateLocalBot());
        isAvatarLoaded = true;
    }
    if (!isAvatarSettingsSet && isNPCAttributesSet && npcAttributes) {
        loadAvatar->SetGender(npcAttributes->gender);
        loadAvatar->SetAvatarSettings();
        isAvatarSettingsSet = true;
    }
    if (onIdleAnimation) {
        // A timer cannot be called back here, so it carries the number of its spell and does
        // nothing if that has changed by the time it fires. Without this, an old chain would go on
        // posing a character that walks or sits.
        const int spell = idleSpell;
        CallLater(float(Random::Range(kPoseDelayLow, kTopPoseDelayHigh)), [this, spell] {
            if (spell == idleSpell)
                RandomStandingTopAnimation();
        });
        CallLater(float(Random::Range(kPoseDelayLow, kTopPoseDelayHigh)), [this, spell] {
            if (spell == idleSpell)
                RandomStandingBottomAnimation();
        });
        onIdleAnimation = false;
    }
    if (avatar && !bodyMerged) {
        // Dressed for good once its levels of detail stand: a few draw calls a character instead of twenty.
        const Ref<AvatarBodySettings> body = avatar.Get<AvatarBodySettings>();
        if (body && body->lodSetted) {
            // Set before the merge so that the merge is done once for this avatar.
            bodyMerged = true;
            body->MergeStaticParts();
            body->UpdateLODGroup();
        }
    }
    isWalking = agent && agent->HasPath();
    // Full agent speed, 1.0, gives 0.5, the ordinary walk; half speed gives 0.25. Without an agent
    // the value is 0, and it is capped at 1.
    if (animator)
        animator->SetFloat("Speed",
                           agent ? std::min(1.0f, agent->Velocity().length() / kAgentSpeed * kWalkParameter) : 0.0f);
    if (isWalking || isTurning || isSitting) {
        // The timer is above zero only on the first frame after standing still, so the poses are
        // reset once and not on each frame of the walk.
        if (idleTimer > 0) {
            idleTimer = 0;
            if (isIdle) {
                // The poses of the spell that ends give way to the walk or the seat.
                ++idleSpell;
                SetPose("StandingTop", 0);
                SetPose("StandingBottom", 0);
            }
            isIdle = false;
        }
    } else {
        idleTimer += Time::Delta();
        // The isIdle test lets onIdleAnimation be raised once per spell; otherwise each further
        // frame would start another pair of timer chains.
        if (idleTimer > kIdleAfterSeconds && !isIdle) {
            isIdle = true;
            onIdleAnimation = true;
        }
    }
}

void NPCPlayerController::SetPose(const char* parameter, int value)
{
    if (animator)
        animator->SetInteger(parameter, value);
}

// Each call sets one pose and books the next call, so the chain keeps itself going until the spell
// number changes. The top and bottom halves have separate chains and change at different times.
void NPCPlayerController::RandomStandingTopAnimation()
{
    const int spell = idleSpell;
    const auto again = [this, spell] {
        if (spell == idleSpell)
            RandomStandingTopAnimation();
    };
    // Until the avatar is built there is nothing to pose; the chain waits for it.
    if (!animator) {
        CallLater(1.0f, again);
        return;
    }
    const int pose = Random::Range(0, kPoseCount);
    animator->SetInteger("StandingTop", pose);
    Log::Info("StandingTopAnimation: " + QString::number(pose));
    CallLater(float(Random::Range(kPoseDelayLow, kTopPoseDelayHigh)), again);
}

void NPCPlayerController::RandomStandingBottomAnimation()
{
    const int spell = idleSpell;
    const auto again = [this, spell] {
        if (spell == idleSpell)
            RandomStandingBottomAnimation();
    };
    if (!animator) {
        CallLater(1.0f, again);
        return;
    }
    const int pose = Random::Range(0, kPoseCount);
    animator->SetInteger("StandingBottom", pose);
    Log::Info("StandingBottomAnimation: " + QString::number(pose));
    CallLater(float(Random::Range(kPoseDelayLow, kBottomPoseDelayHigh)), again);
}

Routine NPCPlayerController::CreateLocalBot()
{
    if (isBot) {
        // The avatar is read straight after this call, so the builder must have set it by the time
        // it returns. When it has none, the character stays without agent and animator, and Live
        // is not started.
        loadAvatar->CreateAvatar();
        avatar = loadAvatar->avatar;
        if (avatar) {
            avatar.SetParent(Object());
            avatar.SetName("Avatar");
            // Cleared after the parenting, so that the avatar stands exactly on the character's
            // object. The agent is put on that object, and the avatar follows as its child.
            avatar.SetLocalPosition({});
            avatar.SetLocalRotation({});
            agent = Object().GetOrAdd<NavMeshAgent>();
            agent->radius = kAgentRadius;
            agent->speed = kAgentSpeed;
            const Ref<AudioSource> voice = Object().GetOrAdd<AudioSource>();
            voice->playOnAwake = false;
            const Ref<AvatarBodySettings> body = avatar.Get<AvatarBodySettings>();
            animator = body ? body->animator : Ref<Animator>();
            CallLater(1.0f, &NPCPlayerController::AnimatorRebind);
            StartRoutine(Live());
        }
    }
    co_await NextFrame();
}

// Runs a second after the avatar is attached. The beard slot and its first child get their fixed
// names before Rebind, so that the animator binds with those names in place.
void NPCPlayerController::AnimatorRebind()
{
    const Ref<AvatarBodySettings> body = avatar ? avatar.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>();
    if (body && body->beardSlot) {
        Log::Info("Changing Beard");
        body->beardSlot.SetName("PFB_Avatar_M_Facial_Hair_001");
        const std::vector<GameObject> children = body->beardSlot.Children();
        if (!children.empty())
            children.front().SetName("M_Facial_Hair_001");
    }
    if (animator)
        animator->Rebind();
}

GameObject NPCPlayerController::FreeSeat() const
{
    std::vector<GameObject> free;
    for (const Ref<SeatObjScript>& seat : FindComponents<SeatObjScript>()) {
        // A seat that another character is still walking to has its sittingCharacter set and so
        // counts as taken.
        if (!seat->isFull && !seat->sittingCharacter && !seat->isDrawingChair)
            free.push_back(seat->Object());
    }
    return free.empty() ? GameObject() : Random::Pick(free);
}

Routine NPCPlayerController::WalkTo(QVector3D place, bool* arrived)
{
    *arrived = false;
    // With no agent or no way there, the routine ends at once and the result stays false. The flag
    // is the caller's and is written after a wait, so it must outlive this routine; Live awaits
    // the walk with the flag in its own frame.
    if (!agent || !agent->SetDestination(place))
        co_return;
    // A path can also end short of the place, so the distance decides: stopping 0.8 away counts as
    // arrived, 1.5 away does not.
    co_await Until([this] { return !agent || !agent->HasPath(); });
    *arrived = agent && Object().Position().distanceToPoint(place) < kArrival;
}

Routine NPCPlayerController::Live()
{
    co_await Seconds(float(Random::Range(1, 4)));
    // The activity is read once, so a later change of the record has no effect on a running
    // character. An idle one skips the loop and the routine ends.
    const NPCAttributes::Activity activity = npcAttributes ? npcAttributes->activity : NPCAttributes::IDLE;
    const QVector3D start = Object().Position();
    while (activity != NPCAttributes::IDLE) {
        bool arrived = false;
        if (activity == NPCAttributes::SIT) {
            const GameObject seat = FreeSeat();
            if (!seat)
                Log::Info(Object().Name() + " finds no free seat");
            if (seat) {
                Log::Info(Object().Name() + " goes to sit on " + seat.Name());
                const Ref<SeatObjScript> script = seat.Get<SeatObjScript>();
                // Taken for the way there, so that two characters do not head for one chair.
                script->sittingCharacter = Object();
                co_await WalkTo(seat.Position(), &arrived);
                if (!arrived)
                    Log::Info(Object().Name() + " found no way to " + seat.Name());
                // A player may have sat down during the walk, so the seat is looked at again. If
                // it cannot be used, the claim is dropped, but only while it is still this
                // character's own.
                if (arrived && !script->sittingPlayer) {
                    sitBotPlayer(seat);
                    co_await Seconds(float(Random::Range(kSitLow, kSitHigh)));
                    standupBotPlayer();
                } else if (script->sittingCharacter == Object()) {
                    script->sittingCharacter = {};
                }
            }
        }
        const std::vector<GameObject>& stops = npcManager ? npcManager->strollStops : std::vector<GameObject>();
        // A character that sits also comes through here, so it walks off and pauses between two
        // seats. Without stops it goes back to where it started.
        const QVector3D next = stops.empty() ? start : Random::Pick(stops).Position();
        co_await WalkTo(next, &arrived);
        co_await Seconds(float(Random::Range(kPauseLow, kPauseHigh)));
    }
}

void NPCPlayerController::sitBotPlayer(GameObject seat)
{
    if (!seat)
        return;
    seatObj = seat.Get<SeatObjScript>();
    // The agent is switched off before the object is moved onto the seat, so that it does not
    // steer the seated character.
    if (agent)
        agent->SetEnabled(false);
    Object().SetWorldPose(seat.WorldPose());
    if (avatar) {
        avatar.SetLocalPosition({});
        avatar.SetLocalRotation({});
    }
    if (animator && seatObj)
        animator->SetBool(seatObj->SeatAnim, true);
    if (seatObj) {
        seatObj->isFull = true;
        seatObj->sittingCharacter = Object();
    }
    isSitting = true;
    Log::Info(Object().Name() + " sat down on " + seat.Name());
}

void NPCPlayerController::standupBotPlayer()
{
    // The seat's own pose is cleared, whatever its name, so that the character does not walk on seated.
    if (animator) {
        // A missing seat is allowed for: the pose name then falls back to "Sit".
        animator->SetBool(seatObj ? seatObj->SeatAnim : QString("Sit"), false);
        animator->SetBool("Sit", false);
        animator->SetInteger("SittingTop", 0);
        animator->SetInteger("SittingBottom", 0);
    }
    if (agent)
        agent->SetEnabled(true);
    if (seatObj) {
        seatObj->isFull = false;
        // The claim is cleared only if it is still this character's, so that another's is not
        // wiped.
        if (seatObj->sittingCharacter == Object())
            seatObj->sittingCharacter = {};
        seatObj = {};
    }
    isSitting = false;
}

void NPCPlayerController::DisableBot()
{
    if (agent)
        agent->SetEnabled(false);
    // Only the avatar goes to the world's origin. The character's object keeps its place, which is
    // how EnableBot knows where to bring the avatar back.
    if (avatar)
        avatar.SetPosition({});
}

void NPCPlayerController::EnableBot()
{
    if (avatar)
        avatar.SetWorldPose(Object().WorldPose());
    if (agent)
        agent->SetEnabled(true);
}

void NPCPlayerController::OnDestroy()
{
    if (seatObj && seatObj->sittingCharacter == Object()) {
        seatObj->sittingCharacter = {};
        seatObj->isFull = false;
    }
    // A character destroyed on its way to a seat has claimed it without setting seatObj. The
    // search therefore covers all seats, inactive ones included; a claim left behind would keep
    // FreeSeat from offering that seat.
    for (const Ref<SeatObjScript>& seat : FindComponents<SeatObjScript>(Inactive::Include)) {
        if (seat->sittingCharacter == Object())
            seat->sittingCharacter = {};
    }
}
