/*
 * Keeps one row of progress per account and achievement, and reads the rows back as a list. Single
 * and batch updates both end in Save, which inserts or overwrites, so repeating an update does no
 * harm. The account is taken from the token that SignedIn resolved, and guests are turned away
 * because they have no id to file progress under. Numbers may arrive as text or as JSON, which the
 * two forms of Whole bring together.
 */
#include "services/backend/AchievementRoutes.h"

#include "services/backend/Accounts.h"
#include "services/core/Store.h"

#include <QSqlQuery>

using Method = QHttpServerRequest::Method;

namespace {

using Accounts::SignedIn;

/// A whole number given as text or as a JSON number; none otherwise.
std::optional<int> Whole(const QString& text)
{
    // The flag is needed because toInt gives 0 for bad text as well: " 12 " yields 12 and "0"
    // yields 0, but "", "1.5" and "x" yield nothing.
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<int> Whole(const Json& value)
{
    // A JSON 5 and a string "5" both pass, while 5.0 is a floating-point value and yields nothing.
    // The null that stands for a missing key falls through to nothing too.
    if (value.is_number_integer())
        return value.get<int>();
    return value.is_string() ? Whole(QString::fromStdString(value.get<std::string>())) : std::nullopt;
}

/// The stored flag: only "False" (or a JSON false) reads as locked.
bool Unlocked(const Json& value)
{
    // The comparison is exact, so "false" in lower case, a number or a missing value all read as
    // unlocked.
    return value.is_boolean() ? value.get<bool>() : !(value.is_string() && value.get<std::string>() == "False");
}

void Save(Store& store, const QString& account, int id, int progress, bool unlocked)
{
    // The primary key on account and achievement turns a second save into an update. The new
    // values replace the old ones outright: progress 3 sent after 7 leaves 3.
    store.Run("INSERT INTO achievements (account, achievementID, progress, unlocked) VALUES (?, ?, ?, ?)"
              " ON CONFLICT(account, achievementID) DO UPDATE SET progress = excluded.progress,"
              " unlocked = excluded.unlocked",
              {account, id, progress, unlocked ? 1 : 0});
}

Answer Retrieve(Store& store, const Call&, const Bearer& bearer)
{
    if (bearer.Guest())
        return Answer::Refusal(403, "not-permitted");
    QSqlQuery rows =
        store.Run("SELECT achievementID, progress, unlocked FROM achievements WHERE account = ? ORDER BY achievementID",
                  {bearer.accountId});
    Json list = Json::array();
    while (rows.next())
        list.push_back({{"achievementID", rows.value(0).toInt()},
                        {"progress", rows.value(1).toInt()},
                        {"unLockState", rows.value(2).toInt() != 0}});
    // An account without progress gets this word instead of an empty array, so a client has to be
    // ready for a string as well as a list.
    if (list.empty())
        return Answer::Document("achievements-not-found");
    return Answer::Document(list);
}

Answer UpdateOne(Store& store, const Call& call, const Bearer& bearer)
{
    if (bearer.Guest())
        return Answer::Refusal(403, "not-permitted");
    const std::optional<int> id = Whole(call.Field("achievementID"));
    const std::optional<int> progress = Whole(call.Field("progress"));
    if (!id || !progress)
        return Answer::Refusal(400, "invalid-achievement");
    // The same rule as Unlocked, applied to a form field: whatever is not exactly "False" unlocks.
    Save(store, bearer.accountId, *id, *progress, call.Field("unLockState") != "False");
    return Answer::Document("ok");
}

Answer UpdateAll(Store& store, const Call& call, const Bearer& bearer)
{
    if (bearer.Guest())
        return Answer::Refusal(403, "not-permitted");
    // The list arrives as JSON text inside a field. With exceptions switched off, broken text
    // gives a discarded value, which is not an array and so meets the refusal below.
    const Json entries = Json::parse(call.Field("achievementEntries").toStdString(), nullptr, false);
    if (!entries.is_array())
        return Answer::Refusal(400, "invalid-achievements");
    // The whole batch shares one transaction instead of opening one for each entry.
    store.InTransaction([&] {
        for (const Json& entry : entries) {
            // Unusable entries are passed over and the rest are still saved, so "ok" does not mean
            // that each entry was stored. The test also has to precede value(), which throws on
            // anything but an object.
            if (!entry.is_object())
                continue;
            const std::optional<int> id = Whole(entry.value("achievementID", Json()));
            const std::optional<int> progress = Whole(entry.value("progress", Json()));
            if (id && progress)
                Save(store, bearer.accountId, *id, *progress, Unlocked(entry.value("unLockState", Json())));
        }
    });
    return Answer::Document("ok");
}

} // namespace

void AchievementRoutes::Register(HttpService& http, Store& store)
{
    // The combined key is what the conflict clause in Save names; without it that statement would
    // fail.
    store.Run("CREATE TABLE IF NOT EXISTS achievements (account TEXT NOT NULL, achievementID INTEGER NOT NULL,"
              " progress INTEGER NOT NULL, unlocked INTEGER NOT NULL, PRIMARY KEY (account, achievementID))");
    http.Route(Method::Get, "/portal/achievement/retrieveAchievements", SignedIn(store, Retrieve));
    http.Route(Method::Post, "/portal/achievement/updateAchievement", SignedIn(store, UpdateOne));
    http.Route(Method::Post, "/portal/achievement/updateAchievements", SignedIn(store, UpdateAll));
}
