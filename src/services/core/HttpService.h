#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QHttpServerRequest>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <vector>

using Json = nlohmann::ordered_json;

/// One request as a handler sees it: its form fields decoded, its bearer token and its sender's address.
struct Call {
    QHttpServerRequest::Method method;
    QString path;
    QHostAddress peer;
    QByteArray body;
    std::vector<std::pair<QString, QString>> form;
    /// The text after "Bearer ", or empty when the header is missing or of another kind.
    QString bearer;

    /// The first form field of that name, or empty.
    QString Field(const QString& name) const;
    bool Has(const QString& name) const;
};

/// A reply: a status and a body of a given type.
struct Answer {
    int status = 200;
    QByteArray body;
    QByteArray type = "application/json";

    static Answer Document(const Json& document, int status = 200);
    static Answer Text(const QString& text, int status = 200);
    /// A failure whose body is {"message": message}.
    static Answer Refusal(int status, const QString& message);
};

/// An HTTPS server on loopback whose routes are exact paths; anything else is a 404. Web-socket upgrades on the
/// path given to `AcceptWebSockets` go to Qt's web-socket server and arrive through `newWebSocketConnection`.
/// A handler that throws answers 500 and is logged; the server carries on.
class HttpService : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<Answer(const Call&)>;

    explicit HttpService(QString name, QObject* parent = nullptr);

    void Route(QHttpServerRequest::Method method, const QString& path, Handler handler);
    /// Every path that begins with `prefix` and has no exact route of its own.
    void RoutePrefix(QHttpServerRequest::Method method, const QString& prefix, Handler handler);
    void AcceptWebSockets(const QString& path) { webSocketPath = path; }

    /// Listens on 127.0.0.1, on `preferred` when it is free and on any free port otherwise. Returns the port.
    quint16 Listen(quint16 preferred);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QString name;
    QString webSocketPath;
    std::map<std::pair<QHttpServerRequest::Method, QString>, Handler> routes;
    std::vector<std::tuple<QHttpServerRequest::Method, QString, Handler>> prefixRoutes;
};

/// Decodes an "application/x-www-form-urlencoded" body, "+" included.
std::vector<std::pair<QString, QString>> DecodeForm(const QByteArray& body);
