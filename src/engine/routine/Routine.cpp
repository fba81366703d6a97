/*
 * Links nested coroutines into one chain per run and records what a suspended run waits for.
 * `Enter` and `Leave` move `run->innermost` inward and back out as tasks are awaited and end,
 * while the wait functions only describe a phase and a condition, which `co_await` hands to the
 * run through `WaitFor`.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Time.h"
#include "engine/routine/Scheduler.h"

std::coroutine_handle<> RoutinePromise::Enter(RoutinePromise& from)
{
    caller = &from;
    run = from.run;
    run->innermost = this;
    return handle;
}

std::coroutine_handle<> RoutinePromise::Leave() noexcept
{
    // Null after the outermost routine, which tells `Advance` that the run is over; the no-op
    // handle then returns control there.
    run->innermost = caller;
    return caller ? caller->handle : std::noop_coroutine();
}

void RoutinePromise::WaitFor(Phase phase, std::function<bool()> ready)
{
    run->phase = phase;
    run->ready = std::move(ready);
}

Wait NextFrame()
{
    // Without the frame number, a wait begun before this frame's pass would end within the same
    // frame.
    return {Phase::Frame, [frame = Time::Frame()] { return Time::Frame() > frame; }};
}

Wait NextFixedStep()
{
    return {Phase::FixedStep};
}

Wait EndOfFrame()
{
    return {Phase::EndOfFrame};
}

Wait Seconds(float seconds)
{
    return {Phase::Frame, [frame = Time::Frame(), due = Time::Now() + seconds] {
                return Time::Frame() > frame && Time::Reached(due);
            }};
}

Wait Until(std::function<bool()> condition)
{
    // Must be evaluated before `condition` is moved from; when it holds, `co_await` goes on
    // without suspending.
    const bool holds = condition();
    return {Phase::Frame, std::move(condition), holds};
}

bool RoutineHandle::Running() const
{
    const auto started = run.lock();
    return started && !started->ended;
}

void RoutineHandle::Stop() const
{
    if (const auto started = run.lock())
        Scheduler::Current().Stop(*started);
}

Wait RoutineHandle::operator co_await() const
{
    return Until([handle = *this] { return !handle.Running(); });
}
