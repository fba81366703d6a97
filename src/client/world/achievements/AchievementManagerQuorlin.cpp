/*
 * Tracks the local player's achievements and announces each unlock. OnStart picks the list (debug
 * catalogue, session list or a fresh one filled from the backend), and OnFrame counts distance and
 * time only once that list is marked loaded. Points from walking, time and touched objects end in
 * the same three steps: report to the backend, show the popup and store in the session. The
 * session holds the same shared list, so later points reach it without being stored again.
 */
#include "client/world/achievements/AchievementManagerQuorlin.h"

#include "client/backend/APIManager.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/Layer.h"
#include "client/world/player/PlayerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "net/rooms/NetworkView.h"

// The popup

void UIAchievementDisplay::SetAnimTrigger()
{
    // The earlier timer has to go first. With popups at 0 and 3 seconds, it would otherwise hide
    // the second one at 4 seconds, after only 1 second; now that one stays until 7.
    showing.Stop();
    Object().SetActive(true);
    // The popup is passed as a parameter, not captured, so the coroutine keeps its own copy after
    // the lambda object is gone.
    showing = StartRoutine([](GameObject popup) -> Routine {
        co_await Seconds(kShownSeconds);
        popup.SetActive(false);
    }(Object()));
}

// The tracker

QObject* AchievementManagerQuorlin::ApiManagerObject() const
{
    return apiManager.get();
}

// An object of another type becomes null, and OnStart then leaves a fresh list unloaded and
// untracked.
void AchievementManagerQuorlin::SetApiManager(QObject* object)
{
    apiManager = qobject_cast<APIManager*>(object);
}

void AchievementManagerQuorlin::OnStart()
{
    const Ref<NetworkView> view = Object().Get<NetworkView>();
    if (Object().Layer() != Layer::LocalPlayer && !(view && view->IsMine())) {
        Remove();
        return;
    }
    playerManager = Object().Get<PlayerManager>();
    lastPosition = Object().Position();
    if (isDebug) {
        SetAchievements(std::make_shared<Achievements>(AchievementCatalogue()));
        return;
    }
    // The session's list belongs to the account that earned it; another account starts over from the backend.
    if (PlayerInfoClass::achievements && PlayerInfoClass::achievementsAccount == PlayerInfoClass::id) {
        SetAchievements(PlayerInfoClass::achievements);
        return;
    }
    PlayerInfoClass::achievements.reset();
    auto fresh = std::make_shared<Achievements>(AchievementCatalogue());
    achievements = fresh;
    if (!apiManager)
        return;
    const QString account = PlayerInfoClass::id;
    StartRoutine(apiManager->RetrieveAchievements([this, fresh, account](const Json& entries) {
        // The reply may come after the user has changed; it is dropped then, so one account's
        // progress never lands in another's session.
        if (PlayerInfoClass::id != account)
            return;
        fresh->ApplyEntries(entries);
        SetAchievements(fresh);
        StoreInSession();
    }));
}

void AchievementManagerQuorlin::SetAchievements(std::shared_ptr<Achievements> list)
{
    achievements = std::move(list);
    isAchievementLoaded = true;
}

void AchievementManagerQuorlin::OnFrame()
{
    if (!isAchievementLoaded || !achievements)
        return;
    PositionDelta();
    TimeDelta();
}

void AchievementManagerQuorlin::PositionDelta()
{
    const QVector3D position = Object().Position();
    // Steps of 0.4 metres add up to 1.2 on the third frame and give one point, after which the
    // count restarts at 0. A single step of 5 metres also gives one point.
    distanceTravelled += position.distanceToPoint(lastPosition);
    lastPosition = position;
    if (distanceTravelled < 1)
        return;
    // The rest of a long step is dropped.
    distanceTravelled = 0;
    if (Achievement* walking = achievements->GetAchievement(kDistanceId)) {
        // Comparing before and after makes the unlock announce itself once; a finished record
        // stays unlocked at its total and causes no further report.
        const bool was = walking->unlocked;
        walking->AddProgress(1);
        if (walking->unlocked != was)
            Changed(*walking);
    }
}

void AchievementManagerQuorlin::TimeDelta()
{
    spentTime += Time::Delta();
    if (spentTime < kMinute)
        return;
    spentTime = 0;
    for (Achievement& record : achievements->achievements) {
        if (record.type != Achievement::TIME)
            continue;
        const bool was = record.unlocked;
        record.AddProgress(1);
        if (record.unlocked != was)
            Changed(record);
    }
}

void AchievementManagerQuorlin::Changed(const Achievement& record)
{
    NotifyAchievementUnlocked(record.id, record.progress, record.unlocked);
    SetAchievementDisplay(record.id);
    StoreInSession();
}

void AchievementManagerQuorlin::SetAchievement(int id, const Achievement& achievement)
{
    // An id the catalogue does not hold is neither stored nor reported.
    if (!achievements || !achievements->GetAchievement(id))
        return;
    achievements->SetAchievement(id, achievement);
    // Progress short of the total stays in the shared list and is not sent to the backend.
    if (!achievement.unlocked)
        return;
    NotifyAchievementUnlocked(id, achievement.progress, true);
    SetAchievementDisplay(id);
    StoreInSession();
}

void AchievementManagerQuorlin::NotifyAchievementUnlocked(int id, int progress, bool unLockState)
{
    Log::Info(QString("Achievement %1 now %2").arg(id).arg(unLockState ? "unlocked" : "locked"));
    // The texts "True" and "False" are forms that Achievements::ApplyEntries can read back.
    if (apiManager)
        StartRoutine(apiManager->UpdateAchievement(QString::number(id), QString::number(progress),
                                                   unLockState ? "True" : "False"));
}

void AchievementManagerQuorlin::SetAchievementDisplay(int id)
{
    const Achievement* record = achievements ? achievements->GetAchievement(id) : nullptr;
    if (!uiAchievementDisplay || !record)
        return;
    uiAchievementDisplay->SetName(record->GetName());
    uiAchievementDisplay->SetDescription(record->GetDescription());
    uiAchievementDisplay->SetSprite(record->sprite);
    uiAchievementDisplay->SetAnimTrigger();
}

// The account is written beside the list because OnStart reuses the list only when the two still
// match.
void AchievementManagerQuorlin::StoreInSession()
{
    PlayerInfoClass::achievements = achievements;
    PlayerInfoClass::achievementsAccount = PlayerInfoClass::id;
}

// Objects in the scene

void AchievementObject::OnTriggerEnter(GameObject other)
{
    if (other.Layer() != Layer::LocalPlayer)
        return;
    const Ref<AchievementManagerQuorlin> tracker = other.Get<AchievementManagerQuorlin>();
    if (!tracker || !tracker->isAchievementLoaded || !tracker->achievements)
        return;
    if (const Achievement* found = tracker->achievements->GetAchievement(achievementID); found && !found->unlocked) {
        // The points go onto a copy, and SetAchievement then stores, reports and shows it in one
        // place.
        Achievement record = *found;
        record.AddProgress(pointsToAward);
        tracker->SetAchievement(achievementID, record);
    }
    // A ONCE object disappears even if its achievement was already unlocked, but it stays when the
    // tracker is not loaded yet, so it can be touched again later.
    if (achievementObjectType == ONCE)
        Object().Destroy();
}
