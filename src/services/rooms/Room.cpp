/*
 * Holds the state of one room and turns requests into notices for its players. A Handle overload
 * checks the whole request before it changes anything, so a refused one leaves the room as it was.
 * The right to act on a view rests on OwnerOf and ControllerOf, which put together the ownership
 * transfers, the creations and the view's id. Enter replays the stored creations, transfers and
 * streams to a newcomer; Leave takes out what depended on the leaver. Calls and events are passed
 * on without being stored, so a late joiner never gets them.
 */
#include "services/rooms/Room.h"

#include <QStringList>

namespace {

/// A stream holds at most this many values, so that one message cannot make the service hold a vast one.
constexpr int kMaxStreamValues = 1024;

} // namespace

Room::Room(QString name, quint32 maxPlayers, ValueMap properties, Send send)
    : name(std::move(name)), maxPlayers(maxPlayers), properties(std::move(properties)), send(std::move(send))
{
}

// The request type is named by the caller, because the refusal carries that type's code to tell
// the client which request failed.
template <class Request>
void Room::Refuse(Peer& to, const QString& reason)
{
    Deliver(to, Wire::Refused{Wire::CodeOf<Request>(), reason});
}

void Room::Deliver(Peer& to, const Wire::Notice& notice)
{
    send(to, Wire::Encode(notice));
}

void Room::Broadcast(const Wire::Notice& notice, const std::function<bool(const Peer&)>& heard)
{
    // Encoded once, as every recipient gets the same bytes. An empty `heard` lets all players
    // through.
    const QByteArray bytes = Wire::Encode(notice);
    for (Peer* player : players) {
        if (!heard || heard(*player))
            send(*player, bytes);
    }
}

// Null when no present player has the number. Actor numbers start at 1, so 0 never finds anyone.
Peer* Room::PlayerOf(int actor) const
{
    const auto found = std::ranges::find(players, actor, &Peer::actor);
    return found == players.end() ? nullptr : *found;
}

int Room::CreationOf(int viewId) const
{
    return viewToCreation.value(viewId, 0);
}

// The first layer that knows the view decides: a transfer, then the creation that holds it, then
// the block its id falls in. A transfer to 0 still counts as an entry and hides the other two.
int Room::OwnerOf(int viewId) const
{
    if (const auto transferred = owners.find(viewId); transferred != owners.end())
        return transferred->second;
    if (const int creation = CreationOf(viewId))
        return creations.value(creation).notice.owner;
    return Wire::ActorOfView(viewId);
}

// A view with no owner, or with one who has left, falls to the master. If actor 2 owns a view and
// actor 1 is master, the controller is 2 while present and 1 afterwards.
int Room::ControllerOf(int viewId) const
{
    const int owner = OwnerOf(viewId);
    return owner != 0 && PlayerOf(owner) ? owner : master;
}

Wire::PlayerInfo Room::Describe(const Peer& peer) const
{
    return {peer.actor, peer.userId, peer.nickname, playerProperties.value(peer.actor)};
}

// Lists every position, so the receiver needs no earlier update. The sender given is the present
// controller, who may not be the one who wrote the values. Positions fit a quint16 because Handle
// keeps them below kMaxStreamValues.
Wire::StreamReceived Room::Whole(int viewId, const ViewStream& stream) const
{
    Wire::StreamReceived update{ControllerOf(viewId), viewId, stream.time, {}};
    for (std::size_t i = 0; i < stream.values.size(); ++i)
        update.changes.emplace_back(quint16(i), stream.values[i]);
    return update;
}

