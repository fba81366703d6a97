#include "client/backend/BackendFixture.h"

using Fields = Http::Fields;

namespace {

class IDCards : public BackendTest {
protected:
    void SetUp() override
    {
        Open();
        PlayerInfoClass::token = kToken;
        PlayerInfoClass::id = "u-17";
        PlayerInfoClass::worldName = "live";
        TakeOutcomes();
    }
};

TEST_F(IDCards, EachOperationSendsItsPathWithTheIdsInItsOrder)
{
    using Start = Routine (APIManager::*)(QString, APIManager::TextAction);
    using Fetch = Routine (APIManager::*)(QString, APIManager::CardAction);
    const struct {
        const char* path;
        Start start;
        Fetch fetch;
        bool leave;
        const char* code;
    } cases[] = {
        {"/idcard/requestShare", &APIManager::RequestIDCard, nullptr, false, "800"},
        {"/idcard/requestShare", &APIManager::RequestLeaveIDCard, nullptr, true, "801"},
        {"/idcard/approve", &APIManager::ApproveIDCard, nullptr, false, "802"},
        {"/idcard/approve", &APIManager::ApproveLeaveIDCard, nullptr, true, "803"},
        {"/idcard/reject", &APIManager::RejectIDCard, nullptr, false, "804"},
        {"/idcard/reject", &APIManager::RejectLeaveIDCard, nullptr, true, "805"},
        {"/idcard/retrieve", nullptr, &APIManager::RetrieveIDCard, false, "806"},
        {"/idcard/retrieve", nullptr, &APIManager::RetrieveLeaveIDCard, true, "807"},
    };
    server.Script("/idcard/requestShare", 200, R"(""success"")");
    server.Script("/idcard/approve", 200, "success");
    server.Script("/idcard/reject", 200, R"("invalid-parameters")");
    server.Script("/idcard/retrieve", 200, R"({"email":"b@example.com","instagram":"#"})");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.code);
        const size_t before = server.To(c.path).size();
        std::optional<QString> text;
        std::optional<std::optional<Json>> card;
        if (c.start)
            api().StartRoutine((api().*c.start)("u-99", [&](QString reply) { text = reply; }));
        else
            api().StartRoutine((api().*c.fetch)("u-99", [&](std::optional<Json> got) { card = got; }));
        ASSERT_TRUE(StepUntil([&] { return text || card; }));
        const auto request = server.To(c.path).at(before);
        const Fields ids = c.leave ? Fields{{"meUserID", "u-99"}, {"targetUserID", "u-17"}}
                                   : Fields{{"meUserID", "u-17"}, {"targetUserID", "u-99"}};
        EXPECT_EQ(request.form, (Fields{ids[0], ids[1], {"worldName", "live"}}));
        EXPECT_EQ(request.Header("Authorization"), QString("Bearer ") + kToken);
        if (text)
            EXPECT_EQ(*text, QString(c.path).endsWith("reject") ? "invalid-parameters" : "success");
        else
            EXPECT_EQ(TextOf(**card, "email"), "b@example.com");
        const auto outcomes = TakeOutcomes();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].operation + " " + outcomes[0].value, QString("successLog ") + c.code);
        EXPECT_EQ(TextOf(outcomes[0].metaData, "meUserID"), ids[0].second);
    }
}

TEST_F(IDCards, ARetrievalWithoutACardGivesNoneAndAnErrorCode)
{
    const struct {
        int status;
        QByteArray body;
    } cases[] = {
        {200, R"("no-friend-connection")"},
        {200, R"("user-could-not-find")"},
        {200, "no-friend-connection"},
        {200, "[1, 2]"},
        {500, "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        server.Script("/idcard/retrieve", c.status, c.body);
        std::optional<std::optional<Json>> card;
        api().StartRoutine(api().RetrieveIDCard("u-99", [&](std::optional<Json> got) { card = got; }));
        ASSERT_TRUE(StepUntil([&] { return card.has_value(); }));
        EXPECT_FALSE(card->has_value());
        EXPECT_EQ(Codes(TakeOutcomes()), QStringList{"errorLog 806"});
    }
}

} // namespace
