/*
 * Keeps the registry behind the Network functions: a room client, the live views by id and the
 * objects created for the room. Notices from the client reach the registry, which makes or
 * destroys objects, hands calls and stream updates to their views, or tells the behaviours. Stream
 * changes and owners that arrive ahead of their view wait until it registers, and Register then
 * hands them over. At the end of a frame the registry collects updates from the views and sends
 * them in batches.
 */
#include "net/rooms/Network.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "net/rooms/NetworkView.h"

#include <QHash>

namespace {

/// Resumes the room's messages once the engine reports the level loaded. It sits on an object kept across scenes.
class LevelWatch : public Component {
public:
    // Empty until LoadLevel sets it, just after adding the component.
    std::function<void()> loaded;

protected:
    void OnSceneLoaded() override
    {
        if (loaded)
            loaded();
    }
};

/// The views of the room, by id, and what arrived for views that are not there yet.
class Registry : public QObject {
public:
    explicit Registry(QObject* parent);

    template <class Callback>
    void Tell(Callback&& callback);
    void WriteStreams();
    GameObject Create(const QString& name, const Pose& pose, quint8 group, const Value& data, bool ofRoom);
    void ForgetRoom();
    int Allocate();

    RoomClient client;
    // An entry turns null when its view is deleted, so a lookup gives null both for an unknown id
    // and for a view that is gone.
    QHash<int, QPointer<NetworkView>> views;
    /// Networked creations, by the id of their first view.
    QHash<int, GameObject> creations;
    // Changes for views not yet registered, merged to the latest value of each stream position.
    QHash<int, Wire::StreamReceived> pendingStreams;
    // The last owner announced for a view not yet registered; a later notice replaces an earlier
    // one.
    QHash<int, int> pendingOwners;
    // Set only while OnCall runs a remote method, and empty otherwise.
    RoomPlayer callSender;
    QPointer<LevelWatch> levelWatch;
    bool loadingLevel = false;
    double sinceStreams = 0;
    double sinceSend = 0;
    /// Written at the serialization rate, sent at the send rate.
    std::vector<Wire::Stream> unsent;
    // The next slot of this client's id block to try, from 1 up to the block's size.
    int nextView = 1;

private:
    void OnInstantiated(const Wire::Instantiated& notice);
    void OnDestroyed(const Wire::Destroyed& notice);
    void OnOwnerChanged(const Wire::OwnerChanged& notice);
    void OnCall(const Wire::CallReceived& call);
    void OnStream(const Wire::StreamReceived& update);
};

// The registry is a child of the engine and is deleted with it; this pointer then turns null by
// itself.
QPointer<Registry> registry;

Registry& Current()
{
    if (!registry)
        registry = new Registry(&Engine::Current());
    return *registry;
}

Registry::Registry(QObject* parent) : QObject(parent)
{
    connect(&Engine::Current(), &Engine::frameEnding, this, &Registry::WriteStreams);
    connect(&client, &RoomClient::instantiated, this, &Registry::OnInstantiated);
    connect(&client, &RoomClient::creationDestroyed, this, &Registry::OnDestroyed);
    connect(&client, &RoomClient::ownerChanged, this, &Registry::OnOwnerChanged);
    connect(&client, &RoomClient::callReceived, this, &Registry::OnCall);
    connect(&client, &RoomClient::streamReceived, this, &Registry::OnStream);

    connect(&client, &RoomClient::connected, this,
            [this] { Tell([](NetworkBehaviour& b) { b.OnConnectedToService(); }); });
    connect(&client, &RoomClient::joinedRoom, this, [this] {
        // Reset before the behaviours are told, since they may create objects from OnJoinedRoom.
        // Ids that live views still hold are skipped by Allocate.
        nextView = 1;
        Tell([](NetworkBehaviour& b) { b.OnJoinedRoom(); });
    });
    connect(&client, &RoomClient::joinRoomFailed, this, [this](int error, const QString& message) {
        Tell([&](NetworkBehaviour& b) { b.OnJoinRoomFailed(error, message); });
    });
    connect(&client, &RoomClient::createRoomFailed, this, [this](int error, const QString& message) {
        Tell([&](NetworkBehaviour& b) { b.OnCreateRoomFailed(error, message); });
    });
    connect(&client, &RoomClient::playerEntered, this,
            [this](const RoomPlayer& player) { Tell([&](NetworkBehaviour& b) { b.OnPlayerEnteredRoom(player); }); });
    connect(&client, &RoomClient::playerLeft, this,
            [this](const RoomPlayer& player) { Tell([&](NetworkBehaviour& b) { b.OnPlayerLeftRoom(player); }); });
    connect(&client, &RoomClient::masterSwitched, this,
            [this](const RoomPlayer& master) { Tell([&](NetworkBehaviour& b) { b.OnMasterClientSwitched(master); }); });
    connect(&client, &RoomClient::leftRoom, this, [this] {
        // Behaviours hear of the departure first, because ForgetRoom destroys the room's creations
        // and those on them would miss it.
        Tell([](NetworkBehaviour& b) { b.OnLeftRoom(); });
        ForgetRoom();
    });
    connect(&client, &RoomClient::disconnected, this,
            [this](const QString& reason) { Tell([&](NetworkBehaviour& b) { b.OnDisconnected(reason); }); });
    connect(&client, &RoomClient::playerPropertiesChanged, this,
            [this](const RoomPlayer& player, const ValueMap& changes) {
                Tell([&](NetworkBehaviour& b) { b.OnPlayerPropertiesUpdate(player, changes); });
            });
    connect(&client, &RoomClient::roomPropertiesChanged, this,
            [this](const ValueMap& changes) { Tell([&](NetworkBehaviour& b) { b.OnRoomPropertiesUpdate(changes); }); });
    connect(&client, &RoomClient::eventReceived, this, [this](int sender, int code, const Value& content) {
        Tell([&](NetworkBehaviour& b) { b.OnRoomEvent(code, content, sender); });
    });
}

template <class Callback>
void Registry::Tell(Callback&& callback)
{
    // The list is gathered before the first callback runs, and a callback may destroy or disable a
    // behaviour further along, so each is checked again just before its turn.
    for (const Ref<NetworkBehaviour>& behaviour : FindComponents<NetworkBehaviour>()) {
        if (behaviour && behaviour->ActiveAndEnabled())
            Guarded(behaviour, [&] { callback(*behaviour); });
    }
}

void Registry::WriteStreams()
{
    if (!client.InRoom()) {
        // Updates written for a room that has been left must not go out in the next one.
        unsent.clear();
        return;
    }
    sinceStreams += Time::Delta();
    sinceSend += Time::Delta();
    // A rate of 10 writes about every 0.1 s, on the first frame at or past that time. Rates below
    // 1 count as 1, which also avoids a division by zero.
    if (sinceStreams >= 1.0 / std::max(client.serializationRate, 1)) {
        sinceStreams = 0;
        for (const QPointer<NetworkView>& view : std::as_const(views)) {
            if (!view)
                continue;
            if (std::optional<Wire::Stream> update = view->Write(Time::Now()))
                unsent.push_back(std::move(*update));
        }
    }
    // Runs after the writing, so updates made in this frame can leave in it. With a serialization
    // rate of 20 and a send rate of 10, about two rounds of updates gather here and go out in the
    // order they were written.
    if (sinceSend >= 1.0 / std::max(client.sendRate, 1)) {
        sinceSend = 0;
        for (Wire::Stream& update : unsent)
            client.Send(std::move(update));
        unsent.clear();
    }
}

int Registry::Allocate()
{
    // Ids come from the block of the local actor's number, so without one there is no block to
    // draw from. Callers must treat 0 as failure.
    const int actor = client.LocalActor();
    if (!client.InRoom() || actor == 0)
        return 0;
    const int total = Wire::ViewsOfActor(actor);
    // Tries each slot at most once, starting after the last one given out. With a total of 3 the
    // slots run 1, 2, 3 and then 1 again, so ids of destroyed views come back into use only after
    // the rest of the block has been tried.
    for (int tries = 0; tries < total; ++tries) {
        const int id = Wire::ViewOfActor(actor, nextView);
        nextView = nextView % total + 1;
        if (!views.value(id))
            return id;
    }
    Log::Error("This client has used up its network view ids");
    return 0;
}

GameObject Registry::Create(const QString& name, const Pose& pose, quint8 group, const Value& data, bool ofRoom)
{
    if (!client.InRoom()) {
        Log::Warning("Cannot create " + name + " for the room: not in a room");
        return {};
    }
    if (ofRoom && !client.IsMasterClient()) {
        Log::Warning("Only the master client creates objects of the room, such as " + name);
        return {};
    }
    // The object is made here at once, without waiting for the service, and the others are told
    // once its views have their ids.
    const GameObject copy = Instantiate(name, Placement{{}, pose, {}});
    if (!copy)
        return {};
    // Inactive children count too: the ids are sent as a plain list in this order, and
    // OnInstantiated pairs them with its own copy's views by position.
    const std::vector<Ref<NetworkView>> found = copy.GetAllInChildren<NetworkView>(Inactive::Include);
    if (found.empty()) {
        Log::Error(name + " has no network view, so it cannot be created for the room");
        copy.Destroy();
        return {};
    }
    Wire::Instantiate request{name, {}, pose.position, pose.rotation, group, ofRoom, data};
    for (const Ref<NetworkView>& view : found) {
        const int id = Allocate();
        // Nothing has been sent yet, so destroying the copy undoes the whole creation.
        if (id == 0) {
            copy.Destroy();
            return {};
        }
        // Assign registers the view, which marks its id as taken for the next Allocate. An owner
        // of 0 leaves control with the master, while the creator is still this client.
        view->Assign(id, ofRoom ? 0 : client.LocalActor(), client.LocalActor(), group, data);
        request.viewIds.push_back(id);
    }
    // The first view's id is the key by which OnDestroyed and Network::Destroy find the whole
    // object.
    creations.insert(request.viewIds.front(), copy);
    client.Send(std::move(request));
    return copy;
}

void Registry::OnInstantiated(const Wire::Instantiated& notice)
{
    const Wire::Instantiate& object = notice.object;
    // A creation whose first view is already present is ignored, so a repeated notice makes no
    // second copy.
    if (object.viewIds.empty() || views.value(object.viewIds.front()))
        return;
    const GameObject copy = Instantiate(object.templateName, Placement{{}, Pose{object.position, object.rotation}, {}});
    if (!copy) {
        Log::Error("Actor " + QString::number(notice.sender) + " created " + object.templateName
                   + ", which this client cannot make");
        return;
    }
    const std::vector<Ref<NetworkView>> found = copy.GetAllInChildren<NetworkView>(Inactive::Include);
    // Ids are matched by position alone, so with differing counts some views would get the wrong
    // id or none. The copy is dropped instead.
    if (found.size() != object.viewIds.size()) {
        Log::Error(QString("%1 has %2 network views here and %3 at its creator")
                       .arg(object.templateName)
                       .arg(found.size())
                       .arg(object.viewIds.size()));
        copy.Destroy();
        return;
    }
    // Assign also applies any owner or stream changes that were waiting for the id, so a newer
    // owner replaces the one in this notice.
    for (std::size_t i = 0; i < found.size(); ++i)
        found[i]->Assign(object.viewIds[i], notice.owner, notice.sender, object.group, object.data);
    creations.insert(object.viewIds.front(), copy);
}

void Registry::OnDestroyed(const Wire::Destroyed& notice)
{
    pendingStreams.remove(notice.viewId);
    // Taking the entry removes it before the object goes. An id that is no creation's key may
    // still belong to a view here, and then that view's object is destroyed.
    if (const GameObject object = creations.take(notice.viewId))
        object.Destroy();
    else if (NetworkView* view = views.value(notice.viewId))
        view->Object().Destroy();
}

void Registry::OnOwnerChanged(const Wire::OwnerChanged& notice)
{
    if (NetworkView* view = views.value(notice.viewId))
        view->SetOwner(notice.owner);
    else
        pendingOwners.insert(notice.viewId, notice.owner);
}

void Registry::OnCall(const Wire::CallReceived& call)
{
    NetworkView* view = views.value(call.viewId);
    if (!view) {
        // Calls are not kept: one for an object that is not here yet is lost, as it would be for a later joiner.
        Log::Info(QString("Remote call %1 for view %2, which is not here").arg(call.method).arg(call.viewId));
        return;
    }
    // Invoke runs the methods directly, so the sender needs to be set only around this call. It is
    // cleared afterwards so that later code does not see a stale caller.
    callSender = client.Player(call.sender);
    Guarded(view, [&] { view->Invoke(call); });
    callSender = {};
}

void Registry::OnStream(const Wire::StreamReceived& update)
{
    if (NetworkView* view = views.value(update.viewId)) {
        view->Receive(update);
        return;
    }
    Wire::StreamReceived& pending = pendingStreams[update.viewId];
    pending.viewId = update.viewId;
    pending.sender = update.sender;
    pending.time = update.time;
    // An update holds only the positions that changed, so a newer one cannot simply replace the
    // older. After 0 = 1 and 1 = 5, an update with 0 = 2 leaves 0 = 2 and 1 = 5.
    for (const auto& change : update.changes) {
        const auto same = std::ranges::find(pending.changes, change.first, &std::pair<quint16, Value>::first);
        if (same != pending.changes.end())
            same->second = change.second;
        else
            pending.changes.push_back(change);
    }
}

void Registry::ForgetRoom()
{
    for (const GameObject& object : std::as_const(creations))
        object.Destroy();
    creations.clear();
    pendingStreams.clear();
    pendingOwners.clear();
    // Scene views outlive the room. Owner 0 drops the actor number of the old room, which could
    // mean another player in the next.
    for (const QPointer<NetworkView>& view : std::as_const(views)) {
        if (view && view->IsSceneView())
            view->SetOwner(0);
    }
}

} // namespace