// The caller checks Full() first; nothing here does. The room keeps a plain pointer to the peer,
// which must stay valid until Leave.
void Room::Enter(Peer& peer, bool created)
{
    peer.room = this;
    // Numbers are not reused within a room: if 1 and 2 enter and 2 leaves, the next player is 3. A
    // stored owner number therefore can't come to mean somebody else.
    peer.actor = nextActor++;
    players.push_back(&peer);
    if (master == 0)
        master = peer.actor;

    Wire::Joined joined{name, peer.actor, master, maxPlayers, created, {}, properties};
    // The peer is already in `players`, so the list it receives includes itself.
    for (const Peer* player : players)
        joined.players.push_back(Describe(*player));
    Deliver(peer, joined);

    // What the room already holds comes after the joined notice, so that the joiner's scene is ready for it.
    std::vector<const Creation*> ordered;
    // A QHash has no useful order, so pointers to its entries are sorted by creation number. They
    // stay valid because the hash is not changed in between.
    for (const Creation& creation : std::as_const(creations))
        ordered.push_back(&creation);
    std::ranges::sort(ordered, {}, &Creation::order);
    for (const Creation* creation : ordered)
        Deliver(peer, creation->notice);
    // Sent after the creations, whose notices still name the owner from when they were made. The
    // leading 0 stands where a transfer puts the actor who asked for it.
    for (const auto& [viewId, owner] : owners)
        Deliver(peer, Wire::OwnerChanged{0, viewId, owner});
    for (const auto& [viewId, stream] : streams) {
        if (peer.Hears(stream.group))
            Deliver(peer, Whole(viewId, stream));
    }

    Broadcast(Wire::PlayerEntered{Describe(peer)}, [&](const Peer& other) { return &other != &peer; });
}

// The peer is taken out of `players` before any notice goes out, so it hears nothing of its own
// departure, and its number is saved because the field is cleared. When nobody is left the rest is
// skipped, since the host discards an empty room.
void Room::Leave(Peer& peer)
{
    const int actor = peer.actor;
    std::erase(players, &peer);
    playerProperties.remove(actor);
    peer.room = nullptr;
    peer.actor = 0;
    if (players.empty())
        return;

    // Collected first, because Forget removes entries from the map being walked. The present owner
    // counts, not the maker: an object that actor 3 made and gave to 2 outlives 3 and goes with 2.
    QList<int> gone;
    for (auto creation = creations.begin(); creation != creations.end(); ++creation) {
        if (OwnerOf(creation.key()) == actor)
            gone.append(creation.key());
    }
    for (const int creation : gone) {
        Forget(creation);
        Broadcast(Wire::Destroyed{0, creation});
    }
    // Views of the leaver's own block that no creation holds, such as an avatar's, have no writer any more.
    std::erase_if(streams, [&](const auto& entry) {
        const int viewId = entry.first;
        // A view with an entry in `owners` keeps its stream, since the new owner or the master can
        // go on writing it.
        return Wire::ActorOfView(viewId) == actor && !CreationOf(viewId) && !owners.contains(viewId);
    });
    for (auto& [viewId, owner] : owners) {
        if (owner == actor) {
            // Set to 0 and not erased: without the entry OwnerOf would fall back to the creation
            // or the id's block, while 0 hands control to the master.
            owner = 0;
            Broadcast(Wire::OwnerChanged{0, viewId, 0});
        }
    }
    if (master == actor) {
        // With players 2, 3 and 5 and master 3 leaving, 2 takes over as the longest present.
        master = players.front()->actor;
        Broadcast(Wire::MasterChanged{master});
    }
    Broadcast(Wire::PlayerLeft{actor});
}

// Expects the creation's first view id, its key. Transfers and streams go too, or a later creation
// that uses the same ids would inherit them.
void Room::Forget(int creation)
{
    // Taken out by value, as the loop still needs its view ids after the entry is gone.
    const Creation gone = creations.take(creation);
    for (const int viewId : gone.notice.object.viewIds) {
        viewToCreation.remove(viewId);
        owners.erase(viewId);
        streams.erase(viewId);
    }
}

void Room::Handle(Peer& from, const Wire::SetProperties& request)
{
    if (request.actor != 0 && request.actor != from.actor)
        return Refuse<Wire::SetProperties>(from, "a player sets only its own properties");
    // Actor 0 stands for the room itself, whose properties any player may set. The notice then
    // carries only the changes, and the sender gets it as well.
    MergeProperties(request.actor == 0 ? properties : playerProperties[from.actor], request.changes);
    Broadcast(Wire::PropertiesChanged{from.actor, request.actor, request.changes});
}

