/*
 * Runs a room service over TLS on loopback for each test and turns what its clients signal into
 * plain text lines. Connecting, entering a room and hearing a line all step frames until a
 * condition holds or 20 seconds pass. Set-up steps throw when that time runs out, while a missing
 * line is recorded as a test failure. Tests attach a listener first, then act, then wait for the
 * exact line.
 */
#include "services/rooms/RoomsFixture.h"

#include "net/http/Tls.h"
#include "net/rooms/Network.h"

namespace {

QString Describe(const Value& value)
{
    return value.Describe();
}

// Values are joined with ", " in list order; an empty list gives an empty string, so a call
// without arguments reads "name()".
QString Describe(const ValueList& values)
{
    QStringList parts;
    for (const Value& value : values)
        parts.append(value.Describe());
    return parts.join(", ");
}

} // namespace

Listener::Listener(RoomClient& watched) : client(watched)
{
    // Each connection below holds a copy of this lambda, and with it the listener's address, so a
    // listener must not be moved once built.
    const auto note = [this](QString line) { heard.append(line); };
    QObject::connect(&client, &RoomClient::connected, [note] { note("connected"); });
    QObject::connect(&client, &RoomClient::disconnected, [note] { note("disconnected"); });
    QObject::connect(&client, &RoomClient::joinedRoom, [note, this] {
        // Room name and actor number are read from the client when the signal fires, giving for
        // example "joined lobby as 1".
        note(QString("joined %1 as %2").arg(client.RoomName()).arg(client.LocalActor()));
    });
    QObject::connect(&client, &RoomClient::joinRoomFailed,
                     [note](int error, const QString&) { note(QString("join failed %1").arg(error)); });
    QObject::connect(&client, &RoomClient::createRoomFailed,
                     [note](int error, const QString&) { note(QString("create failed %1").arg(error)); });
    QObject::connect(&client, &RoomClient::playerEntered,
                     [note](const RoomPlayer& player) { note(QString("entered %1").arg(player.actor)); });
    QObject::connect(&client, &RoomClient::playerLeft,
                     [note](const RoomPlayer& player) { note(QString("left %1").arg(player.actor)); });
    QObject::connect(&client, &RoomClient::masterSwitched,
                     [note](const RoomPlayer& master) { note(QString("master %1").arg(master.actor)); });
    QObject::connect(&client, &RoomClient::leftRoom, [note] { note("left room"); });
    // The signal passes the sender first but the line puts the code first: code 5 from actor 2
    // starts "event 5 from 2: ".
    QObject::connect(&client, &RoomClient::eventReceived, [note](int sender, int code, const Value& content) {
        note(QString("event %1 from %2: %3").arg(code).arg(sender).arg(Describe(content)));
    });
    QObject::connect(&client, &RoomClient::refused, [note](const QString& reason) { note("refused: " + reason); });
    QObject::connect(&client, &RoomClient::callReceived, [note](const Wire::CallReceived& call) {
        note(QString("call %1(%2) on %3 from %4")
                 .arg(call.method, Describe(call.arguments))
                 .arg(call.viewId)
                 .arg(call.sender));
    });
    QObject::connect(&client, &RoomClient::streamReceived, [note](const Wire::StreamReceived& update) {
        QStringList changes;
        for (const auto& [position, value] : update.changes)
            changes.append(QString("%1=%2").arg(position).arg(value.Describe()));
        note(QString("stream %1 from %2: %3").arg(update.viewId).arg(update.sender).arg(changes.join(" ")));
    });
    QObject::connect(&client, &RoomClient::instantiated, [note](const Wire::Instantiated& notice) {
        note(QString("created %1 %2 by %3")
                 .arg(notice.object.templateName)
                 .arg(notice.object.viewIds.front())
                 .arg(notice.sender));
    });
    QObject::connect(&client, &RoomClient::creationDestroyed,
                     [note](const Wire::Destroyed& notice) { note(QString("destroyed %1").arg(notice.viewId)); });
    QObject::connect(&client, &RoomClient::ownerChanged, [note](const Wire::OwnerChanged& notice) {
        note(QString("owner of %1 is %2").arg(notice.viewId).arg(notice.owner));
    });
}

RoomsTest::RoomsTest()
{
    certificate = home.filePath("rooms.pem");
    key = home.filePath("rooms.key");
    MakeCertificate(certificate, key);
    Tls::Trust(certificate);
    // Port 0 lets the system pick a free port, which Settings reads back. A failed start throws
    // because gtest's ASSERT macros can't be used in a constructor.
    if (!service.Start(0, certificate, key))
        throw std::runtime_error(service.Error().toStdString());
}

RoomsTest::~RoomsTest()
{
    listeners.clear();
    // The bare clients go before the service they are connected to is stopped.
    clients.clear();
    service.Stop();
}

RoomSettings RoomsTest::Settings(const QString& nickname) const
{
    // The nickname also makes the id, "ann" giving "ann-id", so two clients with one nickname
    // share an id.
    return {QUrl(QString("wss://127.0.0.1:%1/").arg(service.Port())), "quorlin", "0.1", nickname + "-id", nickname};
}

RoomClient& RoomsTest::AddClient(const QString& nickname)
{
    // The client is stored before it connects, so the fixture still owns it if Connect throws. The
    // reference stays good as the vector grows, since only the pointers move.
    RoomClient& client = *clients.emplace_back(std::make_unique<RoomClient>());
    Connect(client, nickname);
    return client;
}

Listener& RoomsTest::Hear(RoomClient& client)
{
    // Nothing from before this call is recorded: a client from AddClient is already connected, so
    // its listener has missed that "connected".
    return *listeners.emplace_back(std::make_unique<Listener>(client));
}

void RoomsTest::Connect(RoomClient& client, const QString& nickname)
{
    client.Connect(Settings(nickname));
    if (!StepUntil([&] { return client.CurrentState() == RoomClient::State::Connected; }, 20s))
        throw std::runtime_error("the client did not connect to the room service");
}

void RoomsTest::Enter(RoomClient& client, const QString& room, int limit)
{
    client.JoinOrCreateRoom(room, limit);
    if (!StepUntil([&] { return client.InRoom(); }, 20s))
        throw std::runtime_error("the client did not get into the room " + room.toStdString());
}

bool RoomsTest::Hears(Listener& listener, const QString& line)
{
    // The whole line must match, and one heard earlier counts at once. Call Take first when a
    // fresh one is needed.
    const bool heard = StepUntil([&] { return listener.Heard(line); }, 20s);
    if (!heard)
        ADD_FAILURE() << "never heard \"" << line.toStdString()
                      << "\"; heard: " << listener.heard.join(" | ").toStdString();
    return heard;
}
