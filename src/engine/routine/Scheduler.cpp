/*
 * Drives coroutines and delayed calls from the frame loop. `Start` runs a routine at once up to
 * its first wait, and `Resume` later looks at the runs waiting for its phase; both go through
 * `Advance`. Stopped runs stay in `runs` until the end of `Resume`, so indexes hold while routines
 * start or stop others.
 */
#include "engine/routine/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

bool Orphaned(const RoutineRun& run)
{
    // Checks every routine of the chain, since an awaited method may belong to another object than
    // its caller.
    for (const RoutinePromise* promise = run.innermost; promise; promise = promise->caller) {
        if (promise->hasSubject && !promise->subject)
            return true;
    }
    return !run.owner;
}

} // namespace

RoutineHandle Scheduler::Start(QObject& owner, Routine routine)
{
    const auto run = std::make_shared<RoutineRun>();
    run->owner = &owner;
    run->innermost = routine.promise;
    run->innermost->run = run.get();
    run->root = std::move(routine);
    runs.push_back(run);
    Advance(*run);
    return RoutineHandle(run);
}

void Scheduler::Advance(RoutineRun& run)
{
    bool waiting = false;
    run.executing = true;
    Guarded(run.owner, [&] {
        if (Orphaned(run))
            return;
        if (!run.ready || run.ready()) {
            // Cleared before resuming, because the routine sets its next condition during
            // `resume`.
            run.ready = nullptr;
            run.innermost->handle.resume();
        }
        waiting = run.innermost != nullptr;
        // The outermost routine has no awaiting caller, so its stored exception is rethrown here,
        // inside `Guarded`.
        if (!waiting)
            run.root->await_resume();
    });
    run.executing = false;
    if (!waiting || run.ended)
        Stop(run);
}

void Scheduler::Stop(RoutineRun& run)
{
    run.ended = true;
    // A routine that stops itself still runs up to its next wait; `Advance` frees it there.
    if (run.executing)
        return;
    run.ready = nullptr;
    // `root` is emptied before the coroutine is destroyed on return, so a destructor in its frame
    // that calls `Stop` again finds nothing left to free.
    const std::optional<Routine> finished = std::exchange(run.root, std::nullopt);
}

void Scheduler::StopRoutinesOf(const QObject& owner)
{
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i]->owner == &owner)
            Stop(*runs[i]);
    }
}

void Scheduler::Resume(Phase phase)
{
    // The count is taken once: routines started during the pass have already run to their first
    // wait in `Start`.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        if (RoutineRun& run = *runs[i]; !run.ended && run.phase == phase)
            Advance(run);
    }
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

void Scheduler::CallLater(QObject& owner, float seconds, std::function<void()> call)
{
    calls.push_back({&owner, Time::Now() + seconds, std::move(call)});
}

void Scheduler::CancelCallsOf(const QObject& owner)
{
    for (DelayedCall& delayed : calls) {
        // Erasing here would shift the entries under a `RunDelayedCalls` in progress; it drops
        // those without an owner at its end.
        if (delayed.owner == &owner)
            delayed.owner = nullptr;
    }
}

void Scheduler::RunDelayedCalls()
{
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner || !Time::Reached(calls[i].due))
            continue;
        // Moved out first, as the call may itself use `CallLater` and make `calls` reallocate. The
        // blank entry left behind has no owner and is erased below.
        const DelayedCall delayed = std::exchange(calls[i], {});
        Guarded(delayed.owner, delayed.call);
    }
    std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.owner; });
}