// The master may name any present player; another player may only claim the role for itself.
// Naming the present master does nothing and sends no notice.
void Room::Handle(Peer& from, const Wire::SetMaster& request)
{
    if (!PlayerOf(request.actor))
        return Refuse<Wire::SetMaster>(from, QString("actor %1 is not in the room").arg(request.actor));
    if (from.actor != master && request.actor != from.actor)
        return Refuse<Wire::SetMaster>(from, "only the master client hands the role to another player");
    if (master == request.actor)
        return;
    master = request.actor;
    Broadcast(Wire::MasterChanged{master});
}

void Room::Handle(Peer& from, const Wire::Instantiate& request)
{
    if (request.templateName.isEmpty() || request.viewIds.empty()
        || request.viewIds.size() > std::size_t(Wire::kViewsPerActor))
        return Refuse<Wire::Instantiate>(from, "a creation needs a template and its views");
    if (request.sceneOwned && from.actor != master)
        return Refuse<Wire::Instantiate>(from, "only the master client creates objects of the room");
    for (const int viewId : request.viewIds) {
        if (!Wire::IsViewOfActor(viewId, from.actor))
            return Refuse<Wire::Instantiate>(from,
                                             QString("view %1 is not of actor %2's block").arg(viewId).arg(from.actor));
        // The count catches an id listed twice in this request, which CreationOf can't see because
        // nothing is recorded yet.
        if (CreationOf(viewId) || std::ranges::count(request.viewIds, viewId) > 1)
            return Refuse<Wire::Instantiate>(from, QString("view %1 is already in use").arg(viewId));
    }
    const int first = request.viewIds.front();
    // The first view id is the key of the whole creation: with views 7, 8 and 9, all three map to
    // 7 in viewToCreation.
    Creation& creation = creations[first];
    // Owner 0 makes ControllerOf answer with whoever is master at the time, so an object of the
    // room follows the role. The notice is kept as it is for later joiners.
    creation.notice = Wire::Instantiated{from.actor, request.sceneOwned ? 0 : from.actor, request};
    creation.order = nextOrder++;
    for (const int viewId : request.viewIds)
        viewToCreation.insert(viewId, first);
    Broadcast(creation.notice, [&](const Peer& other) { return &other != &from; });
}

void Room::Handle(Peer& from, const Wire::Destroy& request)
{
    // Only a creation's first view id is accepted: for one with views 7 and 8, a request for 8 is
    // refused.
    if (!creations.contains(request.viewId))
        return Refuse<Wire::Destroy>(from, QString("view %1 is not a creation of this room").arg(request.viewId));
    if (ControllerOf(request.viewId) != from.actor && from.actor != master)
        return Refuse<Wire::Destroy>(from, QString("view %1 is not actor %2's").arg(request.viewId).arg(from.actor));
    Forget(request.viewId);
    Broadcast(Wire::Destroyed{from.actor, request.viewId}, [&](const Peer& other) { return &other != &from; });
}

void Room::Handle(Peer& from, const Wire::TransferOwnership& request)
{
    if (request.actor != 0 && !PlayerOf(request.actor))
        return Refuse<Wire::TransferOwnership>(from, QString("actor %1 is not in the room").arg(request.actor));
    // The controller may give a view to any present player, or to 0, which leaves it to the
    // master. Views with ids below kViewsPerActor may also be taken by any player for itself.
    const bool controls = ControllerOf(request.viewId) == from.actor;
    const bool takesSceneView = request.viewId < Wire::kViewsPerActor && request.actor == from.actor;
    if (!controls && !takesSceneView)
        return Refuse<Wire::TransferOwnership>(
            from, QString("view %1 is not actor %2's to give").arg(request.viewId).arg(from.actor));
    owners[request.viewId] = request.actor;
    Broadcast(Wire::OwnerChanged{from.actor, request.viewId, request.actor});
}

