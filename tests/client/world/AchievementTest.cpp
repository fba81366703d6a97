/*
 * Checks the rules of achievement records and of the list that holds them, without a scene. A
 * record ties its progress to its unlocked state, the list finds records by id, position or name,
 * and stored JSON entries are merged into records that already exist. Entries() then gives the
 * same state back in one uniform form.
 */
#include "client/world/achievements/Achievement.h"

#include <gtest/gtest.h>

namespace {

// The name is built from the id, so the record with id 7 is found as "A7".
Achievement Record(int id, int total, int progress = 0, bool unlocked = false)
{
    Achievement record;
    record.id = id;
    record.nameEN = QString("A%1").arg(id);
    record.total = total;
    record.progress = progress;
    record.unlocked = unlocked;
    return record;
}

// Progress stops at the total: 2 + 5 with a total of 3 gives 3 and unlocks. Setting it lower
// afterwards does not lock the record again; Lock does that and empties the progress, while Unlock
// fills it.
TEST(Achievements, ProgressClampsAtTheTotalAndUnlocksButNeverLocks)
{
    const struct {
        Achievement start;
        std::function<void(Achievement&)> change;
        int progress;
        bool unlocked;
    } cases[] = {
        {Record(1, 3), [](Achievement& a) { a.AddProgress(2); }, 2, false},
        {Record(1, 3, 2), [](Achievement& a) { a.AddProgress(5); }, 3, true},
        {Record(1, 3), [](Achievement& a) { a.SetProgress(3); }, 3, true},
        {Record(1, 3, 3, true), [](Achievement& a) { a.SetProgress(1); }, 1, true},
        {Record(1, 3, 1), [](Achievement& a) { a.Unlock(); }, 3, true},
        {Record(1, 3, 3, true), [](Achievement& a) { a.Lock(); }, 0, false},
    };
    for (const auto& c : cases) {
        // The table is const, so the change is made on a copy.
        Achievement record = c.start;
        c.change(record);
        EXPECT_EQ(record.progress, c.progress);
        EXPECT_EQ(record.unlocked, c.unlocked);
    }
}

TEST(Achievements, LookUpsByIdPositionAndNameAnswerNothingWhenNothingMatches)
{
    Achievements list;
    list.achievements = {Record(7, 5), Record(9, 2)};
    EXPECT_EQ(list.GetAchievement(9)->total, 2);
    EXPECT_EQ(list.GetAchievement(1), nullptr);
    // GetAchievement takes an id, but the other look-ups with a number take a position from 0.
    // Position 1 is the record with id 9, hence the total of 2.
    EXPECT_EQ(list.GetAchievementTotal(1), 2) << "a position, not an id";
    EXPECT_EQ(list.GetAchievementTotal(2), -1);
    // Despite its name this also answers a position, 1 for "A9", and -1 when no name matches.
    EXPECT_EQ(list.GetAchievementID("A9"), 1);
    EXPECT_EQ(list.GetAchievementID("nothing"), -1);
    EXPECT_FALSE(list.IsAchievementUnlocked("nothing"));
    EXPECT_EQ(list.GetAchievementName(5), "");
    // Adding 9 to a total of 5 fills the record, which is then read by position 0 and later by
    // name.
    list.AddAchievementProgress("A7", 9);
    EXPECT_TRUE(list.IsAchievementUnlocked(0));
    list.ResetAchievements();
    EXPECT_EQ(list.GetAchievementProgress(0), 0);
    EXPECT_FALSE(list.IsAchievementUnlocked("A7"));
}

// Stored values come in mixed forms: numbers may be text and flags may be "True" or "False". An id
// that is unknown or not a number is skipped, and so is an element that is no object, like the 17,
// without stopping the rest.
TEST(Achievements, StoredEntriesApplyByIdAndUnknownIdsAreIgnored)
{
    Achievements list;
    list.achievements = {Record(1, 100), Record(2, 30), Record(3, 1)};
    list.ApplyEntries(Json::parse(R"([{"achievementID": 1, "progress": 12, "unLockState": false},
                                       {"achievementID": "2", "progress": "5", "unLockState": "True"},
                                       {"achievementID": 3, "progress": 4, "unLockState": "False"},
                                       {"achievementID": 99, "progress": 4, "unLockState": true},
                                       {"achievementID": "x", "progress": 1}, 17])"));
    EXPECT_EQ(list.GetAchievementCount(), 3) << "an unknown id adds nothing";
    EXPECT_EQ(list.GetAchievement(1)->progress, 12);
    EXPECT_FALSE(list.GetAchievement(1)->unlocked);
    EXPECT_TRUE(list.GetAchievement(2)->unlocked) << "a stored unlock holds below the total";
    EXPECT_EQ(list.GetAchievement(2)->progress, 5);
    EXPECT_TRUE(list.GetAchievement(3)->unlocked) << "progress at the total unlocks";
    // The stored 4 is cut to the total of 1, and reaching the total unlocks the record even though
    // its flag said "False".
    EXPECT_EQ(list.GetAchievement(3)->progress, 1);
    // Whatever form the input had, the output uses real numbers and booleans, in the order of the
    // list.
    EXPECT_EQ(list.Entries(), Json::parse(R"([{"achievementID": 1, "progress": 12, "unLockState": false},
                                               {"achievementID": 2, "progress": 5, "unLockState": true},
                                               {"achievementID": 3, "progress": 1, "unLockState": true}])"));
}

// Unlocking in one copy must not show in the next, or one user's progress would leak into a list
// made later.
TEST(Achievements, TheCatalogueIsAFreshCopyEachTime)
{
    Achievements first = AchievementCatalogue();
    ASSERT_TRUE(first.GetAchievement(1)) << "the walking achievement";
    first.UnlockAchievement(0);
    EXPECT_FALSE(AchievementCatalogue().IsAchievementUnlocked(0));
}

} // namespace
