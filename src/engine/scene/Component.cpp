/*
 * Ties a component to the QML engine and to the services that run it. QML calls classBegin, which
 * notes the holder, and later componentComplete, which only queues the component, so its hooks run
 * once Lifecycle wakes it. The remaining methods pass their work to Lifecycle or Scheduler with
 * this component as the owner.
 */
#include "engine/scene/Component.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectInfo.h"

#include <QtCore/private/qobject_p.h>

namespace {

/// Stands between QML and a component's methods, because an exception must not unwind through the script engine.
class CallGuard : public QDynamicMetaObjectData {
public:
    explicit CallGuard(const QMetaObject& type) : type(type) { }

    QMetaObject* toDynamicMetaObject(QObject*) override { return const_cast<QMetaObject*>(&type); }

    int metaCall(QObject* object, QMetaObject::Call call, int index, void** arguments) override
    {
        // A negative result tells Qt that the call was handled, so one that throws counts as done.
        int result = -1;
        Guarded(object, [&] { result = object->qt_metacall(call, index, arguments); });
        return result;
    }

private:
    const QMetaObject& type;
};

} // namespace

Component::Component() : serial(Lifecycle::Current().NextSerial()) { }

Component::~Component()
{
    // Once the holder itself is being destroyed, `object` reads null and there is no list left to
    // leave.
    if (ObjectInfo* info = object ? ObjectInfo::Find(*object) : nullptr)
        info->components.removeOne(this);
}

void Component::classBegin()
{
    // Noted now, because a container such as a Flickable hands its children on to an inner item.
    object = parent();
    QObjectPrivate::get(this)->metaObject = new CallGuard(*metaObject());
}

void Component::componentComplete()
{
    Lifecycle::Current().Queue(*this);
}

void Component::SetEnabled(bool next)
{
    if (std::exchange(enabled, next) == next)
        return;
    // Comes before the signal, so OnEnable or OnDisable has run when bindings react.
    Lifecycle::Current().Sync(*this);
    emit enabledChanged();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (destroyed)
        return {};
    if (!object || !object.ActiveInHierarchy()) {
        Log::Warning(QString("%1 cannot start a routine while its object is inactive").arg(metaObject()->className()));
        return {};
    }
    // Set before Start, which runs the routine up to its first wait: a StopAllRoutines from inside
    // it must find the flag.
    hasRoutines = true;
    return Scheduler::Current().Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    if (std::exchange(hasRoutines, false))
        Scheduler::Current().StopRoutinesOf(*this);
}

void Component::CallLater(float seconds, std::function<void()> call)
{
    Scheduler::Current().CallLater(*this, seconds, std::move(call));
}

void Component::CancelDelayedCalls()
{
    Scheduler::Current().CancelCallsOf(*this);
}

void Component::Remove()
{
    Lifecycle::Current().Doom(*this);
}
