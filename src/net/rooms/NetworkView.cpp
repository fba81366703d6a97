/*
 * Gives an object its identity in the room, and carries its streams and remote calls. Assign sets
 * the id and owner and registers the view, and ControllerActor derives from them which client is
 * in charge. On that client Write gathers the observed behaviours' values and returns only the
 * changes; elsewhere Receive merges changes into a full copy and lets the behaviours read it.
 * Remote calls pass through Resolve twice, in Send before leaving and in Invoke on arrival.
 */
#include "net/rooms/NetworkView.h"

#include "net/rooms/Network.h"

#include <QMetaMethod>
#include <QStringList>

namespace {

/// At most this many arguments reach a method, as Qt's invocation allows.
constexpr int kMaxArguments = 10;

// Describes arguments by kind for the messages that Resolve builds.
QString Signature(const ValueList& arguments)
{
    QStringList types;
    for (const Value& argument : arguments)
        types.append(TypeName(argument.Kind()));
    return "(" + types.join(", ") + ")";
}

QString Signature(const QMetaMethod& method)
{
    QStringList types;
    for (int i = 0; i < method.parameterCount(); ++i) {
        // Shows the kind of value that carries the parameter, to match the argument list's
        // wording; a type without a carrier appears under its C++ name.
        const std::optional<Value::Type> carrier = CarrierOf(method.parameterMetaType(i));
        types.append(carrier ? TypeName(*carrier) : QString(method.parameterTypeName(i)));
    }
    return "(" + types.join(", ") + ")";
}

} // namespace

void NetworkView::OnCreate()
{
    // Assign may already have registered the view, and its owner and creator must then stay as
    // they were given.
    if (viewId != 0 && !registered) {
        owner = creator = Wire::ActorOfView(viewId);
        Network::Register(*this);
        registered = true;
    }
}

void NetworkView::OnDestroy()
{
    if (std::exchange(registered, false))
        Network::Unregister(*this);
}

void NetworkView::SetViewId(int id)
{
    Assign(id, Wire::ActorOfView(id), Wire::ActorOfView(id), quint8(group), data);
}

void NetworkView::Assign(int id, int ownerActor, int creatorActor, quint8 nextGroup, Value nextData)
{
    // Must come before the id changes, because Unregister looks the view up by its current id.
    if (std::exchange(registered, false))
        Network::Unregister(*this);
    viewId = id;
    owner = ownerActor;
    creator = creatorActor;
    group = nextGroup;
    data = std::move(nextData);
    // Both lists belong to the former identity. Kept, they would suppress values that the new id's
    // receivers have never had.
    sent.clear();
    received.clear();
    if (viewId != 0) {
        // Set before registering, since Register may deliver waiting stream changes to behaviour
        // code, and a destruction or new id from there must find the view marked as registered.
        registered = true;
        Network::Register(*this);
    }
}

int NetworkView::ControllerActor() const
{
    const RoomClient& client = Network::Client();
    // In a room the owner controls the view only while the client knows that player. If actor 3
    // owns it and leaves, control falls to the master, though the owner field still says 3.
    // Outside a room a nonzero owner is taken as it stands.
    if (owner != 0 && (!client.InRoom() || client.Player(owner)))
        return owner;
    return client.MasterActor();
}

RoomPlayer NetworkView::Owner() const
{
    return Network::Client().Player(owner);
}

bool NetworkView::IsMine() const
{
    return ControllerActor() == Network::Client().LocalActor();
}

void NetworkView::SetOwner(int actor)
{
    owner = actor;
}

void NetworkView::TransferOwnership(int actor)
{
    RoomClient& client = Network::Client();
    if (!client.InRoom() || viewId == 0)
        return;
    // The controller may pass the view to any actor. Others may only claim a scene view for
    // themselves.
    if (!IsMine() && !(IsSceneView() && actor == client.LocalActor())) {
        Log::Warning(QString("View %1 is not this client's to give away").arg(viewId));
        return;
    }
    // Taken at once here, so that the stream does not wait for the round trip; the service tells the others.
    owner = actor;
    client.Send(Wire::TransferOwnership{viewId, actor});
}

void NetworkView::RequestOwnership()
{
    TransferOwnership(Network::Client().LocalActor());
}

RoomPlayer NetworkView::Sender()
{
    return Network::CurrentCallSender();
}

std::vector<NetworkBehaviour*> NetworkView::Observed() const
{
    std::vector<NetworkBehaviour*> behaviours;
    // A filled list decides alone, in its own order, and Streams is not asked. Otherwise component
    // order decides. Values are matched by position, so this order must be the same on every
    // client.
    if (!observed.empty()) {
        for (const Ref<NetworkBehaviour>& behaviour : observed) {
            if (behaviour)
                behaviours.push_back(behaviour);
        }
        return behaviours;
    }
    for (Component* component : Object().Components()) {
        if (auto* behaviour = qobject_cast<NetworkBehaviour*>(component); behaviour && behaviour->Streams())
            behaviours.push_back(behaviour);
    }
    return behaviours;
}

