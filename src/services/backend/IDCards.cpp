#include "services/backend/IDCards.h"

#include "services/backend/Accounts.h"
#include "services/core/HttpService.h"
#include "services/core/Store.h"

using Method = QHttpServerRequest::Method;

namespace {

/// The words of the portal, each answered as a quoted JSON string.
Answer Word(const char* word)
{
    return Answer::Document(std::string(word));
}

/// The pair a request names, when the bearer is one of the two and both are accounts of the store.
struct Pair {
    QString me;
    QString target;
};

std::optional<Answer> CheckPair(Store& store, const Call& call, const Bearer& bearer, Pair& pair)
{
    pair = {call.Field("meUserID"), call.Field("targetUserID")};
    if (pair.me.isEmpty() || pair.target.isEmpty() || pair.me == pair.target)
        return Word("invalid-parameters");
    if (bearer.Guest() || (bearer.accountId != pair.me && bearer.accountId != pair.target))
        return Answer::Refusal(403, "not-permitted");
    for (const QString& id : {pair.me, pair.target})
        if (!store.One("SELECT 1 FROM accounts WHERE id = ?", {id}))
            return Word("user-could-not-find");
    return std::nullopt;
}

// The share of owner O's card with requester R is one row, keyed (R, O).

Answer RequestShare(Store& store, const Call& call, const Bearer& bearer)
{
    Pair pair;
    if (auto refusal = CheckPair(store, call, bearer, pair))
        return *refusal;
    const auto state =
        store.One("SELECT state FROM idShares WHERE requester = ? AND owner = ?", {pair.me, pair.target});
    if (state && state->toString() == "approved")
        return Word("already-exists");
    store.Run("INSERT INTO idShares (requester, owner, world, state, createdBy) VALUES (?, ?, ?, 'pending', ?)"
              " ON CONFLICT(requester, owner) DO UPDATE SET state = 'pending', createdBy = excluded.createdBy,"
              " world = excluded.world",
              {pair.me, pair.target, call.Field("worldName"), bearer.accountId});
    return Word("success");
}

/// Approval and rejection: "meUserID" is the owner, "targetUserID" the requester. Only the party that did not
/// create the request may answer it.
Answer AnswerShare(Store& store, const Call& call, const Bearer& bearer, const char* state)
{
    Pair pair;
    if (auto refusal = CheckPair(store, call, bearer, pair))
        return *refusal;
    QSqlQuery row =
        store.Run("SELECT state, createdBy FROM idShares WHERE requester = ? AND owner = ?", {pair.target, pair.me});
    if (!row.next() || row.value(0).toString() != "pending")
        return Word("impossible-state-error");
    if (row.value(1).toString() == bearer.accountId)
        return Answer::Refusal(403, "not-permitted");
    store.Run("UPDATE idShares SET state = ? WHERE requester = ? AND owner = ?", {state, pair.target, pair.me});
    return Word("success");
}

Answer Approve(Store& store, const Call& call, const Bearer& bearer)
{
    return AnswerShare(store, call, bearer, "approved");
}

Answer Reject(Store& store, const Call& call, const Bearer& bearer)
{
    return AnswerShare(store, call, bearer, "rejected");
}

std::string Std(const QVariant& value)
{
    return value.toString().toStdString();
}

/// The owner's card. The sample accounts have no social links, photo or QR picture of their own.
Json Card(Store& store, const QString& owner)
{
    QSqlQuery row = store.Run("SELECT email, firstName, lastName, companyName FROM accounts WHERE id = ?", {owner});
    row.next();
    return {
        {"pp", ""},
        {"email", Std(row.value(0))},
        {"firstname", Std(row.value(1))},
        {"lastname", Std(row.value(2))},
        {"phonenumber", ""},
        {"facebook", "#"},
        {"twitter", "#"},
        {"instagram", "#"},
        {"linkedin", "#"},
        {"discord", "#"},
        {"companyname", Std(row.value(3))},
        {"department", ""},
        {"position", ""},
        {"jobdetails", ""},
        {"country", ""},
        {"state", ""},
        {"other", ""},
        {"bio", ""},
        {"qr", ""},
    };
}

/// "meUserID" is the requester, "targetUserID" the owner whose card comes back.
Answer Retrieve(Store& store, const Call& call, const Bearer& bearer)
{
    Pair pair;
    if (auto refusal = CheckPair(store, call, bearer, pair))
        return *refusal;
    const auto state =
        store.One("SELECT state FROM idShares WHERE requester = ? AND owner = ?", {pair.me, pair.target});
    if (!state || state->toString() != "approved")
        return Word("no-friend-connection");
    return Answer::Document(Card(store, pair.target));
}

} // namespace

void IDCards::Register(HttpService& http, Store& store)
{
    store.Run("CREATE TABLE IF NOT EXISTS idShares (requester TEXT NOT NULL, owner TEXT NOT NULL, world TEXT NOT NULL,"
              " state TEXT NOT NULL, createdBy TEXT NOT NULL, PRIMARY KEY (requester, owner))");
    using Accounts::SignedIn;
    http.Route(Method::Post, "/portal/idcard/requestShare", SignedIn(store, RequestShare));
    http.Route(Method::Post, "/portal/idcard/approve", SignedIn(store, Approve));
    http.Route(Method::Post, "/portal/idcard/reject", SignedIn(store, Reject));
    http.Route(Method::Post, "/portal/idcard/retrieve", SignedIn(store, Retrieve));
}
