#include "client/backend/BackendFixture.h"

using Fields = Http::Fields;

/// Signed in, on the start panel.
class EntryGates : public BackendTest {
public:
    void SetUp() override
    {
        Open();
        SignIn();
        ASSERT_TRUE(StepUntil([&] { return Showing("StartPanel") && Settled(); }));
        TakeOutcomes();
    }

    /// The start scene went on into the world: it marked the visit as started and began to connect.
    bool Entered() const { return PlayerInfoClass::appStarted; }
};

TEST_F(EntryGates, AskForTheWorldsCountsAndEnterTheInitialScene)
{
    PlayerInfoClass::firstname = "";
    PlayerInfoClass::companyname = "";
    Click("BTN_Start");
    ASSERT_TRUE(StepUntil([&] { return Entered(); }));
    const auto counts = server.To("/getAllActiveUsersOfWorldCount");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].form, (Fields{{"worldName", "live"}, {"socketID", ""}}));
    EXPECT_EQ(Preferences::GetInt("MicStatus"), 1);
    // An empty company is stored as "Freelancer" only in the preferences.
    EXPECT_EQ(Preferences::GetString("playerName"), " Lovelace");
    EXPECT_EQ(Preferences::GetString("companyName"), "Freelancer");
    EXPECT_EQ(PlayerInfoClass::companyname, "");
    // No room service answers here, so the entry ends on the start panel with the connection notice.
    ASSERT_TRUE(StepUntil([&] { return !PlayerInfoClass::appStarted && Showing("ConnectionErrorPanel"); }));
    EXPECT_TRUE(Showing("StartPanel"));
    EXPECT_TRUE(Interactable("BTN_Start"));
}

TEST_F(EntryGates, RefuseAnOutdatedAppAFullWorldOrAQueue)
{
    const struct {
        const char* what;
        int latestVersion;
        QByteArray counts;
        const char* panel;
    } cases[] = {
        {"version 1 is older than 2", 2, R"({"totalInWorld":0,"totalInQueue":0})", "VersionPanel"},
        {"50 of 50", 0, R"({"totalInWorld":50,"totalInQueue":0})", "WorldFullPanel"},
        {"one waiting", 0, R"({"totalInWorld":0,"totalInQueue":1})", "WorldFullPanel"},
        {"only a queue count", 0, R"({"totalInQueue":3})", "WorldFullPanel"},
    };
    PlayerInfoClass::worldTotalLimit = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        api().latestPlatformVersion = c.latestVersion;
        server.Script("/getAllActiveUsersOfWorldCount", 200, c.counts);
        Click("BTN_Start");
        ASSERT_TRUE(StepUntil([&] { return Showing(c.panel); }));
        EXPECT_FALSE(Entered());
        Widget(Find(c.panel)).SetActive(false);
    }
}

TEST_F(EntryGates, LetThroughWhatTheyCannotRead)
{
    const QByteArray bodies[] = {"", "[1]", "{}", R"({"totalInWorld":49})"};
    PlayerInfoClass::worldTotalLimit = 50;
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.toStdString());
        server.Script("/getAllActiveUsersOfWorldCount", 200, body);
        Click("BTN_Start");
        ASSERT_TRUE(StepUntil([&] { return Entered(); }));
        // No room service answers here: the entry comes back with the connection notice, which the user closes.
        ASSERT_TRUE(StepUntil([&] { return Showing("ConnectionErrorPanel") && Settled(); }));
        Click("BTN_ConnectionErrorOK");
    }
    EXPECT_THAT(Codes(TakeOutcomes()), testing::IsSupersetOf({"errorLog 309", "successLog 309"}));
}

TEST_F(EntryGates, AFailedCountEndsThePressSilently)
{
    server.Script("/getAllActiveUsersOfWorldCount", 503, "");
    Click("BTN_Start");
    ASSERT_TRUE(StepUntil([&] { return server.To("/getAllActiveUsersOfWorldCount").size() == 1 && Settled(); }));
    EXPECT_FALSE(Entered());
    EXPECT_FALSE(Showing("WorldFullPanel"));
    EXPECT_TRUE(Interactable("BTN_Start"));
}

TEST_F(EntryGates, TheQueueShowsThePlaceAndTheTurnEntersWithoutGates)
{
    server.Script("/getAllActiveUsersOfWorldCount", 200, R"({"totalInWorld":80,"totalInQueue":2})");
    Click("BTN_Start");
    ASSERT_TRUE(StepUntil([&] { return Showing("WorldFullPanel"); }));
    server.Script("/addUserToWorldsQueue", 200, R"({"queueOrder":4})");
    Click("BTN_QueueUp");
    ASSERT_TRUE(StepUntil([&] { return Showing("QueuePanel"); }));
    const auto queue = server.To("/addUserToWorldsQueue");
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].form, (Fields{{"clientSocketID", ""}, {"worldName", "live"}}));
    EXPECT_EQ(TextOn("QueuePanel/PopupText"), "Your waiting number is <color=lime>4</color>\nYou will be "
                                              "automatically logged into the world when it is your turn");
    EXPECT_FALSE(Showing("WorldFullPanel"));
    const auto outcomes = TakeOutcomes();
    ASSERT_EQ(Codes(outcomes), QStringList{"successLog 315"});
    EXPECT_EQ(TextOf(outcomes[0].metaData, "userOrderInQueue"), "4");

    const size_t asked = server.requests.size();
    api().LetUserLoginDueToQueueIsReady();
    EXPECT_TRUE(Entered());
    EXPECT_FALSE(Showing("QueuePanel"));
    EXPECT_EQ(server.requests.size(), asked);
}

TEST_F(EntryGates, AWorldWithoutAnInitialSceneRefusesEntry)
{
    PlayerInfoClass::roomID = "";
    Click("BTN_Start");
    ASSERT_TRUE(StepUntil([&] { return Showing("LoginPrompt"); }));
    EXPECT_EQ(TextOn("LoginPrompt/PromptText"), "This world has no scene to enter.");
    EXPECT_FALSE(Entered());
    EXPECT_TRUE(Interactable("BTN_Start"));
}
