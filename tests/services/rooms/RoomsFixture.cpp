#include "services/rooms/RoomsFixture.h"

#include "net/http/Tls.h"
#include "net/rooms/Network.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

void Check(bool ok, const char* step)
{
    if (!ok)
        throw std::runtime_error(std::string("making the test certificate failed at ") + step);
}

void AddExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension && X509_add_ext(certificate, extension, -1), "an extension");
    X509_EXTENSION_free(extension);
}

QByteArray Pem(const std::function<int(BIO*)>& write)
{
    BIO* bio = BIO_new(BIO_s_mem());
    Check(write(bio) == 1, "writing PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray text(data, size);
    BIO_free(bio);
    return text;
}

QString Describe(const Value& value)
{
    return value.Describe();
}

QString Describe(const ValueList& values)
{
    QStringList parts;
    for (const Value& value : values)
        parts.append(value.Describe());
    return parts.join(", ");
}

} // namespace

void MakeCertificate(const QString& certificateFile, const QString& keyFile)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key, "the key");
    X509* certificate = X509_new();
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600 * 24);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    Check(X509_sign(certificate, key, EVP_sha256()) > 0, "signing");

    WriteFile(certificateFile, Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate); }));
    WriteFile(keyFile,
              Pem([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); }));
    X509_free(certificate);
    EVP_PKEY_free(key);
}

Listener::Listener(RoomClient& watched) : client(watched)
{
    const auto note = [this](QString line) { heard.append(line); };
    QObject::connect(&client, &RoomClient::connected, [note] { note("connected"); });
    QObject::connect(&client, &RoomClient::disconnected, [note] { note("disconnected"); });
    QObject::connect(&client, &RoomClient::joinedRoom, [note, this] {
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
    if (!service.Start(0, certificate, key))
        throw std::runtime_error(service.Error().toStdString());
}

RoomsTest::~RoomsTest()
{
    listeners.clear();
    clients.clear();
    service.Stop();
}

RoomSettings RoomsTest::Settings(const QString& nickname) const
{
    return {QUrl(QString("wss://127.0.0.1:%1/").arg(service.Port())), "quorlin", "0.1", nickname + "-id", nickname};
}

RoomClient& RoomsTest::AddClient(const QString& nickname)
{
    RoomClient& client = *clients.emplace_back(std::make_unique<RoomClient>());
    Connect(client, nickname);
    return client;
}

Listener& RoomsTest::Hear(RoomClient& client)
{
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
    const bool heard = StepUntil([&] { return listener.Heard(line); }, 20s);
    if (!heard)
        ADD_FAILURE() << "never heard \"" << line.toStdString()
                      << "\"; heard: " << listener.heard.join(" | ").toStdString();
    return heard;
}
