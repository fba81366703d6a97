/*
 * Accepts TLS web-socket clients, appends their texts to `received` and sends each outgoing text
 * to all open connections. `clients` lists the open connections, while `owner` keeps the socket
 * objects alive after they close. Connections and messages arrive through Qt signals, so counts
 * change only when events are processed.
 */
#include "support/ChannelServer.h"

#include "support/Certificate.h"
#include "support/Support.h"

#include <QSslKey>
#include <QWebSocket>

ChannelServer::ChannelServer() : server("channel", QWebSocketServer::SecureMode)
{
    MakeCertificate(Certificate(), folder.filePath("key.pem"));

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate::fromPath(Certificate()).value(0));
    tls.setPrivateKey(QSslKey(ReadFile(folder.filePath("key.pem")), QSsl::Ec));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server.setSslConfiguration(tls);

    QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
        while (QWebSocket* client = server.nextPendingConnection()) {
            ++accepted;
            client->setParent(&owner);
            clients.push_back(client);
            QObject::connect(client, &QWebSocket::textMessageReceived,
                             [this](const QString& text) { received.append(text); });
            QObject::connect(client, &QWebSocket::disconnected, [this, client] { std::erase(clients, client); });
        }
    });
    Listen();
}

ChannelServer::~ChannelServer()
{
    // Members are destroyed in reverse order, so `clients` is gone before `owner` deletes the
    // sockets. Cutting their signals first keeps a late `disconnected` from erasing from a dead
    // vector.
    for (QObject* client : owner.children())
        client->disconnect();
    server.close();
}

void ChannelServer::Listen()
{
    // `port` is 0 the first time, which lets the system pick a free one. Later calls reuse that
    // number, so `Address` stays the same after `Resume`.
    if (!server.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("the channel server cannot listen: " + server.errorString().toStdString());
    port = server.serverPort();
}

QString ChannelServer::Address() const
{
    return QString("wss://127.0.0.1:%1/").arg(port);
}

Json ChannelServer::Deployment() const
{
    Json deployment = OfflineDeployment();
    deployment["config"]["QORWebSocketSystemEnabled"] = true;
    for (Json& set : deployment["config"]["backendAdresses"])
        set["webSocketURL"] = Address();
    deployment["trustedCertificate"] = Certificate();
    return deployment;
}

std::vector<Json> ChannelServer::Messages() const
{
    std::vector<Json> messages;
    for (const QString& text : received)
        messages.push_back(ParseJson(text));
    return messages;
}

QStringList ChannelServer::Operations() const
{
    QStringList operations;
    for (const Json& message : Messages())
        operations.append(TextOf(message, "operationCode"));
    return operations;
}

void ChannelServer::Send(const QString& text)
{
    for (QWebSocket* client : clients)
        client->sendTextMessage(text);
}

void ChannelServer::SendOperation(const QString& code, const Json& extra)
{
    Send(Serialise({{"type", "operation"}, {"operationCode", code}, {"operationExtra", extra}}));
}

void ChannelServer::Stop()
{
    // Listening ends first, so a client that reconnects as soon as it is dropped is refused.
    server.close();
    Drop();
}

void ChannelServer::Resume()
{
    Listen();
}

void ChannelServer::Drop()
{
    // Closing can emit `disconnected` at once, which erases from `clients`, so the loop walks a
    // copy.
    for (QWebSocket* client : std::vector(clients))
        client->close();
}
