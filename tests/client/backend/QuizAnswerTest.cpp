#include "client/backend/BackendFixture.h"

namespace {

class QuizAnswer : public BackendTest {
protected:
    void SetUp() override
    {
        Open();
        PlayerInfoClass::token = kToken;
        PlayerInfoClass::worldName = "live";
        TakeOutcomes();
    }
};

TEST_F(QuizAnswer, SendsTheSessionsWorldAndLeavesForTheStartSceneOnlyOnceStored)
{
    const struct {
        int status;
        bool stored;
    } cases[] = {{500, false}, {200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        server.Script("/answerquestion/", c.status, R"({"message":"ok"})");
        const GameObject field = Find("EmailInput");
        const size_t before = server.To("/answerquestion/").size();
        api().StartRoutine(api().UpdateQuestions("u-17", "Renk \"mavi\" mi?", "Evet"));
        ASSERT_TRUE(StepUntil([&] { return server.To("/answerquestion/").size() > before && Settled(); }));
        const auto request = server.To("/answerquestion/").back();
        EXPECT_EQ(request.method, "PUT");
        EXPECT_EQ(request.body, R"({"userID":"u-17","question":"Renk \"mavi\" mi?","answer":"Evet","world":"live"})");
        EXPECT_EQ(request.Header("Authorization"), QString("Bearer ") + kToken);
        EXPECT_EQ(request.Header("Content-Type"), "application/json");

        // The start scene that a stored answer opens logs its own start-up.
        std::vector<Outcome> outcomes = TakeOutcomes();
        std::erase_if(outcomes, [](const Outcome& each) { return each.value != "508"; });
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].operation, c.stored ? "successLog" : "errorLog");
        EXPECT_EQ(TextOf(outcomes[0].metaData, "questionQuery").count('\n') > 0, true) << "indented";
        EXPECT_EQ(bool(field), !c.stored) << "a stored answer returns to the start scene";
        if (c.stored)
            return;
    }
}

} // namespace
