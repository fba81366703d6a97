/*
 * Tracks which client is in which world and lets queued clients in as places come free. Accept
 * gives a socket a random id, which is its key in the sessions map, its entry in a queue and what
 * the socket's lambdas capture. Receive turns client messages into presence, renewals, log rows or
 * kicks, while the HTTP routes read the same sessions and queues. Occupancy is never stored:
 * CountInWorld works it out from deadlines, so Admit can run at any moment, whether from the
 * timer, a join, a close or a kick.
 */
#include "services/channel/Channel.h"

#include "services/backend/Accounts.h"
#include "services/core/Secrets.h"
#include "services/core/Store.h"

#include <QWebSocket>

using Method = QHttpServerRequest::Method;

namespace {

// Clients may send a number or a flag where text is expected, so 7 becomes "7" and true becomes
// "true". Null becomes an empty string, not the word "null".
QString TextOf(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_null())
        return {};
    return QString::fromStdString(value.dump());
}

QString Member(const Json& object, const char* key)
{
    // The contains check has to come first, because operator[] on a const object requires the key
    // to exist.
    return object.is_object() && object.contains(key) ? TextOf(object[key]) : QString();
}

} // namespace

bool Channel::Session::PresentIn(const QString& name) const
{
    // Both tests are needed: a kick clears hasPresence while the deadline may still be running,
    // and a silent client keeps hasPresence after its deadline has passed.
    return !name.isEmpty() && world == name && hasPresence && !present.hasExpired();
}

bool Channel::Session::InWorld(const QString& name) const
{
    // An `admitted` that was never set is a default deadline, which counts as expired, so it
    // reserves nothing.
    return PresentIn(name) || (!name.isEmpty() && world == name && !admitted.hasExpired());
}

Channel::Channel(HttpService& http, Store& store) : http(http), store(store)
{
    http.AcceptWebSockets("/socket");
    connect(&http, &HttpService::newWebSocketConnection, this, &Channel::Accept);

    http.Route(Method::Post, "/getAllActiveUsersOfWorldCount", [this](const Call& call) {
        const QString world = call.Field("worldName");
        if (!this->store.One("SELECT 1 FROM worlds WHERE name = ?", {world}))
            return Answer::Refusal(404, "no-world-found");
        const QString asker = call.Field("socketID");
        const auto& queue = queues[world];
        // The asker is left out of both numbers, so a client already waiting or inside doesn't
        // count itself.
        const auto waiting = std::ranges::count_if(queue, [&](const QString& id) { return id != asker; });
        return Answer::Document({{"totalInWorld", CountInWorld(world, asker)}, {"totalInQueue", waiting}});
    });

    http.Route(Method::Post, "/getUserCountInScene", [this](const Call& call) {
        const QString world = call.Field("worldName");
        const QString room = call.Field("roomID");
        const auto count = std::ranges::count_if(
            sessions, [&](const auto& entry) { return entry.second->PresentIn(world) && entry.second->room == room; });
        return Answer::Document({{"count", count}});
    });

    http.Route(Method::Post, "/addUserToWorldsQueue", [this](const Call& call) {
        const QString id = call.Field("clientSocketID");
        const QString world = call.Field("worldName");
        Session* session = Find(id);
        if (!session)
            return Answer::Refusal(400, "unknown-socket");
        if (!this->store.One("SELECT 1 FROM worlds WHERE name = ?", {world}))
            return Answer::Refusal(404, "no-world-found");
        // A session waits in one world's queue at a time.
        for (auto& [name, queue] : queues)
            if (name != world)
                std::erase(queue, id);
        // Admit's reservation counts only if the session names this world, so it must be set
        // before the session can be let in.
        session->world = world;
        auto& queue = queues[world];
        // Asking again keeps the place already held. Places start at 1: the third id in the queue
        // has offset 2 and gets place 3.
        if (std::ranges::find(queue, id) == queue.end())
            queue.push_back(id);
        const int place = int(std::ranges::find(queue, id) - queue.begin()) + 1;
        // The reply carries this place, so Admit sends an update only once it differs.
        session->placeSent = place;
        // After this reply has gone, in case there is room already.
        QTimer::singleShot(0, this, &Channel::Admit);
        return Answer::Document({{"queueOrder", place}});
    });

    // The logs that clients published, for whoever runs the event.
    http.Route(Method::Get, "/logs", Accounts::SignedIn(store, [](Store& logStore, const Call&, const Bearer& bearer) {
                   if (bearer.privilege != "admin" || bearer.banLevel != 0)
                       return Answer::Refusal(403, "not-permitted");
                   QSqlQuery rows = logStore.Run("SELECT message FROM channelLogs ORDER BY id");
                   Json logs = Json::array();
                   // A row holds the message text as it was received; parsing it makes it an
                   // object in the array instead of a quoted string.
                   while (rows.next())
                       logs.push_back(Json::parse(rows.value(0).toString().toStdString(), nullptr, false));
                   return Answer::Document(logs);
               }));

    // Deadlines run out without raising any event, so places freed by silence or by an unused
    // reservation are found only by polling.
    admission.setInterval(kAdmissionPollSeconds * 1000);
    connect(&admission, &QTimer::timeout, this, &Channel::Admit);
    admission.start();
}

