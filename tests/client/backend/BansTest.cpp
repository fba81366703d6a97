#include "client/backend/BackendFixture.h"

using Fields = Http::Fields;
using Bans = BackendTest;

TEST_F(Bans, TheEchoedAddressIsTrimmed)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"203.0.113.7\n", "203.0.113.7"}, {"203.0.113.8", "203.0.113.8"}, {"203.0.113.9\r\n", "203.0.113.9"}};
    for (const auto& [echo, address] : cases) {
        SCOPED_TRACE(echo.toStdString());
        server.Script("/ip", 200, echo);
        Open();
        EXPECT_EQ(PlayerInfoClass::playerIP, address);
    }
    // An empty echo keeps what was known.
    server.Script("/ip", 200, "");
    Open();
    EXPECT_EQ(PlayerInfoClass::playerIP, "203.0.113.9");
}

TEST_F(Bans, AnAccountOnTheBannedAddressListIsBannedAndSeesTheBanPanel)
{
    server.Script("/checkbannedips", 200, R"([{"ip":"198.51.100.1"},{"ip":"203.0.113.7","note":"x"}])");
    server.Script("/banplayer", 200, R"("ok")");
    Open();
    TakeOutcomes();
    SignIn();
    ASSERT_TRUE(StepUntil([&] { return Showing("BanPanel"); }));
    const auto ban = server.To("/banplayer");
    ASSERT_EQ(ban.size(), 1u);
    EXPECT_EQ(ban[0].form, (Fields{{"banLevel", "1"}, {"id", "u-17"}}));
    EXPECT_EQ(ban[0].Header("Authorization"), QString("Bearer ") + kToken);
    EXPECT_EQ(PlayerInfoClass::banLevel, 1);
    // The start scene loaded again, signed in and banned; a banned user may still enter.
    EXPECT_TRUE(Showing("StartPanel"));
    Click("BTN_BanOK");
    EXPECT_TRUE(Interactable("BTN_Start"));

    const auto outcomes = TakeOutcomes();
    const auto banned = std::find_if(outcomes.begin(), outcomes.end(), [](const auto& o) { return o.value == "506"; });
    ASSERT_NE(banned, outcomes.end());
    EXPECT_EQ(banned->operation, "successLog");
    EXPECT_EQ(banned->metaData.begin().key(), "id");
    EXPECT_EQ(TextOf(banned->metaData, "banLevel"), "1");
}

TEST_F(Bans, TheBanCheckWaitsForTheAddressLookUp)
{
    // The login outruns an echo that has not answered yet.
    server.Script("/ip", {200, "203.0.113.7\n", true});
    server.Script("/checkbannedips", 200, R"([{"ip":"203.0.113.7"}])");
    server.Script("/banplayer", 200, "");
    LoadScene("Launcher");
    SignIn();
    ASSERT_TRUE(StepUntil([&] { return server.To("/checkbannedips").size() == 1 && Settled(); }));
    EXPECT_TRUE(server.To("/banplayer").empty());
    server.Release("/ip");
    ASSERT_TRUE(StepUntil([&] { return server.To("/banplayer").size() == 1; }));
}

TEST_F(Bans, AccountAndAddressBansSendTheirFields)
{
    Open();
    PlayerInfoClass::token = kToken;
    TakeOutcomes();
    server.Script("/addbanip", 200, "added");
    server.Script("/banplayer", 500, "");
    api().StartRoutine(api().AddBannedIP("198.51.100.9"));
    api().StartRoutine(api().BanPlayer("u-99", 1));
    api().StartRoutine(api().AddBannedIP(QString()));
    ASSERT_TRUE(StepUntil([&] { return server.To("/banplayer").size() == 1 && Settled(); }));
    ASSERT_EQ(server.To("/addbanip").size(), 1u);
    EXPECT_EQ(server.To("/addbanip")[0].form, (Fields{{"ip", "198.51.100.9"}}));
    EXPECT_EQ(server.To("/banplayer")[0].form, (Fields{{"banLevel", "1"}, {"id", "u-99"}}));
    EXPECT_THAT(Codes(TakeOutcomes()), testing::UnorderedElementsAre("successLog 505", "errorLog 506"));
    EXPECT_EQ(PlayerInfoClass::banLevel, 0);
}
