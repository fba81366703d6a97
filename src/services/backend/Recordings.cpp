/*
 * Keeps the state of two separate kinds of recording, each in its own table. A voice recording is
 * found by world, scene and channel and runs for as long as its `stopped` column is null; its
 * handlers share Named, Participants, Running and Merge. A relay recording is a row that moves
 * from 'acquired' to 'recording' to 'stopped' through Acquire, Start and Stop, in that order,
 * while Query reads it at any point. The handlers here change rows and compose replies; they touch
 * no audio. Register creates both tables before it adds the routes.
 */
#include "services/backend/Recordings.h"

#include "services/backend/Accounts.h"
#include "services/core/HttpService.h"
#include "services/core/Secrets.h"
#include "services/core/Store.h"

#include <QDateTime>

using Method = QHttpServerRequest::Method;

namespace {

/// The backend's words, each answered as a quoted JSON string.
Answer Word(const char* word)
{
    return Answer::Document(std::string(word));
}

// UTC as ISO text, ending in "Z", so that stored times do not depend on the server's time zone.
QString Now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// Voice recordings with a summary. At most one runs per world, scene and channel.

struct Recording {
    QString world;
    QString scene;
    QString channel;

    // All three parts are needed, because together they identify the running row. The handlers
    // test this before they query.
    bool Complete() const { return !world.isEmpty() && !scene.isEmpty() && !channel.isEmpty(); }
};

// The form calls the scene "sceneID" and the other two "worldName" and "channelName". The values
// are taken as sent, and the caller has to check Complete().
Recording Named(const Call& call)
{
    return {call.Field("worldName"), call.Field("sceneID"), call.Field("channelName")};
}

/// The running recording's row id, if one runs.
std::optional<QVariant> Running(Store& store, const Recording& recording)
{
    // A null `stopped` is the sole mark of a running recording. Stopped rows of the same place
    // stay in the table and are passed over here.
    return store.One("SELECT id FROM voiceRecordings WHERE world = ? AND scene = ? AND channel = ? AND stopped IS NULL",
                     {recording.world, recording.scene, recording.channel});
}

/// The account ids of a "participants" field; none when it is not a JSON array of texts.
std::optional<std::vector<std::string>> Participants(const Call& call)
{
    // A malformed field parses to a discarded value and yields no list, which callers refuse. "[]"
    // is a valid list of nobody and is accepted.
    const Json list = Json::parse(call.Field("participants").toStdString(), nullptr, false);
    if (!list.is_array())
        return std::nullopt;
    std::vector<std::string> ids;
    for (const Json& id : list) {
        // One element that is not text rejects the whole field, so a list is never taken in part.
        if (!id.is_string())
            return std::nullopt;
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

/// Adds `ids` to the recording's list, each once, in the order first heard.
void Merge(Store& store, const QVariant& row, const std::vector<std::string>& ids)
{
    const auto stored = store.One("SELECT participants FROM voiceRecordings WHERE id = ?", {row});
    // A missing row or unreadable text counts as an empty list, so merging carries on with the new
    // ids instead of throwing.
    Json list = Json::parse(stored ? stored->toString().toStdString() : "[]", nullptr, false);
    if (!list.is_array())
        list = Json::array();
    // The search runs over the growing list, so repeats within `ids` are dropped too: stored
    // ["a","b"] with ids b, c, c becomes ["a","b","c"]. Nobody is removed, so the list holds
    // everyone ever reported, not those present now.
    for (const std::string& id : ids)
        if (std::find(list.begin(), list.end(), Json(id)) == list.end())
            list.push_back(id);
    store.Run("UPDATE voiceRecordings SET participants = ? WHERE id = ?", {QString::fromStdString(list.dump()), row});
}

Answer IsRecording(Store& store, const Call& call, const Bearer&)
{
    const Recording recording = Named(call);
    if (!recording.Complete())
        return Word("invalid-parameters");
    return Word(Running(store, recording) ? "yes" : "no");
}

Answer StartRecording(Store& store, const Call& call, const Bearer& bearer)
{
    const Recording recording = Named(call);
    const auto ids = Participants(call);
    if (!recording.Complete() || !ids || call.Field("choosenLang").isEmpty())
        return Word("invalid-parameters");
    // This check upholds the rule of one running recording per place. The insert below would
    // accept a second one, since the table's only key is the row id.
    if (Running(store, recording))
        return Word("already-recording");
    // `stopped` is left out and so stays null, which makes the row count as running at once. The
    // list starts as '[]' and is filled by Merge, so that repeated ids are dropped here as well.
    store.Run("INSERT INTO voiceRecordings (world, scene, channel, language, env, startedBy, started, participants)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, '[]')",
              {recording.world, recording.scene, recording.channel, call.Field("choosenLang"), call.Field("env"),
               bearer.accountId, Now()});
    // Running is dereferenced without a test: it relies on the insert just above having made the
    // row it looks for.
    Merge(store, *Running(store, recording), *ids);
    return Word("recording-started");
}

Answer UpdateParticipants(Store& store, const Call& call, const Bearer&)
{
    const Recording recording = Named(call);
    const auto ids = Participants(call);
    if (!recording.Complete() || !ids)
        return Word("invalid-parameters");
    const auto row = Running(store, recording);
    if (!row)
        return Word("no-record-found");
    // The row id found above is passed on, so the merge touches the running recording and not an
    // earlier one of the same place.
    Merge(store, *row, *ids);
    return Word("ok");
}

Answer StopRecording(Store& store, const Call& call, const Bearer&)
{
    const Recording recording = Named(call);
    const auto ids = Participants(call);
    if (!recording.Complete() || !ids)
        return Word("invalid-parameters");
    // The id has to be fetched before the update below, because Running no longer finds the row
    // once `stopped` is set.
    const auto row = Running(store, recording);
    if (!row)
        return Word("no-record-found");
    Merge(store, *row, *ids);
    // Setting the time is what ends the recording. A later start in the same place inserts a new
    // row and leaves this one, with its participants, as it is.
    store.Run("UPDATE voiceRecordings SET stopped = ? WHERE id = ?", {Now(), *row});
    return Word("recording-stopped");
}

// The cloud-recording relay: a resource is acquired for a channel, started, and stopped by its resource and session
// ids on the same channel.

constexpr int kIdle = 0;
// Beyond being sent as the status, these two values choose the file list and the upload state in
// ServerResponse.
constexpr int kRecording = 1;

Json ServerResponse(int status, const QString& sid)
{
    // A file is named only when the recording is idle and has a session: sid "ab12" gives
    // "ab12.m3u8" when idle and an empty text while recording. An acquired row still has an empty
    // sid, and without that test the name would be a bare ".m3u8".
    return {{"status", status},
            {"filelist", status == kIdle && !sid.isEmpty() ? (sid + ".m3u8").toStdString() : std::string()},
            {"fileListMode", "string"},
            {"sliceStartTime", 0},
            {"uploadingStatus", status == kIdle ? "uploaded" : ""}};
}

Answer RelayReply(const QString& resourceId, const QString& sid, int status)
{
    return Answer::Document({{"resourceId", resourceId.toStdString()},
                             {"sid", sid.toStdString()},
                             {"serverResponse", ServerResponse(status, sid)}});
}

Answer Acquire(Store& store, const Call& call)
{
    const QString channel = call.Field("channel");
    if (channel.isEmpty())
        return Answer::Refusal(400, "a channel is needed");
    const QString resourceId = Secrets::RandomHex(16);
    // The sid stays empty until Start draws one. A channel may have several acquired resources at
    // a time; the limit of one applies in Start.
    store.Run("INSERT INTO cloudRecordings (resourceId, channel, sid, state, updated) VALUES (?, ?, '', 'acquired', ?)",
              {resourceId, channel, Now()});
    return Answer::Document({{"resourceId", resourceId.toStdString()}});
}

Answer Start(Store& store, const Call& call)
{
    const QString resourceId = call.Field("resourceId");
    // The channel has to match as well, so a resource acquired for one channel cannot be started
    // on another.
    const auto state = store.One("SELECT state FROM cloudRecordings WHERE resourceId = ? AND channel = ?",
                                 {resourceId, call.Field("channel")});
    // A resource serves for one recording: once started or stopped it is no longer 'acquired' and
    // gets the 404 too.
    if (!state || state->toString() != "acquired")
        return Answer::Refusal(404, "no such resource");
    // If two resources are acquired for one channel, the first to start wins and the second gets
    // 409. The second keeps its state and can be started after the first has stopped.
    if (store.One("SELECT 1 FROM cloudRecordings WHERE channel = ? AND state = 'recording'", {call.Field("channel")}))
        return Answer::Refusal(409, "the channel is being recorded");
    const QString sid = Secrets::RandomHex(16);
    // Session id and state change in one statement, so no row is seen as recording without its
    // sid.
    store.Run("UPDATE cloudRecordings SET sid = ?, state = 'recording', updated = ? WHERE resourceId = ?",
              {sid, Now(), resourceId});
    return RelayReply(resourceId, sid, kRecording);
}

Answer Stop(Store& store, const Call& call)
{
    const QString resourceId = call.Field("resourceId");
    const QString sid = call.Field("sid");
    // Resource, session and channel must all belong to the same row. Stopping twice gives 404 the
    // second time, as the state is then 'stopped'.
    const auto state = store.One("SELECT state FROM cloudRecordings WHERE resourceId = ? AND sid = ? AND channel = ?",
                                 {resourceId, sid, call.Field("channel")});
    if (!state || state->toString() != "recording")
        return Answer::Refusal(404, "no such recording");
    // The sid is kept, so that Query can still find the row and name its file after the stop.
    store.Run("UPDATE cloudRecordings SET state = 'stopped', updated = ? WHERE resourceId = ?", {Now(), resourceId});
    return RelayReply(resourceId, sid, kIdle);
}

// Changes nothing and, unlike Stop, does not ask for the channel.
Answer Query(Store& store, const Call& call)
{
    const QString resourceId = call.Field("resourceId");
    const QString sid = call.Field("sid");
    const auto state =
        store.One("SELECT state FROM cloudRecordings WHERE resourceId = ? AND sid = ?", {resourceId, sid});
    if (!state)
        return Answer::Refusal(404, "no such recording");
    // Every state other than 'recording' is reported as idle, so a stopped recording answers with
    // its file name and "uploaded".
    return RelayReply(resourceId, sid, state->toString() == "recording" ? kRecording : kIdle);
}

} // namespace

void Recordings::Register(HttpService& http, Store& store)
{
    // `stopped` is the one column that may be null, and Running depends on that.
    store.Run("CREATE TABLE IF NOT EXISTS voiceRecordings (id INTEGER PRIMARY KEY AUTOINCREMENT, world TEXT NOT NULL,"
              " scene TEXT NOT NULL, channel TEXT NOT NULL, language TEXT NOT NULL, env TEXT NOT NULL,"
              " startedBy TEXT NOT NULL, started TEXT NOT NULL, stopped TEXT, participants TEXT NOT NULL)");
    store.Run("CREATE TABLE IF NOT EXISTS cloudRecordings (resourceId TEXT PRIMARY KEY, channel TEXT NOT NULL,"
              " sid TEXT NOT NULL, state TEXT NOT NULL, updated TEXT NOT NULL)");
    using Accounts::Open;
    using Accounts::SignedIn;
    http.Route(Method::Post, "/portal/agoracloudrecord/isRecording", SignedIn(store, IsRecording));
    http.Route(Method::Post, "/portal/agoracloudrecord/startRecording", SignedIn(store, StartRecording));
    http.Route(Method::Post, "/portal/agoracloudrecord/updateParticipants", SignedIn(store, UpdateParticipants));
    http.Route(Method::Post, "/portal/agoracloudrecord/stopRecording", SignedIn(store, StopRecording));
    // The relay handlers take no bearer, hence Open here and SignedIn for the voice routes above.
    http.Route(Method::Post, "/qor/phpserver/acquire.php", Open(store, Acquire));
    http.Route(Method::Post, "/qor/phpserver/start.php", Open(store, Start));
    http.Route(Method::Post, "/qor/phpserver/stop.php", Open(store, Stop));
    http.Route(Method::Post, "/qor/phpserver/query.php", Open(store, Query));
}
