#pragma once

#include <QSet>
#include <QString>

class QWebSocket;
class Room;

/// One client of the room service: its connection, who it says it is, and where it is.
struct Peer {
    QWebSocket* socket = nullptr;
    bool welcomed = false;
    QString userId;
    QString nickname;
    /// The interest groups it hears besides group 0; they stay with the connection from room to room.
    QSet<quint8> groups;
    Room* room = nullptr;
    int actor = 0;

    bool Hears(quint8 group) const { return group == 0 || groups.contains(group); }
};
