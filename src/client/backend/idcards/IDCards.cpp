#include "client/backend/APIManager.h"

#include "client/backend/logger/Outcome.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "net/http/Http.h"

using QORLogger::ErrorCode;
using QORLogger::SuccessCode;

/// One of the eight operations: its path, its code and whether it carries the other party's fields.
struct APIManager::CardShare {
    const char* path;
    int code;
    bool leave;
};

namespace {

// The portal's words for a retrieval that has no card to give, sent as JSON strings.
const QStringList kRetrieveErrors = {R"("no-friend-connection")", R"("impossible-state-error")",
                                     R"("user-could-not-find")", R"("invalid-parameters")"};

/// "meUserID" and "targetUserID", then "worldName".
Http::Fields ShareForm(bool leave, const QString& whomID)
{
    const QString own = PlayerInfoClass::id;
    return {{"meUserID", leave ? whomID : own},
            {"targetUserID", leave ? own : whomID},
            {"worldName", PlayerInfoClass::worldName}};
}

Json ShareMetadata(const Http::Fields& form)
{
    return {{"sessionID", nullptr}, {"meUserID", form[0].second}, {"targetUserID", form[1].second}};
}

} // namespace

QString APIManager::Unquoted(QString word)
{
    while (word.startsWith('"'))
        word.remove(0, 1);
    while (word.endsWith('"'))
        word.chop(1);
    return word;
}

Routine APIManager::ShareRequest(CardShare share, QString whomID, TextAction action)
{
    const Http::Fields form = ShareForm(share.leave, whomID);
    Outcome outcome(ShareMetadata(form));
    const QString address = portalURL + share.path;
    if (share.code == static_cast<int>(ErrorCode::IDCard_RequestLeaveIDCardError))
        Log::Info("TEST: " + address);
    const Reply reply = co_await Http::PostForm(address, form, Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        outcome.Fail(static_cast<ErrorCode>(share.code), reply);
        action(reply.error);
        co_return;
    }
    outcome.Succeed(static_cast<SuccessCode>(share.code));
    action(Unquoted(reply.Text()));
}

Routine APIManager::CardRetrieval(CardShare share, QString whomID, CardAction action)
{
    const Http::Fields form = ShareForm(share.leave, whomID);
    Outcome outcome(ShareMetadata(form));
    const Reply reply = co_await Http::PostForm(portalURL + share.path, form, Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        outcome.Fail(static_cast<ErrorCode>(share.code), reply);
        action(std::nullopt);
        co_return;
    }
    if (kRetrieveErrors.contains(reply.Text())) {
        outcome.Fail(static_cast<ErrorCode>(share.code));
        Log::Warning("RetrieveIDCard error:" + reply.Text());
        action(std::nullopt);
        co_return;
    }
    // A reply that is no card counts as no card, and is reported as an error rather than a success.
    Json card = ParseJson(reply.body);
    if (!card.is_object()) {
        outcome.Fail(static_cast<ErrorCode>(share.code));
        Log::Warning("RetrieveIDCard error:" + reply.Text());
        action(std::nullopt);
        co_return;
    }
    outcome.Succeed(static_cast<SuccessCode>(share.code));
    action(std::move(card));
}

Routine APIManager::RequestIDCard(QString whomID, TextAction action)
{
    return ShareRequest({"idcard/requestShare", 800, false}, whomID, action);
}

Routine APIManager::RequestLeaveIDCard(QString whomID, TextAction action)
{
    return ShareRequest({"idcard/requestShare", 801, true}, whomID, action);
}

Routine APIManager::ApproveIDCard(QString whomID, TextAction action)
{
    return ShareRequest({"idcard/approve", 802, false}, whomID, action);
}

Routine APIManager::ApproveLeaveIDCard(QString whomID, TextAction action)
{
    return ShareRequest({"idcard/approve", 803, true}, whomID, action);
}

Routine APIManager::RejectIDCard(QString whomID, TextAction action)
{
    return ShareRequest({"idcard/reject", 804, false}, whomID, action);
}

Routine APIManager::RejectLeaveIDCard(QString whomID, TextAction action)
{
    return ShareRequest({"idcard/reject", 805, true}, whomID, action);
}

Routine APIManager::RetrieveIDCard(QString whomID, CardAction action)
{
    return CardRetrieval({"idcard/retrieve", 806, false}, whomID, action);
}

Routine APIManager::RetrieveLeaveIDCard(QString whomID, CardAction action)
{
    return CardRetrieval({"idcard/retrieve", 807, true}, whomID, action);
}
