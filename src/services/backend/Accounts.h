#pragma once

#include "services/core/HttpService.h"

#include <QString>

#include <optional>

class Store;

/// Who a bearer token speaks for, read from the store on every request, so that a change of role or ban takes
/// effect at once.
struct Bearer {
    /// Empty for a guest of a dynamic room, who has no account.
    QString accountId;
    QString world;
    QString email;
    QString privilege;
    int banLevel = 0;

    bool Guest() const { return accountId.isEmpty(); }
    /// The roles that may ban accounts and addresses.
    bool MayBan() const { return !Guest() && (privilege == "admin" || privilege == "security"); }
    /// A role that may ban, held by someone who is not banned themselves.
    bool MayBanOthers() const { return MayBan() && banLevel == 0; }
};

/// Accounts, passwords and tokens.
namespace Accounts {

/// How long a token is honoured.
inline constexpr int kTokenDays = 7;

/// The account's id when `password` is right for `email`.
std::optional<QString> CheckPassword(Store& store, const QString& email, const QString& password);

/// A new random token for the account (or, with an empty id, for a guest), of which the store keeps only a digest.
QString IssueToken(Store& store, const QString& accountId, const QString& world, const QString& guestName = {});

/// The bearer of a token that the store knows and that has not expired.
std::optional<Bearer> Identify(Store& store, const QString& token);

/// The answer to a request whose token is missing, unknown or expired.
Answer Unauthorised();

/// An endpoint that anyone may call.
using OpenHandler = std::function<Answer(Store& store, const Call& call)>;
/// Wraps `handler` as a route. `store` must outlive the route.
HttpService::Handler Open(Store& store, OpenHandler handler);

/// An endpoint for signed-in callers: it hears the bearer of the request's token.
using SignedInHandler = std::function<Answer(Store& store, const Call& call, const Bearer& bearer)>;
/// Wraps `handler` as a route: a caller without a valid token gets `Unauthorised()` and never reaches it. `store`
/// must outlive the route.
HttpService::Handler SignedIn(Store& store, SignedInHandler handler);

} // namespace Accounts
