#pragma once

#include "engine/routine/Routine.h"

/// A value that arrives later, on the main thread. Copies share it: the producer keeps one and calls `Resolve`, and a
/// routine awaits another. If that routine has ended meanwhile, the value is dropped.
template <class T>
class Future {
public:
    Future() = default;

    /// A future whose value is there from the start.
    static Future Of(T value)
    {
        Future future;
        future.Resolve(std::move(value));
        return future;
    }

    /// Only the first call counts.
    void Resolve(T result) const
    {
        if (!Ready())
            *value = std::move(result);
    }

    bool Ready() const { return value->has_value(); }
    const T& Value() const { return value->value(); }

    bool await_ready() const { return Ready(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const
    {
        routine.promise().WaitFor(Phase::Frame, [value = value] { return value->has_value(); });
    }
    T await_resume() const { return Value(); }

private:
    std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};
