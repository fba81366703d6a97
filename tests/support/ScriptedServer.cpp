/*
 * Answers HTTP requests on loopback from a table of paths and records them for the test to
 * inspect. The constructor opens a plain or TLS listener and hands accepted sockets to `Serve`,
 * which gathers bytes until a request is whole, looks up its path, and either sends the answer or
 * parks the socket in `heldBack` for `Release`. Requests are read from socket signals, so the
 * event loop has to turn before one is seen.
 */
#include "support/ScriptedServer.h"

#include "support/Certificate.h"
#include "support/Support.h"

#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

// Plus signs become spaces before the percent codes are decoded, so that an encoded plus survives:
// `a%2Bb+c` gives `a+b c`, where the other order would give `a b c`.
QString Decoded(QByteArray text)
{
    return QUrl::fromPercentEncoding(text.replace('+', ' '));
}

Http::Fields FormOf(const QByteArray& body)
{
    Http::Fields fields;
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        fields.emplace_back(Decoded(pair.left(equals)), equals < 0 ? QString() : Decoded(pair.mid(equals + 1)));
    }
    return fields;
}

QTemporaryDir& CertificateFolder()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

QString ScriptedServer::Request::Header(const QString& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

ScriptedServer::ScriptedServer(Security security)
{
    if (security == Security::SelfSigned) {
        const QString folder = CertificateFolder().path();
        if (!QFile::exists(folder + "/certificate.pem"))
            MakeCertificate(folder + "/certificate.pem", folder + "/key.pem");
        certificate = folder + "/certificate.pem";
        auto* tls = new QSslServer(this);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(ReadFile(certificate)));
        configuration.setPrivateKey(QSslKey(ReadFile(folder + "/key.pem"), QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        tls->setSslConfiguration(configuration);
        // A client that refuses the certificate ends the handshake; that is no failure of the server.
        connect(tls, &QSslServer::errorOccurred, this, [](QSslSocket*, QAbstractSocket::SocketError) {});
        server = tls;
        // `QSslServer` queues a socket once its handshake is done, later than `newConnection`, so
        // this is the signal to wait for. One signal may stand for several sockets, hence the
        // loop.
        connect(tls, &QSslServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = server->nextPendingConnection())
                Serve(socket);
        });
    } else {
        server = new QTcpServer(this);
        connect(server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server->nextPendingConnection())
                Serve(socket);
        });
    }
    // No port is given, so the system picks a free one, which `Url` reads back.
    server->listen(QHostAddress::LocalHost);
}

ScriptedServer::~ScriptedServer() = default;

QString ScriptedServer::Url() const
{
    return QString("%1://127.0.0.1:%2/").arg(certificate.isEmpty() ? "http" : "https").arg(server->serverPort());
}

QString ScriptedServer::CertificateFile() const
{
    return certificate;
}

void ScriptedServer::Script(const QString& path, Answer answer)
{
    script[path] = std::move(answer);
}

std::vector<ScriptedServer::Request> ScriptedServer::To(const QString& path) const
{
    std::vector<Request> found;
    std::copy_if(requests.begin(), requests.end(), std::back_inserter(found),
                 [&](const Request& request) { return request.path == path; });
    return found;
}

void ScriptedServer::Serve(QTcpSocket* socket)
{
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Runs for each arriving chunk and parses afresh from the first byte, because a request may
    // come in pieces. The buffer belongs to the closure, which goes when the socket is deleted.
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        received->append(socket->readAll());
        const qsizetype headEnd = received->indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        Request request;
        QList<QByteArray> lines = received->left(headEnd).split('\n');
        const QList<QByteArray> start = lines.takeFirst().trimmed().split(' ');
        request.method = QString::fromLatin1(start.value(0));
        request.path = QUrl(QString::fromLatin1(start.value(1))).path();
        qsizetype length = 0;
        for (const QByteArray& line : lines) {
            const qsizetype colon = line.indexOf(':');
            request.headers.emplace_back(QString::fromLatin1(line.left(colon).trimmed()),
                                         QString::fromUtf8(line.mid(colon + 1).trimmed()));
        }
        length = request.Header("Content-Length").toLongLong();
        // The 4 is the length of the blank line that ends the head. With `headEnd` 100 and a
        // length of 20, nothing is answered before 124 bytes are in. Without a Content-Length the
        // length is 0 and the head alone is enough.
        if (received->size() < headEnd + 4 + length)
            return;
        request.body = received->mid(headEnd + 4, length);
        if (request.Header("Content-Type") == "application/x-www-form-urlencoded")
            request.form = FormOf(request.body);

        const auto scripted = script.find(request.path);
        const Answer answer = scripted == script.end() ? Answer{404, "not found"} : scripted->second;
        // A socket is parked with its path, not its answer, so `Release` sends whatever the script
        // holds by then.
        if (answer.held)
            heldBack.emplace_back(socket, request.path);
        else
            Send(socket, answer);
        // Recorded last, because the move empties `request`, whose path is used above. A held
        // request is recorded too, so a test can wait for it before it calls `Release`.
        requests.push_back(std::move(request));
    });
}

void ScriptedServer::Send(QTcpSocket* socket, const Answer& answer)
{
    socket->write(QString("HTTP/1.1 %1 Scripted\r\nContent-Length: %2\r\nConnection: close\r\n\r\n")
                      .arg(answer.status)
                      .arg(answer.body.size())
                      .toLatin1()
                  + answer.body);
    socket->disconnectFromHost();
}

void ScriptedServer::Release(const QString& path)
{
    script[path].held = false;
    for (auto& [socket, heldPath] : heldBack) {
        // The `QPointer` is null once its socket is deleted, so a client that has hung up is
        // passed over.
        if (socket && heldPath == path)
            Send(socket, script[path]);
    }
    std::erase_if(heldBack, [&](const auto& held) { return held.second == path; });
}

Json DeploymentAt(const QString& baseUrl)
{
    // `baseUrl` must end in a slash, as the result of `Url` does, since `auth/token` and the other
    // paths are appended directly.
    Json deployment = OfflineDeployment();
    for (Json& set : deployment["config"]["backendAdresses"]) {
        for (auto& [key, value] : set.items()) {
            if (key.ends_with("URL") && key != "webSocketURL")
                value = baseUrl.toStdString();
        }
        // Set after the loop, which has just given these two keys the bare `baseUrl`.
        set["authenticationURL"] = (baseUrl + "auth/token").toStdString();
        set["loginURL"] = (baseUrl + "auth/me").toStdString();
    }
    deployment["services"]["publicIpServiceURL"] = (baseUrl + "ip").toStdString();
    deployment["services"]["userCountServerURL"] = baseUrl.toStdString();
    return deployment;
}
