#pragma once

#include "engine/core/EnginePart.h"
#include "engine/scene/GameObject.h"

#include <vector>

/// Takes every component through its steps, in declaration order.
class Lifecycle : public EnginePart<Lifecycle> {
public:
    quint64 NextSerial() { return ++serial; }

    /// Holds a component that QML has completed until the rest of its scene or template is complete too.
    void Queue(Component& component);
    /// Wakes the queued components whose serial is above `mark`.
    void WakeQueued(quint64 mark);
    /// Wakes a component that was added from code.
    void Admit(Component& component);

    /// Creates, enables or disables components to match their objects.
    void Sync(Component& component);
    void SyncActivation(GameObject root);

    void AnnounceSceneLoaded();
    void AnnounceQuit();
    void StartNewcomers();
    void FixedStep();
    void Frame();
    void LateFrame();

    /// Marks an object or a component for the end of the frame.
    void Doom(QObject& target);
    void DestroyDoomed();

private:
    using Components = std::vector<Ref<Component>>;

    static void Attach(Component& component);
    static void SortByOrder(Components& components);
    static void Gather(GameObject object, Components& into, bool dying);
    static void Retire(Component& component);
    void RunStep(bool Component::*wanted, void (Component::*step)());
    void Announce(void (Component::*step)());

    quint64 serial = 0;
    Components queued;
    Components newcomers;
    Components stepped;
    std::vector<QPointer<QObject>> doomed;
};
