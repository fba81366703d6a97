#pragma once

#include "net/rooms/NetworkBehaviour.h"

/// Makes its object one object of the room: it has a view id that every client agrees on, an owner, a stream
/// written by its controller and read by everyone else, and remote calls.
///
/// The controller is the owner while the owner is in the room, and the master client otherwise: objects of the scene
/// (owner 0) follow the master. A scene declares its own views with fixed ids below 1000; networked creations and
/// `Network::AllocateViewId` give the others, from a block of 1000 per actor.
///
/// A remote call names a method of a component on this object that is declared `Q_INVOKABLE REMOTE_CALL`; it is
/// carried out only where such a method exists with exactly the argument types sent, and refused otherwise at both
/// ends. `Sender()` tells the method who sent the call.
class NetworkView : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, viewId, 0)
    /// The interest group that this view's stream and its calls to all go to.
    SCENE_VALUE(int, group, 0)
    /// The behaviours that the stream carries, in this order. Empty: every behaviour on the object that streams.
    SCENE_LIST(Ref<NetworkBehaviour>, observed)

public:
    int ViewId() const { return viewId; }
    /// Gives a view that the scene left without an id one, such as an id from `Network::AllocateViewId`.
    void SetViewId(int id);
    void SetGroup(quint8 next) { group = next; }

    /// 0 while the room owns the view.
    int OwnerActor() const { return owner; }
    int CreatorActor() const { return creator; }
    int ControllerActor() const;
    RoomPlayer Owner() const;
    /// Whether this client writes the stream.
    bool IsMine() const;
    bool IsSceneView() const { return viewId > 0 && viewId < Wire::kViewsPerActor; }
    const Value& InstantiationData() const { return data; }

    /// The controller may give the view to anyone; anyone may take a view of the scene.
    void TransferOwnership(int actor);
    void RequestOwnership();

    /// Sends a remote call, after checking that a component here declares the method with these argument types.
    bool Rpc(const QString& method, Wire::Receivers receivers, const ValueList& arguments = {});
    bool RpcTo(int actor, const QString& method, const ValueList& arguments = {});
    /// The sender of the remote call being carried out; null outside one.
    static RoomPlayer Sender();

    // For the room connection
    void Assign(int id, int ownerActor, int creatorActor, quint8 group, Value data);
    void SetOwner(int actor);
    void Receive(const Wire::StreamReceived& update);
    void Invoke(const Wire::CallReceived& call);
    /// The stream's changes since the last write, if there are any.
    std::optional<Wire::Stream> Write(double time);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Target {
        QObject* component;
        QMetaMethod method;
    };
    /// The components that declare `method` for these arguments; `problem` says why there are none.
    std::vector<Target> Resolve(const QString& method, const ValueList& arguments, QString& problem) const;
    std::vector<NetworkBehaviour*> Observed() const;
    bool Send(const QString& method, Wire::Receivers receivers, int actor, const ValueList& arguments);

    int owner = 0;
    int creator = 0;
    Value data;
    ValueList sent;
    ValueList received;
    double receivedAt = 0;
    bool registered = false;
    bool writing = false;
};