RoomClient& Network::Client()
{
    return Current().client;
}

GameObject Network::Instantiate(const QString& name, const Pose& pose, quint8 group, const Value& data)
{
    return Current().Create(name, pose, group, data, false);
}

GameObject Network::InstantiateRoomObject(const QString& name, const Pose& pose, quint8 group, const Value& data)
{
    return Current().Create(name, pose, group, data, true);
}

void Network::Destroy(GameObject object)
{
    Registry& registry = Current();
    if (!object)
        return;
    // Only the first view's id is a key in the creations, so passing a child that holds a later
    // view counts as not created for the room.
    const Ref<NetworkView> view = object.GetInChildren<NetworkView>(Inactive::Include);
    if (!view || !registry.creations.contains(view->ViewId())) {
        Log::Warning(object.Name() + " was not created for the room; it is destroyed here only");
        object.Destroy();
        return;
    }
    if (!view->IsMine() && !registry.client.IsMasterClient()) {
        Log::Warning(object.Name() + " belongs to another client, which alone may destroy it");
        return;
    }
    // The id is read and the entry removed while the view still exists; the object goes last.
    registry.client.Send(Wire::Destroy{view->ViewId()});
    registry.creations.remove(view->ViewId());
    object.Destroy();
}

int Network::AllocateViewId()
{
    return Current().Allocate();
}

