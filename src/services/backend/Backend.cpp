/*
 * Answers the client's questions about sign-in, worlds, scenes, versions and bans straight from
 * the store, keeping nothing in memory between requests. A client first trades its credentials for
 * a token that is tied to one world; routes behind SignedIn then receive the bearer, and with it
 * the world and role. Open routes take the world from the request instead. The form of an answer
 * matters as much as its content, since some values go out as bare text, some as quoted JSON
 * strings and some as objects.
 */
#include "services/backend/Backend.h"

#include "services/backend/Accounts.h"
#include "services/backend/AchievementRoutes.h"
#include "services/core/HttpService.h"
#include "services/core/Store.h"

using Method = QHttpServerRequest::Method;

namespace {

// The client tells "no such world" from other failures by this word.
const QString kNoWorld = "no-world-found";

std::string Std(const QString& text)
{
    return text.toStdString();
}

bool WorldExists(Store& store, const QString& world)
{
    return store.One("SELECT 1 FROM worlds WHERE name = ?", {world}).has_value();
}

/// The quoted word that the world requests answer with, successfully, for an unknown world.
Answer NoWorldWord()
{
    // Goes out as a document, not a refusal, so a caller has to compare the body with this word
    // before reading it as settings or a limit.
    return Answer::Document(Std(kNoWorld));
}

Answer Token(Store& store, const Call& call)
{
    const QString world = call.Field("world");
    // The world is checked before any credentials, so a token is never issued for a world that
    // does not exist.
    if (!WorldExists(store, world))
        return Answer::Refusal(400, kNoWorld);

    // A guest needs no password and gets a token without an account. Only the exact text "true"
    // chooses this path.
    if (call.Field("isDynamicRoomGuest") == "true") {
        // The trim removes the joining space when one part is missing: "Ada" and "" give "Ada",
        // and two empty parts give "", which becomes "GUEST".
        const QString name = (call.Field("firstName") + ' ' + call.Field("lastName")).trimmed();
        return Answer::Document(
            {{"token", Std(Accounts::IssueToken(store, {}, world, name.isEmpty() ? "GUEST" : name))}});
    }

    // A social sign-in is not offered here, so every account signs in with its password.
    // A quick-event account signs in with its number in the place of an address.
    const QString login = call.Has("email") ? call.Field("email").toLower() : call.Field("usernumber");
    // Lower-casing the address above matches how sign-up stores it. An unknown account and a wrong
    // password end in the same refusal, so the answer does not show which it was.
    const auto account = Accounts::CheckPassword(store, login, call.Field("password"));
    if (!account)
        return Answer::Refusal(401, "wrong-email-or-password");
    return Answer::Document({{"token", Std(Accounts::IssueToken(store, *account, world))}});
}

Answer CurrentUser(Store& store, const Call&, const Bearer& bearer)
{
    if (bearer.Guest())
        return Answer::Refusal(403, "guest-has-no-record");
    QSqlQuery row = store.Run(
        "SELECT firstName, lastName, companyName, id, email, banLevel, privilege, avatar FROM accounts WHERE id = ?",
        {bearer.accountId});
    // Reached if the account goes away after its token was resolved; the caller is then treated as
    // if the token were invalid.
    if (!row.next())
        return Accounts::Unauthorised();
    // A quick-event account gets a different record: its first name goes out as "name" and the
    // email column as "usernumber". Its avatar key is present even when nothing was saved, as an
    // empty object.
    if (store.One("SELECT 1 FROM quickEventAccounts WHERE account = ?", {bearer.accountId}))
        return Answer::Document({
            {"name", Std(row.value(0).toString())},
            {"companyName", Std(row.value(2).toString())},
            {"id", Std(row.value(3).toString())},
            {"usernumber", Std(row.value(4).toString())},
            {"banLevel", row.value(5).toInt()},
            {"privilege", Std(row.value(6).toString())},
            {"avatar", row.value(7).isNull() ? Json::object()
                                             : Json::parse(row.value(7).toString().toStdString(), nullptr, false)},
        });
    Json record = {
        {"firstName", Std(row.value(0).toString())},   {"lastName", Std(row.value(1).toString())},
        {"companyName", Std(row.value(2).toString())}, {"id", Std(row.value(3).toString())},
        {"email", Std(row.value(4).toString())},       {"banLevel", row.value(5).toInt()},
        {"privilege", Std(row.value(6).toString())},
    };
    // For an ordinary account the key is left out until an avatar has been saved, so a client has
    // to test for it.
    if (!row.value(7).isNull())
        record["avatar"] = Json::parse(row.value(7).toString().toStdString(), nullptr, false);
    return Answer::Document(record);
}

Answer WorldSettings(Store& store, const Call& call)
{
    QSqlQuery row =
        store.Run("SELECT multipleLoginPermitted, aiSupport FROM worlds WHERE name = ?", {call.Field("worldName")});
    if (!row.next())
        return NoWorldWord();
    return Answer::Document(
        {{"isMultipleLoginPemitted", Std(row.value(0).toString())}, {"agoraAISupport", Std(row.value(1).toString())}});
}

Answer WorldTotalLimit(Store& store, const Call& call)
{
    const auto limit = store.One("SELECT totalLimit FROM worlds WHERE name = ?", {call.Field("worldName")});
    if (!limit)
        return NoWorldWord();
    // Bare digits without quotes, in contrast to the unknown-world answer, which is a quoted word.
    return Answer::Text(QString::number(limit->toInt()));
}

Answer SceneLimits(Store& store, const Call& call)
{
    const QString world = call.Field("worldName");
    // An unknown world is refused here, because an empty list already has a meaning: a world
    // without scenes.
    if (!WorldExists(store, world))
        return Answer::Refusal(404, kNoWorld);
    QSqlQuery rows = store.Run(
        "SELECT sceneUniqueID, personLimit, interestLimit FROM scenes WHERE world = ? ORDER BY position", {world});
    Json limits = Json::array();
    // Both limits are sent as strings, so 50 goes out as "50"; a client that reads numbers there
    // would fail.
    while (rows.next())
        limits.push_back({{"sceneUniqueID", Std(rows.value(0).toString())},
                          {"personLimit", Std(QString::number(rows.value(1).toInt()))},
                          {"interestLimit", Std(QString::number(rows.value(2).toInt()))}});
    return Answer::Document(limits);
}

Answer AppVersion(Store& store, const Call& call)
{
    const auto version = store.One("SELECT version FROM appVersions WHERE module = ?", {call.Field("module")});
    if (!version)
        return Answer::Refusal(404, "unknown-module");
    // The version is an integer in the store but leaves as a quoted JSON string, so 12 is sent as
    // "12" with its quotes.
    return Answer::Document(Std(QString::number(version->toInt())));
}

Answer WorldScenes(Store& store, const Call&, const Bearer& bearer)
{
    // The world comes from the token and not from the request, so callers see only the scenes of
    // the world they signed in to.
    QSqlQuery rows = store.Run("SELECT record FROM scenes WHERE world = ? ORDER BY position", {bearer.world});
    Json scenes = Json::array();
    while (rows.next())
        scenes.push_back(Json::parse(rows.value(0).toString().toStdString()));
    return Answer::Document(scenes);
}

Answer BannedAddresses(Store& store, const Call&, const Bearer&)
{
    QSqlQuery rows = store.Run("SELECT ip FROM bannedIps ORDER BY added, ip");
    Json list = Json::array();
    while (rows.next())
        list.push_back({{"ip", Std(rows.value(0).toString())}});
    return Answer::Document(list);
}

Answer AddBannedAddress(Store& store, const Call& call, const Bearer& bearer)
{
    // Parsing comes first, so that only real addresses reach the table; an empty or malformed
    // field gives a null address.
    const QHostAddress address(call.Field("ip"));
    if (address.isNull())
        return Answer::Refusal(400, "invalid-ip");
    const bool own = address.isEqual(call.peer, QHostAddress::TolerantConversion);
    // Anyone signed in, guests included, may list the address they call from; another address
    // takes an unbanned holder of a banning role.
    if (!own && !bearer.MayBanOthers())
        return Answer::Refusal(403, "not-permitted");
    // A repeated ban keeps the first entry, with its author and time. The address is stored as Qt
    // writes it, so different spellings of one address end up as one row.
    store.Run("INSERT INTO bannedIps (ip, bannedBy, added) VALUES (?, ?, datetime('now')) ON CONFLICT(ip) DO NOTHING",
              {address.toString(), bearer.Guest() ? QString("guest") : bearer.accountId});
    return Answer::Document({{"message", "ok"}});
}

Answer BanPlayer(Store& store, const Call& call, const Bearer& bearer)
{
    bool number = false;
    // The flag separates a real 0, which lifts a ban, from text that is no number and would also
    // read as 0.
    const int level = call.Field("banLevel").toInt(&number);
    if (!number || level < 0)
        return Answer::Refusal(400, "invalid-ban-level");
    const QString target = call.Field("id");
    const auto current = store.One("SELECT banLevel FROM accounts WHERE id = ?", {target});
    if (!current)
        return Answer::Refusal(404, "no-user-found");

    // Anyone may ban themselves (a banned address finds its own account), but nobody may lift their own ban.
    const bool self = !bearer.Guest() && target == bearer.accountId && level >= current->toInt();
    // An account at level 2 may set itself to 2 or 3 by the self rule. Going down to 1 fails that
    // rule, and MayBanOthers fails too because the level is not 0, so even a banned administrator
    // needs someone else to lift the ban.
    if (!self && !bearer.MayBanOthers())
        return Answer::Refusal(403, "not-permitted");
    store.Run("UPDATE accounts SET banLevel = ? WHERE id = ?", {level, target});
    return Answer::Document({{"message", "ok"}});
}

/// The caller's address as the services see it, then one line break.
Answer AddressEcho(const Call& call)
{
    QHostAddress peer = call.peer;
    bool mapped = false;
    if (const quint32 v4 = peer.toIPv4Address(&mapped); mapped)
        peer = QHostAddress(v4);
    return Answer::Text(peer.toString() + '\n');
}

} // namespace

