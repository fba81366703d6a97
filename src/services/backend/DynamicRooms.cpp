/*
 * Keeps the rooms in the `dynamicRooms` table and answers four POST routes about them. The
 * settings and the scene references are constants sent as they stand, while Details reads back a
 * row that Create inserted. Create is the one handler that takes a bearer; the other three are
 * registered as open. Register makes the table before it adds the routes, since Details and Create
 * both query it.
 */
#include "services/backend/DynamicRooms.h"

#include "services/backend/Accounts.h"
#include "services/core/HttpService.h"
#include "services/core/Store.h"

#include <QRegularExpression>

using Method = QHttpServerRequest::Method;

namespace {

/// The room system's settings: how long a room's session runs and how many it holds.
const Json kSettings = {{"ver", "1"}, {"durationMinutes", "60"}, {"maxUserCount", "20"}};

/// The prototypes, by scene index, with the names that the world's scene list gives them.
const Json kReferences = Json::array(
    {{{"sceneCompanionName", "Workshop"}, {"sceneIndex", "0"}}, {{"sceneCompanionName", "Dome"}, {"sceneIndex", "1"}}});

Answer Word(const char* word)
{
    return Answer::Document(word);
}

Answer Settings(Store&, const Call&)
{
    return Answer::Document(kSettings);
}

Answer References(Store&, const Call&)
{
    return Answer::Document(kReferences);
}

// The scene index leaves as text, "1" rather than 1, the same form that kReferences uses.
Answer Details(Store& store, const Call& call)
{
    QSqlQuery row = store.Run("SELECT world, sceneIndex FROM dynamicRooms WHERE name = ?", {call.Field("roomNameID")});
    if (!row.next())
        return Word("error");
    return Answer::Document({{"connectedWorldName", row.value(0).toString().toStdString()},
                             {"roomSceneIndex", std::to_string(row.value(1).toInt())}});
}

/// Only a member makes a room, and only in their own name.
Answer Create(Store& store, const Call& call, const Bearer& bearer)
{
    if (bearer.Guest() || call.Field("roomOwnerEmail") != bearer.email)
        return Answer::Refusal(403, "not-permitted");
    const QString name = call.Field("roomName");
    const QString world = call.Field("connectedWorldName");
    bool number = false;
    // toInt gives 0 for text that is no number, and 0 is a valid scene. The flag tells the two
    // apart, so "abc" ends as "error" and not as a room on scene 0.
    const int sceneIndex = call.Field("roomSceneIndex").toInt(&number);
    if (name.isEmpty() || name.size() > DynamicRooms::kMaxNameLength)
        return Word("invalid-length");
    static const QRegularExpression allowed("^[a-z0-9-]+$");
    if (!allowed.match(name).hasMatch())
        return Word("invalid-room-name");
    if (!store.One("SELECT 1 FROM worlds WHERE name = ?", {world}))
        return Word("no-world");
    if (!number || (sceneIndex != 0 && sceneIndex != 1))
        return Word("error");
    // The name alone is the primary key, so a name taken in one world is taken in all of them.
    // Looking first lets the caller get a word of its own for that.
    if (store.One("SELECT 1 FROM dynamicRooms WHERE name = ?", {name}))
        return Word("already-exists");
    // The owner is stored as the bearer's account id, not as the email that the request carried.
    // Any `isPrivate` text other than "private" stores 0.
    store.Run("INSERT INTO dynamicRooms (name, world, owner, isPrivate, sceneIndex, created)"
              " VALUES (?, ?, ?, ?, ?, datetime('now'))",
              {name, world, bearer.accountId, call.Field("isPrivate") == "private" ? 1 : 0, sceneIndex});
    return Word("created");
}

} // namespace

void DynamicRooms::Register(HttpService& http, Store& store)
{
    store.Run("CREATE TABLE IF NOT EXISTS dynamicRooms (name TEXT PRIMARY KEY, world TEXT NOT NULL,"
              " owner TEXT NOT NULL, isPrivate INTEGER NOT NULL, sceneIndex INTEGER NOT NULL, created TEXT NOT NULL)");
    using Accounts::Open;
    http.Route(Method::Post, "/portal/dynamicroom/getDynamicRoomSettings", Open(store, Settings));
    http.Route(Method::Post, "/portal/dynamicroom/getDynamicRoom", Open(store, Details));
    http.Route(Method::Post, "/portal/scene/getAllDynamicRoomReferences", Open(store, References));
    http.Route(Method::Post, "/portal/dynamicroom/createDynamicRoom", Accounts::SignedIn(store, Create));
}