// Defined here because destroying a session's socket needs the full QWebSocket type, which the
// header only declares.
Channel::~Channel() = default;

Channel::Session* Channel::Find(const QString& id)
{
    const auto found = sessions.find(id);
    return found == sessions.end() ? nullptr : found->second.get();
}

void Channel::Accept()
{
    while (http.hasPendingWebSocketConnections()) {
        auto session = std::make_unique<Session>();
        session->socket = http.nextPendingWebSocketConnection();
        session->id = Secrets::RandomHex(16);
        // A message over the limit is dropped, not answered by hanging up; this only bounds the memory it takes.
        session->socket->setMaxAllowedIncomingMessageSize(kRefusedMessage);
        session->socket->setMaxAllowedIncomingFrameSize(kRefusedMessage);
        Session& added = *session;
        const QString id = added.id;
        // The id is captured, not the session, so a signal that arrives after the session is gone
        // finds nothing instead of a dangling reference.
        connect(added.socket.get(), &QWebSocket::textMessageReceived, this, [this, id](const QString& text) {
            if (Session* session = Find(id))
                Receive(*session, text);
        });
        connect(added.socket.get(), &QWebSocket::disconnected, this, [this, id] { Close(id); });
        // Moving the pointer leaves the Session where it is, so `added` stays valid for the
        // greeting below.
        sessions[id] = std::move(session);
        Send(added, "handShakeStart", id);
    }
}

void Channel::Close(const QString& id)
{
    const auto found = sessions.find(id);
    if (found == sessions.end())
        return;
    // This runs inside the socket's own disconnected signal, so the socket must outlive the call
    // and is deleted later by the event loop.
    found->second->socket.release()->deleteLater();
    sessions.erase(found);
    for (auto& [world, queue] : queues)
        std::erase(queue, id);
    Admit();
}

void Channel::Send(Session& session, const QString& operation, const QString& extra)
{
    const Json message = {
        {"type", "operation"}, {"operationCode", operation.toStdString()}, {"operationExtra", extra.toStdString()}};
    const QString text = QString::fromStdString(message.dump());
    // The limit is in UTF-8 bytes, not characters. A longer message is dropped without telling the
    // caller.
    if (text.toUtf8().size() <= kLargestMessage)
        session.socket->sendTextMessage(text);
}

void Channel::Receive(Session& session, const QString& text)
{
    if (text.toUtf8().size() > kLargestMessage)
        return;
    // With exceptions off, malformed text gives a discarded value, which is no object and is
    // dropped by the next test.
    const Json message = Json::parse(text.toStdString(), nullptr, false);
    if (!message.is_object() || Member(message, "type") != "operation")
        return;
    const QString operation = Member(message, "operationCode");
    const Json& extra = message.contains("operationExtra") ? message["operationExtra"] : Json();

    if (operation == "AllInOne" || operation == "AllInOneUpdate")
        TakePresence(session, extra);
    else if (operation == "StatsPackage" || operation == "BindMicStatus" || operation == "BindAnnouncerStatus") {
        // These messages only prolong a presence. After a kick they can't restore it; that takes a
        // new AllInOne record.
        if (session.hasPresence)
            session.present = QDeadlineTimer(kPresenceSeconds * 1000);
    } else if (operation == "successLog" || operation == "errorLog")
        Log(session, message, text);
    else if (operation == "kickAllClones")
        KickClones(session, extra);
}

