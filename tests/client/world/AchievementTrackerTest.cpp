/*
 * Spawns the own player in a room and watches what its achievement tracker does to a progress
 * table that the fixture has planted in the session. The table is filed under an account id, and
 * the tracker compares that id with the current one when it starts, so a test that changes the
 * account must do so before calling Spawn. Move shifts the object that Spawn creates and therefore
 * needs Spawn first.
 */
#include "services/rooms/RoomsFixture.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/achievements/AchievementManagerQuorlin.h"
#include "net/rooms/Network.h"

/// The own player in a room, with the session holding the progress of the account "acc-ann".
class AchievementTrackerTest : public RoomsTest {
public:
    AchievementTrackerTest()
    {
        PlayerInfoClass::id = "acc-ann";
        PlayerInfoClass::avatarSettingsJsonObject = Json{{"gender", "2"}, {"uniqueid", ""}};
        stored = std::make_shared<Achievements>(AchievementCatalogue());
        // A start of 40 tells the carried-over table from a fresh one, whose progress is 0.
        stored->GetAchievement(1)->progress = 40;
        // The session and the fixture share one object, so the tracker's writes show up in stored
        // directly.
        PlayerInfoClass::achievements = stored;
        PlayerInfoClass::achievementsAccount = "acc-ann";
        EXPECT_TRUE(LoadQml("Node { objectName: 'Floor'; y: -0.5; BoxCollider { size: Qt.vector3d(200, 1, 200) } }\n"
                            "Node { objectName: 'Prize'; z: -5; BoxCollider { isTrigger: true } "
                            "AchievementObject { achievementID: 3 } }"));
        Connect(Network::Client(), "ann");
        Enter(Network::Client(), "hall");
    }

    ~AchievementTrackerTest() override
    {
        // These session fields are static and outlive the fixture; left filled, they would hand
        // this progress to the next test.
        PlayerInfoClass::achievements.reset();
        PlayerInfoClass::achievementsAccount.clear();
    }

    Ref<AchievementManagerQuorlin> Spawn()
    {
        mine = Network::Instantiate("CharacterPrefab", {{0, 0, 0}, {}});
        Step(2);
        return mine.Get<AchievementManagerQuorlin>();
    }

    void Move(QVector3D by)
    {
        mine.SetPosition(mine.Position() + by);
        Step();
    }

    std::shared_ptr<Achievements> stored;
    GameObject mine;
};

TEST_F(AchievementTrackerTest, WalkingCountsWholeMetresAndDropsTheRest)
{
    const Ref<AchievementManagerQuorlin> tracker = Spawn();
    ASSERT_TRUE(tracker && tracker->isAchievementLoaded);
    EXPECT_EQ(tracker->achievements, stored) << "the account's progress carries on from the session";
    // The 3.5 m step adds one, from 40 to 41, and its remainder is not carried over: 0.8 m more
    // still reads 41, and the third 0.4 m makes 1.2 m and gives 42.
    Move({3.5f, 0, 0});
    EXPECT_EQ(stored->GetAchievement(1)->progress, 41);
    for (int i = 0; i < 2; ++i)
        Move({0.4f, 0, 0});
    EXPECT_EQ(stored->GetAchievement(1)->progress, 41);
    Move({0.4f, 0, 0});
    EXPECT_EQ(stored->GetAchievement(1)->progress, 42);
}

TEST_F(AchievementTrackerTest, AnObjectUnlocksOnceAndShowsThePopup)
{
    const Ref<AchievementManagerQuorlin> tracker = Spawn();
    ASSERT_TRUE(tracker);
    // Depth has the opposite sign here from the scene text, so z 5 is the spot where Prize stands
    // at z -5.
    mine.SetPosition({0, 0, 5});
    Step(3);
    EXPECT_TRUE(stored->GetAchievement(3)->unlocked);
    EXPECT_TRUE(Showing("AchievementPopup"));
    EXPECT_EQ(TextOn("AchievementName"), "On the dance floor");
    EXPECT_FALSE(Find("Prize")) << "an object that gives its points once goes";
    RunFor(UIAchievementDisplay::kShownSeconds + 0.5f);
    EXPECT_FALSE(Showing("AchievementPopup"));
}

TEST_F(AchievementTrackerTest, AnotherAccountDoesNotTakeOverTheSessionsProgress)
{
    PlayerInfoClass::id = "acc-bob";
    const Ref<AchievementManagerQuorlin> tracker = Spawn();
    ASSERT_TRUE(tracker);
    EXPECT_NE(tracker->achievements, stored);
    EXPECT_FALSE(PlayerInfoClass::achievements) << "dropped when the account changed";
    EXPECT_EQ(tracker->achievements->GetAchievement(1)->progress, 0);
}

TEST_F(AchievementTrackerTest, AnUnknownIdIsNeitherStoredNorReported)
{
    const Ref<AchievementManagerQuorlin> tracker = Spawn();
    ASSERT_TRUE(tracker);
    const size_t count = stored->achievements.size();
    Achievement stray;
    stray.id = 999;
    // Marked unlocked, so that the unknown id is what holds back the report and the popup.
    stray.unlocked = true;
    tracker->SetAchievement(999, stray);
    EXPECT_EQ(stored->achievements.size(), count);
    EXPECT_FALSE(Logged().join('\n').contains("Achievement 999")) << "an unknown id reaches no backend";
    EXPECT_FALSE(Showing("AchievementPopup"));
}
