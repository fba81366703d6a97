#pragma once

#include <QPointer>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

/// The point of a frame at which a waiting routine is looked at.
enum class Phase { FixedStep, Frame, EndOfFrame };

struct RoutineRun;

/// What the promises of all routines share.
struct RoutinePromise {
    RoutinePromise() = default;

    /// A method's routine remembers its object, and is not resumed once that is gone, whoever started it.
    template <class Self, class... Arguments>
    requires std::is_base_of_v<QObject, Self>
    explicit RoutinePromise(Self& self, Arguments&...) : subject(&self), hasSubject(true) { }

    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept
        {
            return self.promise().Leave();
        }
        void await_resume() noexcept { }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    /// Makes this the innermost routine of its caller's run, and returns what to resume.
    std::coroutine_handle<> Enter(RoutinePromise& from);
    std::coroutine_handle<> Leave() noexcept;
    void WaitFor(Phase phase, std::function<bool()> ready);

    std::coroutine_handle<> handle;
    RoutineRun* run = nullptr;
    RoutinePromise* caller = nullptr;
    std::exception_ptr failure;
    QPointer<const QObject> subject;
    bool hasSubject = false;
};

template <class T>
struct TaskResult {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() { }
    void Take() { }
};

/// A coroutine of the frame loop that ends with a `T`. It does nothing until it is handed to
/// `Component::StartRoutine` or awaited by another one, of which it then becomes a part.
///
/// Take arguments by value, and never make a capturing lambda a routine: neither outlives the first wait.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : RoutinePromise, TaskResult<T> {
        using RoutinePromise::RoutinePromise;

        Task get_return_object()
        {
            handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) { }
    Task& operator=(Task&& other) noexcept
    {
        std::swap(promise, other.promise);
        return *this;
    }
    ~Task()
    {
        if (promise)
            promise->handle.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller)
    {
        return promise->Enter(caller.promise());
    }
    T await_resume()
    {
        if (promise->failure)
            std::rethrow_exception(promise->failure);
        return promise->Take();
    }

private:
    friend class Scheduler;
    explicit Task(promise_type* promise) : promise(promise) { }

    promise_type* promise;
};

using Routine = Task<void>;

/// What the waits below return; only useful after `co_await`.
struct [[nodiscard]] Wait {
    bool await_ready() const { return over; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine)
    {
        routine.promise().WaitFor(phase, std::move(ready));
    }
    void await_resume() const { }

    Phase phase = Phase::Frame;
    std::function<bool()> ready;
    bool over = false;
};

Wait NextFrame();
Wait NextFixedStep();
Wait EndOfFrame();

/// Waits for this much game time, and at least for the next frame.
Wait Seconds(float seconds);

/// Checks `condition` now and then once a frame, until it holds.
Wait Until(std::function<bool()> condition);

/// Names a started routine. Awaiting it waits for the routine's end, however that comes.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool Running() const;

    /// Ends the routine without resuming it. Routines that it started go on.
    void Stop() const;

    Wait operator co_await() const;

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) { }

    std::weak_ptr<RoutineRun> run;
};
