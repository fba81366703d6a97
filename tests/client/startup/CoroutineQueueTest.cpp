/*
 * Checks that queued routines run one after another, and that a halt holds back the next without
 * cutting short the running one.
 */
#include "client/startup/routines/CoroutineQueue.h"
#include "support/SceneTest.h"

namespace {

Routine Work(QString* notes, QChar name)
{
    *notes += name;
    co_await Seconds(1);
    *notes += name.toUpper();
}

} // namespace

using RoutineQueue = SceneTest;

TEST_F(RoutineQueue, RunsOneAtATimeAfterItsOpeningPauseAndCanBeHalted)
{
    ASSERT_TRUE(LoadQml("CoroutineQueueActive { }"));
    CoroutineQueue& queue = FindComponent<CoroutineQueueActive>()->queue;
    QString notes;
    for (const char name : {'a', 'b', 'c'})
        queue.EnqueueAction(Work(&notes, name));
    RunFor(2);
    EXPECT_EQ(notes, "");
    // After 3.5 seconds a has finished and b has begun, so only c still counts as waiting.
    RunFor(1.5f);
    EXPECT_EQ(notes, "aAb");
    EXPECT_EQ(queue.GetActionCount(), 1);

    queue.StopLoop();
    RunFor(3);
    EXPECT_EQ(notes, "aAbB");
    queue.StartLoop();
    RunFor(1.1f);
    EXPECT_EQ(notes, "aAbBcC");
}
