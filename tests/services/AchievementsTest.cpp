#include "services/ServicesFixture.h"

namespace {

using servicesAchievements = ServicesTest;

QString Portal(const LocalServices& services, const QString& path)
{
    return services.Address("portalURL") + "achievement/" + path;
}

TEST_F(servicesAchievements, KeepEachAccountsProgressApart)
{
    const QString ada = SignIn(Sample("visitor01"));
    const QString bora = SignIn(Sample("visitor02"));
    const Response none = Get(Portal(services, "retrieveAchievements"), ada);
    EXPECT_EQ(none.status, 200);
    EXPECT_EQ(none.body, "\"achievements-not-found\"");

    EXPECT_EQ(Post(Portal(services, "updateAchievement"),
                   {{"achievementID", "3"}, {"progress", "1"}, {"unLockState", "True"}}, ada)
                  .Document(),
              Json("ok"));
    const QString entries = R"([{"achievementID": 1, "progress": 12, "unLockState": false},
                                {"achievementID": "2", "progress": "30", "unLockState": "True"}, "junk"])";
    EXPECT_EQ(Post(Portal(services, "updateAchievements"), {{"achievementEntries", entries}}, ada).status, 200);
    EXPECT_EQ(Post(Portal(services, "updateAchievement"),
                   {{"achievementID", "1"}, {"progress", "13"}, {"unLockState", "False"}}, ada)
                  .status,
              200);

    const Json stored = Get(Portal(services, "retrieveAchievements"), ada).Document();
    EXPECT_EQ(stored, Json::parse(R"([{"achievementID": 1, "progress": 13, "unLockState": false},
                                      {"achievementID": 2, "progress": 30, "unLockState": true},
                                      {"achievementID": 3, "progress": 1, "unLockState": true}])"));
    EXPECT_EQ(Get(Portal(services, "retrieveAchievements"), bora).body, "\"achievements-not-found\"")
        << "another account sees none of it";
}

TEST_F(servicesAchievements, RefuseStrangersAndMalformedEntries)
{
    const QString ada = SignIn(Sample("visitor01"));
    EXPECT_EQ(Get(Portal(services, "retrieveAchievements")).status, 401);
    EXPECT_EQ(Post(Portal(services, "updateAchievement"), {{"achievementID", "1"}, {"progress", "2"}}).status, 401);
    EXPECT_EQ(Post(Portal(services, "updateAchievement"), {{"achievementID", "one"}, {"progress", "2"}}, ada).status,
              400);
    EXPECT_EQ(Post(Portal(services, "updateAchievements"), {{"achievementEntries", "{not json"}}, ada).status, 400);
    EXPECT_EQ(Get(Portal(services, "retrieveAchievements"), ada).body, "\"achievements-not-found\"");
}

} // namespace