NetworkView* Network::Find(int viewId)
{
    return Current().views.value(viewId);
}

void Network::LoadLevel(const QString& levelName)
{
    Registry& registry = Current();
    if (automaticallySyncScene && registry.client.InRoom())
        registry.client.SetRoomProperties({{Value(kLevelProperty), Value(levelName)}});
    // Messages meant for the new level wait from here on, since their views may not exist until it
    // is loaded.
    registry.client.SetDispatchPaused(true);
    registry.loadingLevel = true;
    if (!registry.levelWatch) {
        const GameObject holder = GameObject::Create("RoomLevelWatch");
        holder.KeepAcrossScenes();
        registry.levelWatch = holder.Add<LevelWatch>().get();
        registry.levelWatch->loaded = [] {
            Registry& current = Current();
            // The exchange lets only a load announced through LoadLevel resume the messages; other
            // scene loads find the flag false and change nothing.
            if (std::exchange(current.loadingLevel, false))
                current.client.SetDispatchPaused(false);
        };
    }
}

bool Network::IsLoadingLevel()
{
    return Current().loadingLevel;
}

void Network::Register(NetworkView& view)
{
    Registry& registry = Current();
    if (NetworkView* other = registry.views.value(view.ViewId()); other && other != &view)
        Log::Warning(QString("Two network views have the id %1; the newer one answers to it").arg(view.ViewId()));
    registry.views.insert(view.ViewId(), &view);
    // The owner goes in before the stream, because Receive ignores updates for a view that this
    // client controls.
    if (const auto owner = registry.pendingOwners.find(view.ViewId()); owner != registry.pendingOwners.end()) {
        view.SetOwner(*owner);
        registry.pendingOwners.erase(owner);
    }
    if (const auto pending = registry.pendingStreams.find(view.ViewId()); pending != registry.pendingStreams.end()) {
        // Copied and erased first: Receive runs behaviour code, which may register other views and
        // change this table.
        const Wire::StreamReceived update = *pending;
        registry.pendingStreams.erase(pending);
        view.Receive(update);
    }
}

void Network::Unregister(NetworkView& view)
{
    // Views outlive the registry when the engine shuts down.
    if (registry && registry->views.value(view.ViewId()) == &view)
        registry->views.remove(view.ViewId());
}

RoomPlayer Network::CurrentCallSender()
{
    return Current().callSender;
}
