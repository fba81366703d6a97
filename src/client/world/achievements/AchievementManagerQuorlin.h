#pragma once

#include "client/world/achievements/Achievement.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class APIManager;
class PlayerManager;
class UIAchievementDisplay;
Q_MOC_INCLUDE("client/backend/APIManager.h")
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("client/world/achievements/AchievementManagerQuorlin.h")

/// The unlock popup: the achievement's name, description and picture, shown for a few seconds.
class UIAchievementDisplay : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, achievementName)
    SCENE_OBJECT(Label, achievementDescription)
    SCENE_OBJECT(Picture, achievementImage)

public:
    static constexpr float kShownSeconds = 4;

    void SetSprite(const QString& picture) { achievementImage.SetSprite(picture); }
    void SetName(const QString& text) { achievementName.SetText(text); }
    void SetDescription(const QString& text) { achievementDescription.SetText(text); }
    /// Plays the popup: shows it, and hides it again a few seconds later.
    void SetAnimTrigger();

private:
    RoutineHandle showing;
};

/// The local player's achievements: one point a metre walked, one point a minute for every time achievement, and the
/// points of the achievement objects that the player touches. The user's progress comes from the backend once per
/// process and account, stays in the session across visits, and is reported whenever an achievement unlocks. Other
/// players' copies remove it.
class AchievementManagerQuorlin : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Tracks the catalogue at once, without asking the backend.
    SCENE_VALUE(bool, isDebug, false)
    SCENE_OPTIONAL_REF(UIAchievementDisplay, uiAchievementDisplay)
    /// The backend client on the same player object. Typed loosely because it belongs to another module.
    Q_PROPERTY(QObject* apiManager READ ApiManagerObject WRITE SetApiManager)

public:
    Ref<APIManager> apiManager;
    QObject* ApiManagerObject() const;
    void SetApiManager(QObject* object);

    /// The id of the walking achievement.
    static constexpr int kDistanceId = 1;
    static constexpr float kMinute = 60;

    bool isAchievementLoaded = false;
    /// The list being tracked: the session's, once loaded.
    std::shared_ptr<Achievements> achievements;
    Ref<PlayerManager> playerManager;
    QVector3D lastPosition;
    float distanceTravelled = 0;
    float spentTime = 0;

    /// Takes `list` as the tracked one and marks it loaded.
    void SetAchievements(std::shared_ptr<Achievements> list);
    std::shared_ptr<Achievements> GetAchievements() const { return achievements; }
    /// Stores the record with `id`; when it is unlocked, reports and shows it. An unknown `id` is ignored.
    void SetAchievement(int id, const Achievement& achievement);
    void NotifyAchievementUnlocked(int id, int progress, bool unLockState);
    void SetAchievementDisplay(int id);
    void PositionDelta();
    void TimeDelta();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Changed(const Achievement& record);
    void StoreInSession();
};

/// A trigger in a scene that gives the local player's tracker points for one achievement, once or each time.
class AchievementObject : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, achievementObjectType, 0)
    SCENE_VALUE(int, achievementID, 0)
    SCENE_VALUE(int, pointsToAward, 1)

public:
    enum ACHIEVEMENT_OBJECT_TYPE { ONCE, MULTIPLE };
    Q_ENUM(ACHIEVEMENT_OBJECT_TYPE)

protected:
    void OnTriggerEnter(GameObject other) override;
};