std::optional<Wire::Stream> NetworkView::Write(double time)
{
    if (!IsMine()) {
        // Cleared so that the next turn in control starts again from the received values.
        writing = false;
        return std::nullopt;
    }
    // A view that has just become this client's sends only what differs from what everyone already has.
    if (!std::exchange(writing, true))
        sent = received;

    StreamWriter stream;
    for (NetworkBehaviour* behaviour : Observed())
        Guarded(behaviour, [&] { behaviour->OnWriteStream(stream); });

    Wire::Stream update{viewId, quint8(group), time, {}};
    for (std::size_t i = 0; i < stream.values.size(); ++i) {
        // Having sent 1 and 5, a stream of 1 and 7 yields the single change 1 = 7. Positions
        // beyond the last stream count as changed.
        if (i >= sent.size() || sent[i] != stream.values[i])
            update.changes.emplace_back(quint16(i), stream.values[i]);
    }
    // Everyone else keeps values beyond a shorter stream, so this copy does too: should the view pass to another
    // client, whose changes come against those values, a later read here finds them all.
    if (received.size() < stream.values.size())
        received.resize(stream.values.size());
    std::copy(stream.values.begin(), stream.values.end(), received.begin());
    sent = std::move(stream.values);
    if (update.changes.empty())
        return std::nullopt;
    return update;
}

void NetworkView::Receive(const Wire::StreamReceived& update)
{
    // Updates still on their way from a former controller must not overwrite what this client now
    // decides.
    if (IsMine())
        return;
    for (const auto& [position, value] : update.changes) {
        // Positions skipped by the growth hold null until a change for them arrives.
        if (position >= received.size())
            received.resize(position + 1);
        received[position] = value;
    }
    receivedAt = update.time;
    // The reader gets the full merged list, because behaviours read every value in order while the
    // update names only the changed ones.
    StreamReader stream(received, receivedAt);
    for (NetworkBehaviour* behaviour : Observed())
        Guarded(behaviour, [&] { behaviour->OnReadStream(stream); });
}

std::vector<NetworkView::Target> NetworkView::Resolve(const QString& name, const ValueList& arguments,
                                                      QString& problem) const
{
    std::vector<Target> targets;
    QStringList offered;
    const QByteArray wanted = name.toUtf8();
    for (Component* component : Object().Components()) {
        const QMetaObject* type = component->metaObject();
        // Starts at 0 rather than at the class's own offset, so inherited methods are found too.
        for (int i = 0; i < type->methodCount(); ++i) {
            const QMetaMethod method = type->method(i);
            // Only public invokable methods that carry the tag pass, so signals, slots and
            // untagged methods cannot be called by name.
            if (method.methodType() != QMetaMethod::Method || method.access() != QMetaMethod::Public
                || method.name() != wanted || qstrcmp(method.tag(), "REMOTE_CALL") != 0)
                continue;
            // The limit also keeps Invoke within its fixed array of generic arguments.
            bool fits = method.parameterCount() == int(arguments.size()) && method.parameterCount() <= kMaxArguments;
            for (int p = 0; fits && p < method.parameterCount(); ++p)
                fits = VariantOf(arguments[p], method.parameterMetaType(p)).has_value();
            // Each match is kept, so one call can reach several components or overloads. Near
            // misses are collected for the error message.
            if (fits)
                targets.push_back({component, method});
            else
                offered.append(QString(type->className()) + "::" + name + Signature(method));
        }
    }
    if (targets.empty()) {
        problem = offered.isEmpty()
                      ? QString("no component of %1 declares a remote method %2").arg(Object().Name(), name)
                      : QString("%1 takes %2, not %3").arg(name, offered.join(" or "), Signature(arguments));
    }
    return targets;
}

bool NetworkView::Rpc(const QString& method, Wire::Receivers receivers, const ValueList& arguments)
{
    return Send(method, receivers, 0, arguments);
}

bool NetworkView::RpcTo(int actor, const QString& method, const ValueList& arguments)
{
    return Send(method, Wire::Receivers::Player, actor, arguments);
}

bool NetworkView::Send(const QString& method, Wire::Receivers receivers, int actor, const ValueList& arguments)
{
    QString problem;
    // Checked against this client's own copy of the object, so a wrong name or argument shows up
    // at the caller and nothing is sent.
    if (Resolve(method, arguments, problem).empty()) {
        Log::Warning(QString("Remote call on view %1 not sent: %2").arg(viewId).arg(problem));
        return false;
    }
    RoomClient& client = Network::Client();
    if (!client.InRoom() || viewId == 0) {
        Log::Warning(QString("Remote call %1 not sent: view %2 is not in a room").arg(method).arg(viewId));
        return false;
    }
    client.Send(Wire::Call{viewId, method, quint8(receivers), actor, quint8(group), arguments});
    return true;
}

void NetworkView::Invoke(const Wire::CallReceived& call)
{
    QString problem;
    // Resolved again here, because the name and arguments come from another client and the
    // components on this copy decide what may run.
    const std::vector<Target> targets = Resolve(call.method, call.arguments, problem);
    if (targets.empty()) {
        Log::Warning(
            QString("Remote call from actor %1 on view %2 refused: %3").arg(call.sender).arg(viewId).arg(problem));
        return;
    }
    for (const Target& target : targets) {
        // The generic arguments point into these, which must not move.
        std::vector<QVariant> values;
        std::vector<QByteArray> names;
        std::array<QGenericArgument, kMaxArguments> generic;
        values.reserve(call.arguments.size());
        names.reserve(call.arguments.size());
        for (int p = 0; p < target.method.parameterCount(); ++p) {
            // Dereferencing is sound because Resolve kept only methods whose every argument
            // converts.
            values.push_back(*VariantOf(call.arguments[p], target.method.parameterMetaType(p)));
            names.push_back(target.method.parameterTypeName(p));
            generic[p] = QGenericArgument(names.back().constData(), values.back().constData());
        }
        // The direct connection runs the method before this returns, while the argument storage
        // exists and the caller is still recorded. Unused entries stay empty, which Qt takes as no
        // argument.
        target.method.invoke(target.component, Qt::DirectConnection, generic[0], generic[1], generic[2], generic[3],
                             generic[4], generic[5], generic[6], generic[7], generic[8], generic[9]);
    }
}
