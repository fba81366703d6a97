#pragma once

#include "net/rooms/wire/Messages.h"
#include "services/rooms/Peer.h"

#include <QHash>

#include <functional>
#include <map>

/// One room of the service and its rules: who is in it and who is master, the objects created in it and the latest
/// stream of every view, which a late joiner receives after it has joined. Every notice carries the actor that
/// caused it, as the service saw it; a request that breaks a rule is refused to its sender and goes no further.
class Room {
public:
    using Send = std::function<void(Peer& to, const QByteArray& notice)>;

    Room(QString name, quint32 maxPlayers, ValueMap properties, Send send);

    QString Name() const { return name; }
    bool Full() const { return maxPlayers != 0 && players.size() >= maxPlayers; }
    bool Empty() const { return players.empty(); }

    void Enter(Peer& peer, bool created);
    void Leave(Peer& peer);

    void Handle(Peer& from, const Wire::SetProperties& request);
    void Handle(Peer& from, const Wire::SetMaster& request);
    void Handle(Peer& from, const Wire::Instantiate& request);
    void Handle(Peer& from, const Wire::Destroy& request);
    void Handle(Peer& from, const Wire::TransferOwnership& request);
    void Handle(Peer& from, const Wire::Call& request);
    void Handle(Peer& from, const Wire::Stream& request);
    void Handle(Peer& from, const Wire::RaiseEvent& request);
    /// The peer now hears `added` too: it gets the latest streams of their views.
    void GroupsAdded(Peer& peer, const std::vector<quint8>& added);
    void NicknameChanged(Peer& peer);

private:
    struct Creation {
        Wire::Instantiated notice;
        /// Creation order, so that a late joiner makes objects in the order their creators did.
        quint64 order = 0;
    };
    struct ViewStream {
        quint8 group = 0;
        double time = 0;
        ValueList values;
    };

    template <class Request>
    void Refuse(Peer& to, const QString& reason);
    void Deliver(Peer& to, const Wire::Notice& notice);
    /// To every player that `heard` accepts.
    void Broadcast(const Wire::Notice& notice, const std::function<bool(const Peer&)>& heard = {});
    Peer* PlayerOf(int actor) const;
    int OwnerOf(int viewId) const;
    int ControllerOf(int viewId) const;
    /// The first view id of the creation that holds `viewId`, or 0.
    int CreationOf(int viewId) const;
    void Forget(int creation);
    Wire::PlayerInfo Describe(const Peer& peer) const;
    Wire::StreamReceived Whole(int viewId, const ViewStream& stream) const;

    QString name;
    quint32 maxPlayers;
    ValueMap properties;
    Send send;

    /// In order of arrival, so that the first of them is the longest present.
    std::vector<Peer*> players;
    QHash<int, ValueMap> playerProperties;
    int master = 0;
    int nextActor = 1;

    QHash<int, Creation> creations;
    QHash<int, int> viewToCreation;
    quint64 nextOrder = 0;
    // By view id, so that a late joiner hears them in a steady order.
    /// Views whose owner is not the one that their creation or their id implies.
    std::map<int, int> owners;
    std::map<int, ViewStream> streams;
};
