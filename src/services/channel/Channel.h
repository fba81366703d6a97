#pragma once

#include "services/core/HttpService.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>

class HttpService;
class QWebSocket;
class Store;

/// The backend channel: one web socket per client on /socket, and its HTTP side on the same server
/// (/getAllActiveUsersOfWorldCount, /addUserToWorldsQueue, /getUserCountInScene, and /logs for administrators).
///
/// A client counts as in a world from its presence record until it has sent nothing from a world for
/// `kPresenceSeconds` or its socket closes. Whoever the login queue admits holds a place for `kAdmissionSeconds`
/// until its presence arrives, so that two people are never let into one free place.
class Channel : public QObject {
    Q_OBJECT
public:
    static constexpr int kLargestMessage = 32'768;
    /// Longer than this, a socket is closed.
    static constexpr int kRefusedMessage = 1 << 20;
    static constexpr int kPresenceSeconds = 150;
    static constexpr int kAdmissionSeconds = 60;
    /// How often the login queue looks for free places, besides after each change.
    static constexpr int kAdmissionPollSeconds = 2;

    Channel(HttpService& http, Store& store);
    ~Channel() override;

private:
    struct Session {
        std::unique_ptr<QWebSocket> socket;
        QString id;
        QString email;
        QString world;
        QString room;
        /// Set by anything the client sends from inside a world; expired when it has gone quiet.
        QDeadlineTimer present;
        bool hasPresence = false;
        QDeadlineTimer admitted;
        int placeSent = -1;

        /// Has said from inside the world that it is there, and not gone quiet since.
        bool PresentIn(const QString& name) const;
        /// Present, or admitted from the queue and on its way.
        bool InWorld(const QString& name) const;
    };

    void Accept();
    void Receive(Session& session, const QString& text);
    void Close(const QString& id);
    void Send(Session& session, const QString& operation, const QString& extra);

    void TakePresence(Session& session, const Json& extra);
    void KickClones(Session& session, const Json& extra);
    void Log(Session& session, const Json& message, const QString& text);

    int CountInWorld(const QString& world, const QString& except = {}) const;
    /// Lets the head of each world's queue in while there is room, and tells everyone still waiting their place.
    void Admit();
    Session* Find(const QString& id);

    HttpService& http;
    Store& store;
    std::map<QString, std::unique_ptr<Session>> sessions;
    std::map<QString, std::deque<QString>> queues;
    QTimer admission;
};
