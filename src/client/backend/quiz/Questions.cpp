#include "client/backend/APIManager.h"

#include "client/backend/logger/Outcome.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "net/http/Http.h"
#include "net/rooms/Network.h"

using QORLogger::ErrorCode;
using QORLogger::SuccessCode;

namespace {

constexpr const char* kRetrieveAll = "/orvix/questionModuleRetrieveAllQuestions";
constexpr const char* kUpdate = "/orvix/questionModuleUpdateQuestions";
constexpr const char* kRetrieveOfUser = "/orvix/questionModuleRetrieveQuestionSetOfUser";

/// An operation of the live portal service, which the deployment names.
QString QuestionAddress(const char* path)
{
    return ExampleGlobals::livePortalServiceURL + path;
}

Json QueryJson(const APIManager::QuestionQuery& query)
{
    return {{"userID", query.userID}, {"question", query.question}, {"answer", query.answer}, {"world", query.world}};
}

} // namespace

void APIManager::QuestionQuery::SetVariables(QString uid, QString que, QString ans, QString w)
{
    userID = std::move(uid);
    question = std::move(que);
    answer = std::move(ans);
    world = std::move(w);
}

Routine APIManager::RetrieveAllQuestionSets(DocumentAction action)
{
    const Reply reply = co_await Http::PostForm(QuestionAddress(kRetrieveAll), {}, Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        action(std::nullopt);
        co_return;
    }
    Log::Info("Retrieve All questionsets operation done!");
    action(ParseJson(reply.body));
}

Routine APIManager::UpdateQuestionSet(QString data, DoneAction action)
{
    const Reply reply =
        co_await Http::PostForm(QuestionAddress(kUpdate), {{"data", data}}, Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        action(false);
        co_return;
    }
    Log::Info("Questions update operation done!");
    action(true);
}

Routine APIManager::RetrieveQuestionSetOfUser(QString targetID, int questionSet, DocumentAction action)
{
    const Reply reply = co_await Http::PostForm(QuestionAddress(kRetrieveOfUser),
                                                {{"targetID", targetID}, {"questionSet", QString::number(questionSet)}},
                                                Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        LogFailure(reply);
        action(std::nullopt);
        co_return;
    }
    Log::Info("Retrieve QuestionSet of TargetUser operation done!");
    action(ParseJson(reply.body));
}

Routine APIManager::UpdateQuestions(QString userID, QString question, QString answer)
{
    QuestionQuery query;
    query.SetVariables(userID, question, answer, PlayerInfoClass::worldName);
    Outcome outcome({{"userID", userID},
                     {"question", question},
                     {"answer", answer},
                     {"questionQuery", QString::fromStdString(QueryJson(query).dump(4))}});
    auto headers = Bearer(PlayerInfoClass::token);
    const Reply reply = co_await Http::PutJson(baseURL + "answerquestion/", Serialise(QueryJson(query)), headers);
    if (reply.Failed()) {
        Log::Warning(reply.error);
        outcome.Fail(ErrorCode::Player_UpdateQuestionsError);
        co_return;
    }
    outcome.Succeed(SuccessCode::Player_UpdateQuestionsSuccess, reply);
    // The room's messages wait while the start scene loads, as with every scene the room changes.
    Network::LoadLevel(Scenes::StartScene());
    Scenes::LoadStart();
}
