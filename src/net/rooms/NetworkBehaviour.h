#pragma once

#include "engine/scene/Component.h"
#include "net/rooms/RoomClient.h"
#include "net/rooms/Stream.h"

class NetworkView;

/// Marks a `Q_INVOKABLE` method that network views may call from other clients: `Q_INVOKABLE REMOTE_CALL void
/// SendChatMessage(QString sender, QString message);`. No other method can be reached remotely.
#ifndef Q_MOC_RUN
#define REMOTE_CALL
#endif

/// A component that hears the process's room connection, and that a network view may stream. The callbacks reach
/// every active and enabled behaviour, in tree order, on the main thread at the start of a frame.
class NetworkBehaviour : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The network view on this object, or null.
    NetworkView* View() const;

    // The stream, when a view observes this behaviour: a write pass on the view's controller, a read pass everywhere
    // else, with the same values in the same order.
    virtual void OnWriteStream(StreamWriter& /*stream*/) { }
    virtual void OnReadStream(StreamReader& /*stream*/) { }
    /// Whether a view with no `observed` list streams this behaviour.
    virtual bool Streams() const { return false; }

    // Room callbacks
    virtual void OnConnectedToService() { }
    virtual void OnJoinedRoom() { }
    virtual void OnJoinRoomFailed(int /*error*/, const QString& /*message*/) { }
    virtual void OnCreateRoomFailed(int /*error*/, const QString& /*message*/) { }
    virtual void OnPlayerEnteredRoom(const RoomPlayer& /*player*/) { }
    virtual void OnPlayerLeftRoom(const RoomPlayer& /*player*/) { }
    virtual void OnMasterClientSwitched(const RoomPlayer& /*master*/) { }
    virtual void OnLeftRoom() { }
    virtual void OnDisconnected(const QString& /*reason*/) { }
    virtual void OnPlayerPropertiesUpdate(const RoomPlayer& /*player*/, const ValueMap& /*changes*/) { }
    virtual void OnRoomPropertiesUpdate(const ValueMap& /*changes*/) { }
    virtual void OnRoomEvent(int /*code*/, const Value& /*content*/, int /*sender*/) { }
};
