#include "services/ServicesFixture.h"

namespace {

class servicesChannel : public ServicesTest {
protected:
    /// What a client in a world sends about itself.
    static Json Presence(const QString& email, const QString& room)
    {
        return {{"worldName", "live"},
                {"userQorPrivilege", "User"},
                {"userCompanyName", "Guests"},
                {"userGenderInfo", "1"},
                {"userLastName", "Kaya"},
                {"userFirstName", "Mert"},
                {"userEmail", email},
                {"portalID", "1"},
                {"userCurrentRoomId", room},
                {"userAvatarLOD", nullptr},
                {"sceneCompanionName", "Foyer"},
                {"env", "envlive"}};
    }

    /// The world's count and queue, as the entry gate asks for them.
    std::pair<int, int> Counts(const QString& socketID = "")
    {
        const Json counts = Post(services.Address("webSocketServerURL") + "getAllActiveUsersOfWorldCount",
                                 {{"worldName", "live"}, {"socketID", socketID}})
                                .Document();
        return {counts.value("totalInWorld", -1), counts.value("totalInQueue", -1)};
    }

    int InScene(const QString& room)
    {
        return Post(services.Service("userCountServerURL") + "getUserCountInScene",
                    {{"roomID", room}, {"worldName", "live"}})
            .Document()
            .value("count", -1);
    }

    Response Queue(const ChannelPeer& peer)
    {
        return Post(services.Address("webSocketServerURL") + "addUserToWorldsQueue",
                    {{"clientSocketID", peer.Id()}, {"worldName", "live"}});
    }
};

TEST_F(servicesChannel, CountsWhoIsPresentInTheWorldAndInEachScene)
{
    ChannelPeer first(services);
    ChannelPeer second(services);
    EXPECT_EQ(first.Id().size(), 32);
    EXPECT_NE(first.Id(), second.Id());
    EXPECT_EQ(Counts(), std::pair(0, 0));

    first.SendOperation("AllInOne", Presence(Sample("speaker"), "foyer"));
    second.SendOperation("AllInOne", Presence(Sample("user"), "foyer"));
    ASSERT_TRUE(Eventually([&] { return Counts() == std::pair(2, 0); }));
    EXPECT_EQ(InScene("foyer"), 2);

    second.SendOperation("AllInOneUpdate", Presence(Sample("user"), "expo"));
    ASSERT_TRUE(Eventually([&] { return InScene("expo") == 1; }));
    EXPECT_EQ(InScene("foyer"), 1);
    // Whoever asks is not counted among those already inside.
    EXPECT_EQ(Counts(first.Id()), std::pair(1, 0));

    first.Close();
    EXPECT_TRUE(Eventually([&] { return Counts() == std::pair(1, 0); }));
    EXPECT_EQ(InScene("foyer"), 0);
}

TEST_F(servicesChannel, EndsTheOtherSessionsOfTheSameAccountOnly)
{
    ChannelPeer earlier(services);
    ChannelPeer other(services);
    ChannelPeer later(services);
    earlier.SendOperation("AllInOne", Presence(Sample("speaker"), "foyer"));
    other.SendOperation("AllInOne", Presence(Sample("user"), "foyer"));
    ASSERT_TRUE(Eventually([&] { return Counts() == std::pair(2, 0); }));

    // Asking on behalf of another socket does nothing.
    later.SendOperation("kickAllClones",
                        {{"email", Sample("speaker")}, {"socketID", other.Id()}, {"worldName", "live"}});
    later.SendOperation("kickAllClones",
                        {{"email", Sample("speaker")}, {"socketID", later.Id()}, {"worldName", "live"}});
    EXPECT_EQ(TextOf(earlier.Take("kickReplicant"), "operationExtra"), earlier.Id());
    EXPECT_FALSE(later.Receives("kickReplicant", 300ms));
    EXPECT_FALSE(other.Receives("kickReplicant", 0ms));
    EXPECT_FALSE(earlier.Receives("kickReplicant", 0ms));
    EXPECT_EQ(Counts(), std::pair(1, 0));
}

TEST_F(servicesChannel, LetsTheNextInLineInWhenAPlaceFrees)
{
    services.Sql("UPDATE worlds SET totalLimit = 1 WHERE name = 'live'");
    ChannelPeer inside(services);
    ChannelPeer first(services);
    ChannelPeer second(services);
    inside.SendOperation("AllInOne", Presence(Sample("speaker"), "foyer"));
    ASSERT_TRUE(Eventually([&] { return Counts() == std::pair(1, 0); }));

    EXPECT_EQ(Queue(first).Document(), Json::parse(R"({"queueOrder": 1})"));
    EXPECT_EQ(Queue(second).Document(), Json::parse(R"({"queueOrder": 2})"));
    EXPECT_EQ(Queue(first).Document(), Json::parse(R"({"queueOrder": 1})"));
    EXPECT_EQ(Counts(), std::pair(1, 2));
    EXPECT_FALSE(first.Receives("queueUpdated", 300ms));

    inside.Close();
    EXPECT_EQ(TextOf(first.Take("queueUpdated"), "operationExtra"), "0");
    EXPECT_EQ(TextOf(second.Take("queueUpdated"), "operationExtra"), "1");
    // The admitted visitor holds the place before its presence arrives, so the next one still waits.
    EXPECT_EQ(Counts(second.Id()), std::pair(1, 0));
    first.SendOperation("AllInOne", Presence(Sample("user"), "foyer"));
    EXPECT_FALSE(second.Receives("queueUpdated", 2500ms));

    services.Sql("UPDATE worlds SET totalLimit = 2 WHERE name = 'live'");
    EXPECT_EQ(TextOf(second.Take("queueUpdated"), "operationExtra"), "0");

    ChannelPeer stranger(services);
    stranger.Close();
    EXPECT_EQ(Queue(stranger).status, 400);
}

TEST_F(servicesChannel, KeepsThePublishedLogsForTheAdministrator)
{
    ChannelPeer peer(services);
    const Json log = {{"timeStamp", "29.12.2026 10:00:00"},
                      {"type", "operation"},
                      {"env", "envlive"},
                      {"operationCode", "errorLog"},
                      {"errorCode", "Login_WrongEmailOrPassword"},
                      {"errorCodeValue", "301"},
                      {"world", "live"},
                      {"metaData", {{"sessionID", "x"}, {"devideModel", "desk"}}}};
    peer.Send(log);
    Json success = log;
    success["operationCode"] = "successLog";
    success["errorCode"] = "Login_Success";
    success["errorCodeValue"] = "316";
    peer.Send(success);

    const QString logs = services.Address("webSocketServerURL") + "logs";
    ASSERT_TRUE(Eventually([&] { return Get(logs, SignIn(Sample("admin"))).Document().size() == 2; }));
    EXPECT_EQ(Get(logs, SignIn(Sample("admin"))).Document(), Json::array({log, success}));
    EXPECT_EQ(Get(logs, SignIn(Sample("moderator"))).status, 403);
    EXPECT_EQ(Get(logs).status, 401);

    services.KillAndRestart();
    EXPECT_EQ(Get(services.Address("webSocketServerURL") + "logs", SignIn(Sample("admin"))).Document().size(), 2u);
}

} // namespace
