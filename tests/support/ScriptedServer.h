#pragma once

#include "engine/core/Json.h"
#include "net/http/Http.h"

#include <QPointer>

#include <QTcpServer>

#include <map>

/// A web server on loopback that answers from a script and keeps every request, so that a test can write out the
/// exact request it expects. With TLS it shows a certificate of its own making, which nothing trusts unless told.
class ScriptedServer : public QObject {
public:
    enum class Security { Plain, SelfSigned };

    struct Request {
        QString method;
        /// Without the query.
        QString path;
        /// In the order they came.
        Http::Fields headers;
        /// Decoded, in order, when the body is a form.
        Http::Fields form;
        QByteArray body;

        /// The first header of this name, in any case; null when there is none.
        QString Header(const QString& name) const;
    };

    struct Answer {
        int status = 200;
        QByteArray body;
        /// Kept back until `Release`.
        bool held = false;
    };

    explicit ScriptedServer(Security security = Security::Plain);
    ~ScriptedServer() override;

    /// "http://127.0.0.1:<port>/" or its https form.
    QString Url() const;
    /// The certificate in PEM form; empty for a plain server.
    QString CertificateFile() const;

    /// Every later request for `path` gets this answer. Paths without one get 404.
    void Script(const QString& path, Answer answer);
    void Script(const QString& path, int status, const QByteArray& body) { Script(path, Answer{status, body}); }

    /// Sends the answers kept back for `path`, and answers its later requests at once.
    void Release(const QString& path);

    /// The requests so far for `path`, oldest first.
    std::vector<Request> To(const QString& path) const;
    std::vector<Request> requests;

private:
    void Serve(QTcpSocket* socket);
    static void Send(QTcpSocket* socket, const Answer& answer);

    QTcpServer* server;
    QString certificate;
    std::map<QString, Answer> script;
    std::vector<std::pair<QPointer<QTcpSocket>, QString>> heldBack;
};

/// A deployment whose backend, address echo and counting service are all at `baseUrl`.
Json DeploymentAt(const QString& baseUrl);
