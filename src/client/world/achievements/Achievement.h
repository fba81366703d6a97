#pragma once

#include "engine/core/Json.h"

#include <QString>

#include <vector>

/// One achievement: what it is, and how far the user has come with it.
struct Achievement {
    enum ACHIEVEMENT_TYPE { LOCATION, DISTANCE, TIME, LEVEL, COLLECTABLE, ITEM, QUEST };

    int id = 0;
    ACHIEVEMENT_TYPE type = LOCATION;
    QString nameEN;
    QString nameTR;
    QString descriptionEN;
    QString descriptionTR;
    /// The picture of the unlock popup, as a widget sprite ("icon:<name>").
    QString sprite;
    int progress = 0;
    int total = 1;
    bool unlocked = false;

    /// The name and description in the current language.
    QString GetName() const;
    QString GetDescription() const;

    /// Sets the progress; at or above the total it stops at the total and unlocks. A lower progress never locks.
    void SetProgress(int amount);
    void AddProgress(int amount) { SetProgress(progress + amount); }
    void Unlock();
    void Lock();
};

/// A list of achievements. Look-ups by id answer the record with that id; by position, the list's order; by name, the
/// name in the current language. A look-up that finds nothing answers none, -1, false or the empty text.
struct Achievements {
    std::vector<Achievement> achievements;

    // By id
    Achievement* GetAchievement(int id);
    const Achievement* GetAchievement(int id) const;
    /// Replaces every record with that id.
    void SetAchievement(int id, const Achievement& achievement);

    // By position
    Achievement* GetAchievementByListOrder(int index);
    void RemoveAchievement(int index);
    void UnlockAchievement(int index);
    void LockAchievement(int index);
    void SetAchievementProgress(int index, int amount);
    void AddAchievementProgress(int index, int amount);
    int GetAchievementProgress(int index) const;
    int GetAchievementTotal(int index) const;
    bool IsAchievementUnlocked(int index) const;
    QString GetAchievementName(int index) const;
    QString GetAchievementDescription(int index) const;

    // By name
    Achievement* GetAchievement(const QString& name);
    void RemoveAchievement(const QString& name);
    void UnlockAchievement(const QString& name);
    void LockAchievement(const QString& name);
    void SetAchievementProgress(const QString& name, int amount);
    void AddAchievementProgress(const QString& name, int amount);
    int GetAchievementProgress(const QString& name) const;
    int GetAchievementTotal(const QString& name) const;
    bool IsAchievementUnlocked(const QString& name) const;
    /// The list position of the first record with that name, or -1.
    int GetAchievementID(const QString& name) const;
    int GetAchievementIDFromName(const QString& name) const { return GetAchievementID(name); }
    int GetAchievementIDFromDescription(const QString& description) const;

    // Whole list
    void AddAchievement(const Achievement& achievement) { achievements.push_back(achievement); }
    int GetAchievementCount() const { return int(achievements.size()); }
    const std::vector<Achievement>& GetAchievements() const { return achievements; }
    void SetAchievements(std::vector<Achievement> list) { achievements = std::move(list); }
    /// Every record back to no progress, locked.
    void ResetAchievements();

    /// The entries that the backend stores: "achievementID", "progress" and "unLockState", in list order.
    Json Entries() const;
    /// Takes the backend's entries: each one's progress and unlock state, on the record with its id. An entry whose id
    /// the list does not hold is ignored.
    void ApplyEntries(const Json& entries);

private:
    const Achievement* At(int index) const;
    const Achievement* Named(const QString& name) const;
};

/// The achievements that a visitor can earn, as authored with the application: a fresh copy, with no progress, at
/// each call. The walking achievement has the id 1.
Achievements AchievementCatalogue();