void Channel::TakePresence(Session& session, const Json& extra)
{
    if (!extra.is_object())
        return;
    // Whoever is inside waits in no queue.
    for (auto& [name, queue] : queues)
        std::erase(queue, session.id);
    // The record replaces the old one whole, so a member that is absent becomes empty. If this
    // leaves another world, the place there is noticed at the next poll, as Admit isn't called
    // here.
    session.world = Member(extra, "worldName");
    session.email = Member(extra, "userEmail").toLower();
    session.room = Member(extra, "userCurrentRoomId");
    session.hasPresence = true;
    session.present = QDeadlineTimer(kPresenceSeconds * 1000);
    // Present now, so the admission's reservation is no longer needed.
    session.admitted = QDeadlineTimer();
}

void Channel::KickClones(Session& session, const Json& extra)
{
    // Only a session may ask on its own behalf.
    if (Member(extra, "socketID") != session.id)
        return;
    const QString email = Member(extra, "email").toLower();
    const QString world = Member(extra, "worldName");
    if (email.isEmpty())
        return;
    // Kept in lower case, as TakePresence does, since clones are found by exact comparison. It is
    // set before the world's permission is read, so a later login can find this session even where
    // several are allowed.
    session.email = email;
    const auto permitted = store.One("SELECT multipleLoginPermitted FROM worlds WHERE name = ?", {world});
    if (permitted && permitted->toString() == "yes")
        return;

    bool freed = false;
    for (auto& [id, other] : sessions) {
        // The world isn't compared: the same email in any other world is a clone too.
        if (id == session.id || other->email != email)
            continue;
        Send(*other, "kickReplicant", id);
        freed = freed || other->hasPresence;
        // The place is given up at once, though the clone's socket may stay open for a while.
        other->hasPresence = false;
        other->admitted = QDeadlineTimer();
    }
    if (freed)
        Admit();
}

void Channel::Log(Session& session, const Json& message, const QString& text)
{
    // The database supplies the time, so six values fill seven columns and must keep the column
    // order. The error members are read from the message itself, not from its operationExtra.
    store.Run("INSERT INTO channelLogs (received, socketID, operationCode, errorCode, errorCodeValue, world, message)"
              " VALUES (datetime('now'), ?, ?, ?, ?, ?, ?)",
              {session.id, Member(message, "operationCode"), Member(message, "errorCode"),
               Member(message, "errorCodeValue"), Member(message, "world"), text});
}

int Channel::CountInWorld(const QString& world, const QString& except) const
{
    // The default `except` is empty and matches no session, since ids are never empty.
    return int(std::ranges::count_if(
        sessions, [&](const auto& entry) { return entry.first != except && entry.second->InWorld(world); }));
}

void Channel::Admit()
{
    for (auto& [world, queue] : queues) {
        const auto limit = store.One("SELECT totalLimit FROM worlds WHERE name = ?", {world});
        // The count is taken anew on each turn and includes whoever was just admitted. With a
        // limit of 10, 8 inside and 3 waiting, two are let in, the count reaches 10 and the third
        // moves to place 1. If the world has no row, nobody is admitted.
        while (!queue.empty() && limit && CountInWorld(world) < limit->toInt()) {
            Session* admitted = Find(queue.front());
            queue.pop_front();
            if (!admitted)
                continue;
            admitted->admitted = QDeadlineTimer(kAdmissionSeconds * 1000);
            admitted->placeSent = 0;
            // Place 0 tells the client to enter; waiting places start at 1.
            Send(*admitted, "queueUpdated", "0");
        }
        int place = 0;
        for (const QString& id : queue) {
            ++place;
            // Admit runs every two seconds, so a place is sent only when it has changed.
            if (Session* waiting = Find(id); waiting && waiting->placeSent != place) {
                waiting->placeSent = place;
                Send(*waiting, "queueUpdated", QString::number(place));
            }
        }
    }
}
