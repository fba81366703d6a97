#pragma once

#include "engine/scene/Component.h"

#include <deque>

/// Runs routines strictly one after another on its owner, which must hold it. A method's routine whose own object is
/// destroyed while it waits in the queue is skipped.
class CoroutineQueue {
public:
    explicit CoroutineQueue(Component& aCoroutineOwner) : m_Owner(aCoroutineOwner) { }

    void StartLoop();
    /// The running routine goes on to its end; the waiting ones are kept.
    void StopLoop();

    void EnqueueAction(Routine aAction);
    void EnqueueWait(float aWaitTime);

    /// The routines that wait; the one that runs is not counted.
    int GetActionCount() const { return static_cast<int>(actions.size()); }

private:
    Routine Process();
    static Routine Wait(float aWaitTime);

    Component& m_Owner;
    RoutineHandle m_InternalCoroutine;
    std::deque<Routine> actions;
};

/// A world scene's queue, which spreads the building of avatars over many frames.
class CoroutineQueueActive : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    CoroutineQueue queue{*this};

private:
    // Whatever others queue as they start must come after the opening pause.
    int StartOrder() const override { return -1; }
    void OnStart() override;
};
