#pragma once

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

} // namespace Accounts
