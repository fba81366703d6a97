/*
 * Stores quiz sets and quiz answers in two tables and serves them to signed-in bearers. Update
 * checks a whole set and saves it as JSON text under account, world and set number; RetrieveAll
 * and RetrieveOfUser parse that text back. For sets, the world is taken from the bearer and not
 * from the request. StoreAnswer works apart from the sets and appends a row for each answer it
 * accepts. Register creates both tables before it adds the routes.
 */
#include "services/backend/Quiz.h"

#include "services/backend/Accounts.h"
#include "services/core/HttpService.h"
#include "services/core/Store.h"

using Method = QHttpServerRequest::Method;

namespace {

// IsSet demands all five of these keys, with text values, in every question.
constexpr const char* kAnswers[] = {"A_a", "A_b", "A_c", "A_d", "A_e"};

Answer Word(const char* word)
{
    return Answer::Document(std::string(word));
}

/// A set number written as the portal writes it: decimal digits, within the sets an account may keep.
std::optional<int> SetNumber(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    // Writing the number back and comparing leaves one spelling per set: "7" passes, while "07"
    // and "+7" parse to 7 but differ from "7" and are refused.
    if (!ok || number < 0 || number > Quiz::kLastSet || QString::number(number) != text)
        return std::nullopt;
    return number;
}

/// Whether `set` is a set in the wire form: keys "0", "1", ... in order, each a well-formed question.
bool IsSet(const Json& set)
{
    if (!set.is_object())
        return false;
    // Counts the keys as they come, so "0" followed by "2" fails because "1" is expected there. An
    // empty object never enters the loop and passes as a set without questions.
    int position = 0;
    for (const auto& [key, question] : set.items()) {
        // The order of the tests matters: `set` is const, and operator[] on a const Json must not
        // be given a missing key, so `contains` runs before each lookup.
        if (key != std::to_string(position++) || !question.is_object() || !question.contains("Q")
            || !question["Q"].is_string() || !question.contains("correctAnswer")
            || !question["correctAnswer"].is_number_integer())
            return false;
        for (const char* answer : kAnswers)
            if (!question.contains(answer) || !question[answer].is_string())
                return false;
    }
    return true;
}

Answer RetrieveAll(Store& store, const Call&, const Bearer& bearer)
{
    if (bearer.Guest())
        return Answer::Refusal(403, "not-permitted");
    // Starting from an object makes an account without sets answer {} instead of null.
    Json sets = Json::object();
    QSqlQuery rows = store.Run("SELECT setNumber, questions FROM quizSets WHERE account = ? AND world = ?"
                               " ORDER BY setNumber",
                               {bearer.accountId, bearer.world});
    // This parse throws on malformed text. It relies on Update, which stores nothing but the dump
    // of a value already parsed and checked.
    while (rows.next())
        sets[rows.value(0).toString().toStdString()] = Json::parse(rows.value(1).toString().toStdString());
    return Answer::Document(sets);
}

Answer Update(Store& store, const Call& call, const Bearer& bearer)
{
    if (bearer.Guest())
        return Answer::Refusal(403, "not-permitted");
    // With exceptions off, malformed text becomes a discarded value, which is not an object and so
    // falls into the 400 below.
    const Json data = Json::parse(call.Field("data").toStdString(), nullptr, false);
    if (!data.is_object() || !data.contains("activeSet") || !data["activeSet"].is_string()
        || !data.contains("questions"))
        return Answer::Refusal(400, "invalid-questions");
    const std::optional<int> number = SetNumber(QString::fromStdString(data["activeSet"].get<std::string>()));
    if (!number || !IsSet(data["questions"]))
        return Answer::Refusal(400, "invalid-questions");
    // Saving a set again replaces its questions as a whole; nothing is merged with the older ones.
    store.Run("INSERT INTO quizSets (account, world, setNumber, questions) VALUES (?, ?, ?, ?)"
              " ON CONFLICT(account, world, setNumber) DO UPDATE SET questions = excluded.questions",
              {bearer.accountId, bearer.world, *number, QString::fromStdString(data["questions"].dump())});
    return Word("success");
}

// Guests are not turned away here, unlike in the other handlers. The target account comes from the
// request but the world from the bearer, so a set kept in another world is not found.
Answer RetrieveOfUser(Store& store, const Call& call, const Bearer& bearer)
{
    const std::optional<int> number = SetNumber(call.Field("questionSet"));
    if (!number || call.Field("targetID").isEmpty())
        return Answer::Refusal(400, "invalid-parameters");
    const auto questions = store.One("SELECT questions FROM quizSets WHERE account = ? AND world = ? AND setNumber = ?",
                                     {call.Field("targetID"), bearer.world, *number});
    // A set that was never saved is a normal answer, null, and differs from {}, a set saved
    // without questions.
    if (!questions)
        return Answer::Document(nullptr);
    return Answer::Document(Json::parse(questions->toString().toStdString()));
}

Answer StoreAnswer(Store& store, const Call& call, const Bearer& bearer)
{
    if (bearer.Guest())
        return Answer::Refusal(403, "not-permitted");
    // The record is the request body itself, not a form field as in Update.
    const Json record = Json::parse(call.body.toStdString(), nullptr, false);
    // The object test comes first in the condition, so a body that failed to parse is refused on
    // the first key, before any lookup.
    for (const char* key : {"userID", "question", "answer", "world"})
        if (!record.is_object() || !record.contains(key) || !record[key].is_string())
            return Answer::Refusal(400, "invalid-answer");
    // Nobody answers in another's name.
    if (QString::fromStdString(record["userID"].get<std::string>()) != bearer.accountId)
        return Answer::Refusal(403, "not-permitted");
    // Rows are only added: answering the same question twice leaves two rows, told apart by their
    // id.
    store.Run("INSERT INTO quizAnswers (account, world, question, answer, received) VALUES (?, ?, ?, ?,"
              " datetime('now'))",
              {bearer.accountId, QString::fromStdString(record["world"].get<std::string>()),
               QString::fromStdString(record["question"].get<std::string>()),
               QString::fromStdString(record["answer"].get<std::string>())});
    return Answer::Document(Json{{"message", "ok"}});
}

} // namespace

void Quiz::Register(HttpService& http, Store& store)
{
    // The ON CONFLICT clause in Update names exactly these three key columns and needs this
    // primary key to work.
    store.Run("CREATE TABLE IF NOT EXISTS quizSets (account TEXT NOT NULL, world TEXT NOT NULL,"
              " setNumber INTEGER NOT NULL, questions TEXT NOT NULL, PRIMARY KEY (account, world, setNumber))");
    store.Run("CREATE TABLE IF NOT EXISTS quizAnswers (id INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT NOT NULL,"
              " world TEXT NOT NULL, question TEXT NOT NULL, answer TEXT NOT NULL, received TEXT NOT NULL)");
    using Accounts::SignedIn;
    http.Route(Method::Post, "/portal/orvix/questionModuleRetrieveAllQuestions", SignedIn(store, RetrieveAll));
    http.Route(Method::Post, "/portal/orvix/questionModuleUpdateQuestions", SignedIn(store, Update));
    http.Route(Method::Post, "/portal/orvix/questionModuleRetrieveQuestionSetOfUser", SignedIn(store, RetrieveOfUser));
    http.Route(Method::Put, "/api/answerquestion/", SignedIn(store, StoreAnswer));
}
