#pragma once

#include "engine/core/Json.h"

#include <QTemporaryDir>
#include <QWebSocketServer>

/// A small TLS web-socket server on loopback that stands in for the backend's channel: it records what clients
/// send and sends what the test tells it. Its certificate is made when it starts; trust `Certificate()`.
class ChannelServer {
public:
    ChannelServer();
    ~ChannelServer();

    QString Address() const;
    QString Certificate() const { return folder.filePath("cert.pem"); }
    /// A deployment whose backend channel is this server and whose other services refuse to connect.
    Json Deployment() const;

    /// Every text received so far, oldest first, across connections.
    QStringList received;
    /// Of `received`, the messages parsed, with the "operationCode" of each.
    std::vector<Json> Messages() const;
    QStringList Operations() const;

    int Connections() const { return int(clients.size()); }
    /// How many clients have connected since the server started.
    int accepted = 0;

    /// To every open connection.
    void Send(const QString& text);
    void SendOperation(const QString& code, const Json& extra);
    /// Closes every connection and stops listening, so that reconnecting fails until `Resume`.
    void Stop();
    void Resume();
    /// Closes every connection but keeps listening.
    void Drop();

private:
    void Listen();

    QTemporaryDir folder;
    QWebSocketServer server;
    quint16 port = 0;
    /// Holds every connection ever accepted, open or closed, until the server goes.
    QObject owner;
    std::vector<QWebSocket*> clients;
};
