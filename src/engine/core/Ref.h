#pragma once

#include <QPointer>

#include <stdexcept>

/// Thrown when a step reaches through a reference that is unset or whose object has been destroyed.
struct MissingReference : std::runtime_error {
    MissingReference() : std::runtime_error("it used an object that is missing or destroyed") { }
};

/// A pointer to a component that reads as null once the component is destroyed. Reaching through a null one ends
/// the current step instead of the program. `T` may be incomplete where the reference is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target(target) { }

    T* get() const { return static_cast<T*>(target.data()); }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!target)
            throw MissingReference();
        return get();
    }

private:
    QPointer<QObject> target;
};
