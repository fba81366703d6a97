#pragma once

#include "support/LocalServices.h"

#include <QNetworkAccessManager>
#include <QWebSocket>

#include <gtest/gtest.h>

/// A reply as the tests read it.
struct Response {
    int status = 0;
    QByteArray body;
    Json Document() const { return ParseJson(body); }
};

using Form = std::vector<std::pair<QString, QString>>;

/// One client's end of the backend channel, over real TLS.
class ChannelPeer {
public:
    explicit ChannelPeer(const LocalServices& services);

    /// The socket id that the handshake gave.
    QString Id() const { return id; }
    void Send(const Json& message);
    void SendOperation(const QString& operation, const Json& extra);
    /// Waits for the next message of this operation that has not been taken yet, and takes it.
    Json Take(const QString& operation);
    /// Whether such a message came within `patience`.
    bool Receives(const QString& operation, std::chrono::milliseconds patience);
    void Close();

private:
    QWebSocket socket;
    std::vector<Json> received;
    QString id;
};

/// Local services of their own for each test, and the requests that a client makes of them.
class ServicesTest : public testing::Test {
protected:
    Response Post(const QString& url, const Form& form, const QString& token = {});
    Response Get(const QString& url, const QString& token = {});
    Response PutJson(const QString& url, const QByteArray& json, const QString& token = {});

    /// The token for this account, from the token endpoint; fails the test when there is none.
    QString SignIn(const QString& email, const QString& password);
    QString SignIn(const QString& email) { return SignIn(email, services.Password()); }
    Json UserRecord(const QString& token);

    /// `name@quorlin.test`, a sample account.
    static QString Sample(const QString& name) { return name + "@quorlin.test"; }

    LocalServices services;

private:
    Response Wait(QNetworkReply* reply);

    QNetworkAccessManager network;
};
