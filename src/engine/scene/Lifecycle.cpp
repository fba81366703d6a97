/*
 * Drives components through their hooks from creation to destruction. They enter through Queue and
 * WakeQueued when QML makes them, or through Admit when C++ adds them; Attach ties them to a
 * holder, and Sync compares the state they should have with the one they were last told.
 * StartNewcomers then starts them and puts them in the list that the frame steps run through.
 * Doomed objects wait until DestroyDoomed. Hooks can destroy other components, so the lists hold
 * references that turn null and are tested before use.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Component.h"
#include "engine/scene/ObjectInfo.h"

#include <QtQml/private/qqmldata_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>

namespace {

bool IsSceneObject(const QObject& object)
{
    return object.isQuickItemType() || qobject_cast<const QQuick3DNode*>(&object);
}

} // namespace

void Lifecycle::Queue(Component& component)
{
    queued.emplace_back(&component);
}

// Takes only components with a serial above `mark` and leaves the rest queued: with 4, 9 and 12
// waiting, a mark of 8 wakes 9 and 12.
void Lifecycle::WakeQueued(quint64 mark)
{
    Components batch;
    std::erase_if(queued, [&](const Ref<Component>& component) {
        if (component && component->serial > mark)
            batch.push_back(component);
        return !component || component->serial > mark;
    });
    // Attaching in serial order fixes the order of each object's component list, and so which one
    // a lookup finds first.
    std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->serial; });
    for (const Ref<Component>& component : batch)
        Attach(*component);

    // A second pass, so that a component's OnCreate can already find the others of its batch, even
    // those not yet awake.
    SortByOrder(batch);
    for (const Ref<Component>& component : batch) {
        if (component)
            Sync(*component);
    }
}

void Lifecycle::Admit(Component& component)
{
    Attach(component);
    Sync(component);
}

void Lifecycle::Attach(Component& component)
{
    QObject* holder = component.object ? static_cast<QObject*>(component.object) : component.parent();
    while (holder && !IsSceneObject(*holder))
        holder = holder->parent();
    if (!holder) {
        Log::Error(QString("%1 is not inside an item or node").arg(component.metaObject()->className()));
        return;
    }
    component.setParent(holder);
    component.object = holder;
    // Sync ignores a component without this flag, so one that found no holder above gets no hooks.
    component.admitted = true;
    ObjectInfo& info = ObjectInfo::Of(*holder);
    info.components.append(&component);
    info.WatchActivation();
    component.OnAttached();
}

void Lifecycle::SortByOrder(Components& components)
{
    // Nulls must go first, because the sort reads through each reference.
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    // Serial breaks ties: order -1 with serial 7 comes before order 0 with serial 3, and that
    // before order 0 with serial 5.
    std::ranges::sort(components, {}, [](const Ref<Component>& c) { return std::pair(c->StartOrder(), c->serial); });
}

void Lifecycle::Sync(Component& component)
{
    if (!component.admitted || component.destroyed || !component.object)
        return;
    // Does not ask whether the component is enabled, so a disabled one is still created. On an
    // inactive object, creation waits for a later Sync.
    if (!component.created && component.object.ActiveInHierarchy()) {
        component.created = true;
        Guarded(&component, [&] { component.OnCreate(); });
    }

    // Asked again, because a component may hide or disable itself as it is created.
    const bool active = component.object.ActiveInHierarchy();
    if (!active)
        component.StopAllRoutines();
    // The new state is stored before the hook runs, so a nested Sync from inside the hook does not
    // repeat it.
    if (const bool live = active && component.enabled; std::exchange(component.live, live) == live)
        return;
    if (component.live && !component.started)
        newcomers.emplace_back(&component);
    Guarded(&component, [&] { component.live ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Gather(GameObject object, Components& into, bool dying)
{
    if (ObjectInfo* info = ObjectInfo::Find(*object)) {
        info->wasActiveSelf = object.ActiveSelf();
        // Once set, the mark stays, even if a later SyncActivation gathers the same object with
        // false.
        info->dying = info->dying || dying;
        into.insert(into.end(), info->components.cbegin(), info->components.cend());
    }
    for (const GameObject& child : object.Children())
        Gather(child, into, dying);
}

void Lifecycle::SyncActivation(GameObject root)
{
    Components below;
    Gather(root, below, false);
    SortByOrder(below);
    for (const Ref<Component>& component : below) {
        if (component)
            Sync(*component);
    }
}

void Lifecycle::Announce(void (Component::*step)())
{
    // Works on a list taken beforehand that leaves out inactive objects. The test below is still
    // needed for disabled components and for those that an earlier hook destroyed.
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component && component->live)
            Guarded(component, [&] { (component.get()->*step)(); });
    }
}

void Lifecycle::AnnounceSceneLoaded()
{
    Announce(&Component::OnSceneLoaded);
}

void Lifecycle::AnnounceQuit()
{
    Announce(&Component::OnQuit);
}

void Lifecycle::StartNewcomers()
{
    // Components that a Repeater or a Loader made have nobody else to wake them.
    if (!queued.empty())
        WakeQueued(0);
    // OnStart may bring in more components; they collect in the emptied list and start in the next
    // round of this same call.
    while (!newcomers.empty()) {
        Components batch = std::exchange(newcomers, {});
        SortByOrder(batch);
        for (const Ref<Component>& component : batch) {
            // One that went off again before its start is dropped with `started` still false, so
            // Sync lists it anew when it comes back. One listed twice starts only once.
            if (!component || !component->live || std::exchange(component->started, true))
                continue;
            stepped.push_back(component);
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RunStep(bool Component::*wanted, void (Component::*step)())
{
    // `stepped` must not change while hooks run in this loop. New components therefore wait in
    // `newcomers`, and LateFrame prunes only after its own pass.
    for (const Ref<Component>& entry : stepped) {
        if (Component* component = entry; component && component->live && component->*wanted)
            Guarded(component, [&] { (component->*step)(); });
    }
}

void Lifecycle::FixedStep()
{
    RunStep(&Component::wantsFixedSteps, &Component::OnFixedStep);
}

void Lifecycle::Frame()
{
    RunStep(&Component::wantsFrames, &Component::OnFrame);
}

void Lifecycle::LateFrame()
{
    RunStep(&Component::wantsLateFrames, &Component::OnLateFrame);
    std::erase_if(stepped, [](const Ref<Component>& entry) {
        const Component* c = entry;
        return !c || !(c->wantsFixedSteps || c->wantsFrames || c->wantsLateFrames);
    });
}

void Lifecycle::Doom(QObject& target)
{
    doomed.emplace_back(&target);
}

void Lifecycle::Retire(Component& component)
{
    // An object and its child may both be doomed, which gathers the child's components twice.
    if (std::exchange(component.destroyed, true))
        return;
    component.StopAllRoutines();
    if (std::exchange(component.live, false))
        Guarded(&component, [&] { component.OnDisable(); });
    if (component.created)
        Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::DestroyDoomed()
{
    // OnDisable and OnDestroy may doom further objects, which are handled in another round.
    while (!doomed.empty()) {
        const auto batch = std::exchange(doomed, {});
        Components retiring;
        for (QObject* target : batch) {
            if (auto* component = qobject_cast<Component*>(target))
                retiring.emplace_back(component);
            else if (target)
                Gather(target, retiring, true);
        }
        // All hooks of the batch run before the first deletion, so OnDestroy can still use its
        // neighbours.
        for (const Ref<Component>& component : retiring) {
            if (component)
                Retire(*component);
        }
        for (const QPointer<QObject>& target : batch) {
            // Deleting a parent takes its children along, so a child doomed in the same batch is
            // already null here.
            if (!target)
                continue;
            // Silences the bindings below, which would otherwise be evaluated against half-destroyed neighbours.
            QQmlData::markAsDeleted(target);
            delete target;
        }
    }
}
