/*
 * Takes routines from the front of a queue and awaits each on the owner before starting the next.
 */
#include "client/startup/routines/CoroutineQueue.h"

namespace {

constexpr float kOpeningPause = 2;

} // namespace

void CoroutineQueue::StartLoop()
{
    m_InternalCoroutine = m_Owner.StartRoutine(Process());
}

void CoroutineQueue::StopLoop()
{
    std::exchange(m_InternalCoroutine, {}).Stop();
}

void CoroutineQueue::EnqueueAction(Routine aAction)
{
    actions.push_back(std::move(aAction));
}

void CoroutineQueue::EnqueueWait(float aWaitTime)
{
    EnqueueAction(Wait(aWaitTime));
}

Routine CoroutineQueue::Process()
{
    for (;;) {
        if (actions.empty()) {
            // Yields while idle; without it the loop would never give the frame back.
            co_await NextFrame();
            continue;
        }
        // Taken out before it runs, so the count excludes it and it may queue further routines
        // itself.
        Routine next = std::move(actions.front());
        actions.pop_front();
        co_await m_Owner.StartRoutine(std::move(next));
    }
}

Routine CoroutineQueue::Wait(float aWaitTime)
{
    co_await Seconds(aWaitTime);
}

void CoroutineQueueActive::OnStart()
{
    queue.StartLoop();
    queue.EnqueueWait(kOpeningPause);
}
