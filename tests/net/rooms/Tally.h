#pragma once

#include "net/rooms/NetworkView.h"

/// Counts what remote calls add to it, and streams its count and a label.
class Tally : public NetworkBehaviour {
    Q_OBJECT

public:
    int count = 0;
    QString label;
    QString lastSender;

    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override
    {
        stream.Send(qint32(count));
        stream.Send(label);
    }
    void OnReadStream(StreamReader& stream) override
    {
        count = stream.ReceiveInt();
        label = stream.ReceiveText();
    }

    Q_INVOKABLE REMOTE_CALL void Add(int amount)
    {
        count += amount;
        lastSender = NetworkView::Sender().nickname;
    }
    Q_INVOKABLE REMOTE_CALL void Label(QString text, bool loud) { label = loud ? text.toUpper() : text; }
    /// Offered to the scene, not to other clients.
    Q_INVOKABLE void Reset() { count = 0; }
};

/// Writes down the room callbacks that reach the scene.
class Recorder : public NetworkBehaviour {
    Q_OBJECT

public:
    QStringList heard;

    void OnJoinedRoom() override
    {
        heard << QString("joined with %1 boxes").arg(FindComponents<Tally>(Inactive::Include).size());
    }
    void OnLeftRoom() override { heard << "left room"; }
    void OnPlayerEnteredRoom(const RoomPlayer& player) override { heard << "entered " + player.nickname; }
    void OnRoomEvent(int code, const Value& content, int sender) override
    {
        heard << QString("event %1 from %2: %3").arg(code).arg(sender).arg(content.Describe());
    }
};