void Room::Handle(Peer& from, const Wire::Call& request)
{
    const Wire::CallReceived call{from.actor, request.viewId, request.method, request.arguments};
    // The number comes from the client unchecked; one that matches no case drops out of the switch
    // to the refusal at the end. Groups limit only All and Others, while a call to the master or
    // to one player arrives whatever groups they hear.
    switch (Wire::Receivers(request.receivers)) {
    case Wire::Receivers::All: return Broadcast(call, [&](const Peer& other) { return other.Hears(request.group); });
    case Wire::Receivers::Others:
        return Broadcast(call, [&](const Peer& other) { return &other != &from && other.Hears(request.group); });
    // There is a master whenever someone is present: Enter appoints the first, Leave replaces a
    // departing one and SetMaster accepts only present players. The pointer is therefore not null.
    case Wire::Receivers::Master: return Deliver(*PlayerOf(master), call);
    case Wire::Receivers::Player:
        if (Peer* to = PlayerOf(request.actor))
            return Deliver(*to, call);
        return Refuse<Wire::Call>(from, QString("actor %1 is not in the room").arg(request.actor));
    }
    Refuse<Wire::Call>(from, QString("there are no receivers %1").arg(request.receivers));
}

void Room::Handle(Peer& from, const Wire::Stream& request)
{
    if (ControllerOf(request.viewId) != from.actor)
        return Refuse<Wire::Stream>(from, QString("view %1 is controlled by actor %2, not %3")
                                              .arg(request.viewId)
                                              .arg(ControllerOf(request.viewId))
                                              .arg(from.actor));
    // All positions are checked before any is written, so a refused message does not leave half an
    // update. Position 1023 passes and 1024 does not.
    for (const auto& change : request.changes) {
        if (change.first >= kMaxStreamValues)
            return Refuse<Wire::Stream>(from, QString("a stream has at most %1 values").arg(kMaxStreamValues));
    }
    ViewStream& stream = streams[request.viewId];
    // A new stream starts in group 0, so a view's first message in group 3 also counts as a move.
    const bool moved = stream.group != request.group;
    stream.group = request.group;
    stream.time = request.time;
    for (const auto& [position, value] : request.changes) {
        // Positions skipped over are filled with default values: a first change at position 5
        // makes six values, of which 0 to 4 are defaults.
        if (position >= stream.values.size())
            stream.values.resize(position + 1);
        stream.values[position] = value;
    }
    // Those who hear the view's new group may have missed what it said before.
    const Wire::StreamReceived update =
        moved ? Whole(request.viewId, stream)
              : Wire::StreamReceived{from.actor, request.viewId, request.time, request.changes};
    Broadcast(update, [&](const Peer& other) { return &other != &from && other.Hears(request.group); });
}

void Room::Handle(Peer& from, const Wire::RaiseEvent& request)
{
    const Wire::EventReceived event{from.actor, request.code, request.content};
    switch (Wire::Receivers(request.receivers)) {
    case Wire::Receivers::All: return Broadcast(event, [&](const Peer& other) { return other.Hears(request.group); });
    case Wire::Receivers::Others:
        return Broadcast(event, [&](const Peer& other) { return &other != &from && other.Hears(request.group); });
    case Wire::Receivers::Master: return Deliver(*PlayerOf(master), event);
    // Receivers::Player lands here too, as events are not sent to a single player.
    default: return Refuse<Wire::RaiseEvent>(from, QString("events go to all, to others or to the master"));
    }
}

void Room::GroupsAdded(Peer& peer, const std::vector<quint8>& added)
{
    for (const auto& [viewId, stream] : streams) {
        // Views that the peer itself controls are left out, as it is the one who writes them.
        if (stream.group != 0 && std::ranges::count(added, stream.group) && ControllerOf(viewId) != peer.actor)
            Deliver(peer, Whole(viewId, stream));
    }
}

void Room::NicknameChanged(Peer& peer)
{
    Broadcast(Wire::NicknameChanged{peer.actor, peer.nickname});
}
