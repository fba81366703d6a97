/*
 * Checks passwords, hands out tokens and turns a token back into its bearer, with the store as the
 * only memory between requests. A sign-in runs CheckPassword and then IssueToken; later requests
 * pass through SignedIn, which calls Identify before the handler sees anything. Tokens are looked
 * up by digest, so issuing and identifying have to use the same digest function.
 */
#include "services/backend/Accounts.h"

#include "services/core/Secrets.h"
#include "services/core/Store.h"

namespace {

/// Stands in for a missing account, so that an unknown e-mail costs as long as a wrong password.
const QString& DecoyHash()
{
    // Hashed once, on first use, and kept for the life of the process. The password behind it is
    // random and kept nowhere.
    static const QString hash = Secrets::HashPassword(Secrets::RandomHex(16));
    return hash;
}

} // namespace

std::optional<QString> Accounts::CheckPassword(Store& store, const QString& email, const QString& password)
{
    QSqlQuery row = store.Run("SELECT id, passwordHash FROM accounts WHERE email = ?", {email});
    if (!row.next()) {
        // The result is dropped on purpose: the call is made for the time it takes, and removing
        // it would let a quick answer reveal that the address is unknown.
        Secrets::VerifyPassword(password, DecoyHash());
        return std::nullopt;
    }
    if (!Secrets::VerifyPassword(password, row.value(1).toString()))
        return std::nullopt;
    return row.value(0).toString();
}

QString Accounts::IssueToken(Store& store, const QString& accountId, const QString& world, const QString& guestName)
{
    const QString token = Secrets::RandomHex(32);
    // An empty id or guest name is stored as NULL, not as an empty string. Identify relies on this
    // to tell a guest's token from one whose account was deleted.
    store.Run("INSERT INTO tokens (digest, account, world, guestName, created) VALUES (?, ?, ?, ?, datetime('now'))",
              {Secrets::TokenDigest(token), accountId.isEmpty() ? QVariant() : QVariant(accountId), world,
               guestName.isEmpty() ? QVariant() : QVariant(guestName)});
    return token;
}

std::optional<Bearer> Accounts::Identify(Store& store, const QString& token)
{
    if (token.isEmpty())
        return std::nullopt;
    // The LEFT JOIN keeps guest tokens, which match no account. The age limit is bound as "-7
    // days", so a token made eight days ago finds no row even though it is still stored.
    QSqlQuery row = store.Run("SELECT t.account, t.world, a.email, a.privilege, a.banLevel FROM tokens t LEFT JOIN "
                              "accounts a ON a.id = t.account"
                              " WHERE t.digest = ? AND t.created > datetime('now', ?)",
                              {Secrets::TokenDigest(token), QString("-%1 days").arg(kTokenDays)});
    if (!row.next())
        return std::nullopt;
    // NULL columns turn into empty strings and a ban level of 0, so a guest ends up with an empty
    // accountId, which is what Guest() tests.
    Bearer bearer{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), row.value(3).toString(),
                  row.value(4).toInt()};
    // A token whose account has gone speaks for nobody.
    if (!row.value(0).isNull() && row.value(2).isNull())
        return std::nullopt;
    return bearer;
}

Answer Accounts::Unauthorised()
{
    return Answer::Refusal(401, "invalid-token");
}

HttpService::Handler Accounts::Open(Store& store, OpenHandler handler)
{
    return [&store, handler = std::move(handler)](const Call& call) { return handler(store, call); };
}

HttpService::Handler Accounts::SignedIn(Store& store, SignedInHandler handler)
{
    return [&store, handler = std::move(handler)](const Call& call) {
        // Looked up anew for each request, so an expired or deleted token stops working without
        // any session to clear.
        const std::optional<Bearer> bearer = Identify(store, call.bearer);
        return bearer ? handler(store, call, *bearer) : Unauthorised();
    };
}