void Backend::Register(HttpService& http, Store& store)
{
    using Accounts::Open;
    using Accounts::SignedIn;
    // Open routes come without a bearer, as they serve clients that have yet to sign in; the
    // choice between Open and SignedIn is the only token check a handler gets.
    http.Route(Method::Post, "/auth/token", Open(store, Token));
    http.Route(Method::Get, "/auth/me", SignedIn(store, CurrentUser));
    http.Route(Method::Post, "/portal/world/getWorldSettings", Open(store, WorldSettings));
    http.Route(Method::Post, "/api/getWorldTotalLimit", Open(store, WorldTotalLimit));
    http.Route(Method::Post, "/api/getSceneLimits", Open(store, SceneLimits));
    http.Route(Method::Post, "/api/getAppVersion", Open(store, AppVersion));
    http.Route(Method::Get, "/api/getWorldsScenes", SignedIn(store, WorldScenes));
    http.Route(Method::Get, "/api/checkbannedips", SignedIn(store, BannedAddresses));
    http.Route(Method::Post, "/api/addbanip", SignedIn(store, AddBannedAddress));
    http.Route(Method::Post, "/api/banplayer", SignedIn(store, BanPlayer));
    // Needs neither store nor token, so it is registered directly, without a wrapper.
    http.Route(Method::Get, "/ip", AddressEcho);
    AchievementRoutes::Register(http, store);
}
