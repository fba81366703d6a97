#include "services/ServicesFixture.h"

namespace {

using servicesQuiz = ServicesTest;

Json Set(const char* question, int correct)
{
    return {{"0",
             {{"Q", question},
              {"A_a", "Evet"},
              {"A_b", "Hayır"},
              {"A_c", ""},
              {"A_d", ""},
              {"A_e", ""},
              {"correctAnswer", correct}}}};
}

QString SaveForm(const char* set, const Json& questions)
{
    return QString::fromStdString(Json{{"activeSet", set}, {"questions", questions}}.dump());
}

TEST_F(servicesQuiz, KeepsEachHostsSetsAndLetsTheRoomReadThem)
{
    const QString host = SignIn(Sample("visitor01"));
    const QString guest = SignIn(Sample("visitor02"));
    const QString hostId = TextOf(UserRecord(host), "id");
    const QString portal = services.Address("portalURL") + "orvix/";

    EXPECT_EQ(Post(portal + "questionModuleRetrieveAllQuestions", {}, host).Document(), Json::object());
    EXPECT_EQ(Post(portal + "questionModuleUpdateQuestions", {{"data", SaveForm("2", Set("İkinci?", 1))}}, host).body,
              R"("success")");
    EXPECT_EQ(Post(portal + "questionModuleUpdateQuestions", {{"data", SaveForm("0", Set("Birinci?", 0))}}, host).body,
              R"("success")");
    EXPECT_EQ(Post(portal + "questionModuleUpdateQuestions", {{"data", SaveForm("0", Set("Yeni?", 1))}}, host).body,
              R"("success")");

    const Json all = Post(portal + "questionModuleRetrieveAllQuestions", {}, host).Document();
    EXPECT_EQ(all, (Json{{"0", Set("Yeni?", 1)}, {"2", Set("İkinci?", 1)}}));
    EXPECT_EQ(Post(portal + "questionModuleRetrieveAllQuestions", {}, guest).Document(), Json::object());

    // Another visitor of the world takes the host's quiz.
    const auto ofHost = [&](const QString& set) {
        return Post(portal + "questionModuleRetrieveQuestionSetOfUser", {{"targetID", hostId}, {"questionSet", set}},
                    guest);
    };
    EXPECT_EQ(ofHost("2").Document(), Set("İkinci?", 1));
    EXPECT_EQ(ofHost("1").body, "null");

    const struct {
        const char* what;
        QString data;
        QString token;
        int status;
    } refused[] = {
        {"no token", SaveForm("0", Set("Q", 0)), {}, 401},
        {"a number for the set", QString::fromStdString(Json{{"activeSet", 1}, {"questions", Set("Q", 0)}}.dump()),
         host, 400},
        {"a set out of range", SaveForm("100", Set("Q", 0)), host, 400},
        {"a set written oddly", SaveForm("01", Set("Q", 0)), host, 400},
        {"keys out of order", SaveForm("0", Json{{"1", Set("Q", 0)["0"]}}), host, 400},
        {"a text for the answer", SaveForm("0", Json{{"0", {{"Q", "Q"}, {"correctAnswer", "1"}}}}), host, 400},
        {"no JSON", "{", host, 400},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Post(portal + "questionModuleUpdateQuestions", {{"data", c.data}}, c.token).status, c.status);
    }
    EXPECT_EQ(Post(portal + "questionModuleRetrieveAllQuestions", {}, host).Document().size(), 2u);
}

TEST_F(servicesQuiz, StoresAnAnswerOnlyInTheBearersOwnName)
{
    const QString token = SignIn(Sample("visitor03"));
    const QString id = TextOf(UserRecord(token), "id");
    const QString other = TextOf(UserRecord(SignIn(Sample("visitor04"))), "id");
    const QString url = services.Address("baseURL") + "answerquestion/";
    const auto answer = [](const QString& user) {
        return QByteArray::fromStdString(
            Json{{"userID", user}, {"question", "Renk?"}, {"answer", "Mavi"}, {"world", "live"}}.dump());
    };
    EXPECT_EQ(PutJson(url, answer(id), token).status, 200);
    EXPECT_EQ(PutJson(url, answer(other), token).status, 403);
    EXPECT_EQ(PutJson(url, "[]", token).status, 400);
    EXPECT_EQ(PutJson(url, answer(id)).status, 401);
}

} // namespace
