#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Fields.h"

#include <QQmlParserStatus>
#include <QtQml/qqml.h>

/// Behaviour attached to an item or node: declare it inside that object in QML, or add it with `GameObject::Add`.
/// It lives as long as the object. A subclass overrides the steps it needs, and offers `Q_INVOKABLE` methods to the
/// scene's controls; a failure inside either is logged and ends that call only.
class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ Enabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    Component();
    ~Component() override;

    /// The object this component sits on.
    GameObject Object() const { return object; }

    /// A disabled component gets no frames or contacts, but its routines go on.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool enabled);
    bool ActiveAndEnabled() const { return live; }

    /// Runs `routine` at once up to its first wait. It ends, without resuming, when the object is deactivated or
    /// destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `call`, a function or a method of this component, after `seconds`. Delayed calls stack, survive
    /// deactivation and end with the component.
    void CallLater(float seconds, std::function<void()> call);
    template <class Self>
    void CallLater(float seconds, void (Self::*method)())
    {
        CallLater(seconds, [this, method] { (static_cast<Self*>(this)->*method)(); });
    }
    void CancelDelayedCalls();

    /// Destroys this component, but not its object, at the end of the frame.
    void Remove();

signals:
    void enabledChanged();

protected:
    /// Components with a lower order are created and started before the others of their scene.
    virtual int StartOrder() const { return 0; }

    /// The object is active for the first time. Scene references are set; other components may not be awake yet.
    virtual void OnCreate() { }
    virtual void OnEnable() { }
    /// Every active component of a new scene has been created. Kept objects hear of each later scene too.
    virtual void OnSceneLoaded() { }
    /// Before the component's first frame.
    virtual void OnStart() { }
    virtual void OnDisable() { }
    /// Only a component that was created is told. Every object destroyed along with it still exists.
    virtual void OnDestroy() { }
    virtual void OnQuit() { }

    // Contacts reach the components on both objects. Destroying or disabling a collider gives no exit.
    virtual void OnTriggerEnter(GameObject /*other*/) { }
    virtual void OnTriggerStay(GameObject /*other*/) { }
    virtual void OnTriggerExit(GameObject /*other*/) { }
    virtual void OnCollisionEnter(GameObject /*other*/) { }

private:
    friend class Lifecycle;
    friend class PhysicsWorld;

    // A component that does not override one of these is not called for it again.
    virtual void OnFixedStep() { wantsFixedSteps = false; }
    virtual void OnFrame() { wantsFrames = false; }
    virtual void OnLateFrame() { wantsLateFrames = false; }

    /// For the engine's own base classes: `Object()` is known from here on.
    virtual void OnAttached() { }

    void classBegin() override;
    void componentComplete() override;

    GameObject object;
    const quint64 serial;
    bool enabled = true;
    bool admitted = false;
    bool created = false;
    bool started = false;
    bool live = false;
    bool destroyed = false;
    bool hasRoutines = false;
    bool wantsFixedSteps = true;
    bool wantsFrames = true;
    bool wantsLateFrames = true;
};
