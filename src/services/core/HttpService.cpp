/*
 * Runs a small HTTP server on the loopback address that maps a method and path to a handler.
 * Handlers are registered with Route or RoutePrefix, and Listen opens the port. handleRequest then
 * builds a Call from the request, with its form fields and bearer token, runs the handler and
 * writes the Answer. Requests that no handler takes go back to Qt, which calls missingHandler.
 */
#include "services/core/HttpService.h"

#include <QHttpServerResponder>
#include <QTcpSocket>

#include <cstdio>

QString Call::Field(const QString& name) const
{
    // The first field of that name wins. A missing field and an empty one both give empty text;
    // Has tells them apart.
    for (const auto& [key, value] : form)
        if (key == name)
            return value;
    return {};
}

bool Call::Has(const QString& name) const
{
    return std::ranges::any_of(form, [&](const auto& field) { return field.first == name; });
}

Answer Answer::Document(const Json& document, int status)
{
    return {status, QByteArray::fromStdString(document.dump()), "application/json"};
}

Answer Answer::Text(const QString& text, int status)
{
    return {status, text.toUtf8(), "text/plain; charset=utf-8"};
}

Answer Answer::Refusal(int status, const QString& message)
{
    return Document({{"message", message.toStdString()}}, status);
}

std::vector<std::pair<QString, QString>> DecodeForm(const QByteArray& body)
{
    const auto decode = [](QByteArray part) {
        // Plus signs are replaced before the percent codes are decoded, so that an encoded plus
        // survives: "a%2Bb+c" becomes "a+b c".
        part.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
    };
    std::vector<std::pair<QString, QString>> fields;
    // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value.
    for (const QByteArray& pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" divides: "a=b=c" gives the value "b=c", and a bare "a" gives an empty
        // one.
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            fields.emplace_back(decode(pair), QString());
        else
            fields.emplace_back(decode(pair.left(equals)), decode(pair.mid(equals + 1)));
    }
    return fields;
}

HttpService::HttpService(QString name, QObject* parent) : QAbstractHttpServer(parent), name(std::move(name)) { }

void HttpService::Route(QHttpServerRequest::Method method, const QString& path, Handler handler)
{
    // Registering the same method and path again replaces the earlier handler.
    routes[{method, path}] = std::move(handler);
}

quint16 HttpService::Listen(quint16 preferred)
{
    const QHostAddress loopback(QHostAddress::LocalHost);
    // If the preferred port is taken, any free one is used instead, so callers must rely on the
    // returned number.
    if (preferred != 0) {
        if (const quint16 port = listen(loopback, preferred); port != 0)
            return port;
    }
    const quint16 port = listen(loopback, 0);
    if (port == 0)
        throw std::runtime_error("the " + name.toStdString() + " cannot listen on 127.0.0.1");
    return port;
}

bool HttpService::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const QString path = request.url().path();
    // Qt's server hands an upgrade to its web-socket server only when a handler claims it, without answering.
    if (request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return !webSocketPath.isEmpty() && path == webSocketPath;

    const Handler* handler = nullptr;
    if (const auto route = routes.find({request.method(), path}); route != routes.end())
        handler = &route->second;
    // An exact route comes first, then the prefix registered earliest, even if a later one is
    // longer.
    for (const auto& [method, prefix, each] : prefixRoutes) {
        if (!handler && method == request.method() && path.startsWith(prefix))
            handler = &each;
    }
    // Returning false leaves the reply to missingHandler, so nothing may be written to the socket
    // before this point.
    if (!handler)
        return false;

    Call call{request.method(), path, request.remoteAddress(), request.body(), {}, {}};
    if (request.value("content-type").startsWith("application/x-www-form-urlencoded"))
        call.form = DecodeForm(call.body);
    // The 7 skips "Bearer " with its space. The scheme is matched with exactly this
    // capitalisation, and otherwise the bearer stays unset.
    if (const QByteArray authorization = request.value("authorization"); authorization.startsWith("Bearer "))
        call.bearer = QString::fromLatin1(authorization.mid(7)).trimmed();

    Answer answer;
    // A throwing handler costs only its own request. The reason goes to stderr, and the caller
    // sees just a general message.
    try {
        answer = (*handler)(call);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s failed: %s\n", qPrintable(name), qPrintable(path), failure.what());
        answer = Answer::Refusal(500, "internal-error");
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(answer.body, answer.type, QHttpServerResponder::StatusCode(answer.status));
    return true;
}

void HttpService::RoutePrefix(QHttpServerRequest::Method method, const QString& prefix, Handler handler)
{
    prefixRoutes.emplace_back(method, prefix, std::move(handler));
}

void HttpService::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const Answer answer = Answer::Refusal(404, "not-found");
    makeResponder(request, socket).write(answer.body, answer.type, QHttpServerResponder::StatusCode::NotFound);
}
