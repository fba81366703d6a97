#include "services/ServicesFixture.h"

#include <QNetworkReply>
#include <QUrlQuery>

ChannelPeer::ChannelPeer(const LocalServices& services)
{
    socket.setSslConfiguration(services.Tls());
    QObject::connect(&socket, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { received.push_back(ParseJson(text)); });
    socket.open(QUrl(services.Address("webSocketURL")));
    id = TextOf(Take("handShakeStart"), "operationExtra");
}

void ChannelPeer::Send(const Json& message)
{
    socket.sendTextMessage(QString::fromStdString(message.dump(2)));
}

void ChannelPeer::SendOperation(const QString& operation, const Json& extra)
{
    Send({{"type", "operation"}, {"operationExtra", extra}, {"operationCode", operation}});
}

Json ChannelPeer::Take(const QString& operation)
{
    const auto matches = [&](const Json& message) { return TextOf(message, "operationCode") == operation; };
    if (!Eventually([&] { return std::ranges::any_of(received, matches); }))
        throw std::runtime_error("no " + operation.toStdString() + " came");
    const auto found = std::ranges::find_if(received, matches);
    Json message = *found;
    received.erase(found);
    return message;
}

bool ChannelPeer::Receives(const QString& operation, std::chrono::milliseconds patience)
{
    const auto matches = [&](const Json& message) { return TextOf(message, "operationCode") == operation; };
    return Eventually([&] { return std::ranges::any_of(received, matches); }, patience);
}

void ChannelPeer::Close()
{
    socket.close();
    (void)Eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
}

Response ServicesTest::Wait(QNetworkReply* reply)
{
    if (!Eventually([&] { return reply->isFinished(); }))
        throw std::runtime_error("no reply from " + reply->url().toString().toStdString());
    Response response{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    if (response.status == 0)
        ADD_FAILURE() << "transfer failed: " << reply->errorString().toStdString();
    reply->deleteLater();
    return response;
}

Response ServicesTest::Post(const QString& url, const Form& form, const QString& token)
{
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(services.Tls());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    if (!token.isNull())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    QByteArray body;
    for (const auto& [name, value] : form) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return Wait(network.post(request, body));
}

Response ServicesTest::Get(const QString& url, const QString& token)
{
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(services.Tls());
    if (!token.isNull())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return Wait(network.get(request));
}

Response ServicesTest::PutJson(const QString& url, const QByteArray& json, const QString& token)
{
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(services.Tls());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (!token.isNull())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return Wait(network.put(request, json));
}

QString ServicesTest::SignIn(const QString& email, const QString& password)
{
    const Response response =
        Post(services.Address("authenticationURL"),
             {{"email", email}, {"password", password}, {"world", "live"}, {"isDynamicRoomGuest", "false"}});
    const QString token = TextOf(response.Document(), "token");
    EXPECT_EQ(response.status, 200) << response.body.toStdString();
    EXPECT_FALSE(token.isEmpty()) << email.toStdString();
    return token;
}

Json ServicesTest::UserRecord(const QString& token)
{
    const Response response = Get(services.Address("loginURL"), token);
    EXPECT_EQ(response.status, 200) << response.body.toStdString();
    return response.Document();
}
