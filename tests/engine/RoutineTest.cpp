/*
 * Checks how long routines live and in which order they run, using two Witness objects, A and B,
 * whose notes form the expected text. A routine belongs to the component that starts it, and it
 * may await frames, seconds, futures, tasks or other routines. The helper coroutines take their
 * arguments by value, since they outlive the call that creates them.
 */
#include "engine/Witness.h"
#include "engine/routine/Future.h"

namespace {

struct Routines : EngineTest {
    void SetUp() override
    {
        ASSERT_TRUE(LoadQml(R"(Node { objectName: "A"; Witness { name: "a" } }
                               Node { objectName: "B"; Witness { name: "b" } })"));
        a = WitnessOn("A");
        b = WitnessOn("B");
        Witness::Take();
    }

    Ref<Witness> a;
    Ref<Witness> b;
};

Task<int> Doubled(Future<int> number)
{
    co_return 2 * co_await number;
}

Routine Report(Future<int> number, std::shared_ptr<int> result)
{
    *result = co_await Doubled(number);
}

Routine StartAnotherAndWait(Ref<Witness> witness)
{
    // The inner routine is started on the witness in its own right and then awaited, so stopping
    // this one does not stop it.
    co_await witness->StartRoutine(witness->NoteAfter(1, "inner"));
    witness->Note("outer");
}

Routine HideOwnObject(Ref<Witness> witness)
{
    co_await NextFrame();
    // Deactivation takes effect at the next wait: the code up to there still runs, so "ran-on" is
    // noted and "resumed" is not.
    witness->Object().SetActive(false);
    witness->Note("ran-on");
    co_await NextFrame();
    witness->Note("resumed");
}

Routine FailInside(Ref<Witness> witness)
{
    co_await NextFrame();
    witness->Fail();
}

Routine AwaitAFailure(Ref<Witness> witness)
{
    co_await FailInside(witness);
    witness->Note("survived");
}

} // namespace

TEST_F(Routines, RunAtOnceUpToTheirFirstWait)
{
    a->StartRoutine(a->NoteAfter(1, "x"));
    EXPECT_EQ(Witness::Take(), "a.x-began");
    // 49 steps of 0.02 s make 0.98 s; the next step reaches the full second.
    RunFor(0.98f);
    EXPECT_EQ(Witness::Take(), "");
    Step();
    EXPECT_EQ(Witness::Take(), "a.x");
}

TEST_F(Routines, EndWithTheirObjectAndDropALateReply)
{
    const Future<int> reply;
    const auto kept = std::make_shared<int>();
    const auto dropped = std::make_shared<int>();
    a->StartRoutine(Report(reply, kept));
    b->StartRoutine(Report(reply, dropped));
    b->Object().Destroy();
    Step();
    // A count of 1 shows that the ended routine has released its copy of the pointer, even though
    // the reply is still pending.
    EXPECT_EQ(dropped.use_count(), 1);

    reply.Resolve(21);
    Step();
    EXPECT_EQ(*kept, 42);
    EXPECT_EQ(*dropped, 0);
}

TEST_F(Routines, AreNotResumedOnceTheObjectOfTheirMethodIsGone)
{
    // Started on a, but the body uses b's members, so it has to end with b although a lives on.
    const RoutineHandle borrowed = a->StartRoutine(b->NoteAfter(1, "x"));
    b->Object().Destroy();
    RunFor(2);
    EXPECT_EQ(Witness::Take(), "b.x-began b.disable b.destroy");
    EXPECT_FALSE(borrowed.Running());
}

TEST_F(Routines, StoppingOneLeavesThoseItStarted)
{
    a->StartRoutine(StartAnotherAndWait(a)).Stop();
    b->StartRoutine(StartAnotherAndWait(b));
    RunFor(2);
    // "a.outer" is absent because that routine was stopped, while the inner one it had started
    // still finishes.
    EXPECT_EQ(Witness::Take(), "a.inner-began b.inner-began a.inner b.inner b.outer");
}

TEST_F(Routines, DeactivationEndsThemButNotDelayedCalls)
{
    a->StartRoutine(HideOwnObject(a));
    a->CallLater(1, [&] { a->Note("one"); });
    a->CallLater(1, [&] { a->Note("two"); });
    // Delayed calls outlast deactivation but not the removal of their component, so "orphan" is
    // never noted.
    b->CallLater(1, [] { Witness::notes << "orphan"; });
    b->Remove();
    RunFor(2);
    a->Object().SetActive(true);
    RunFor(1);
    EXPECT_EQ(Witness::Take(), "a.disable a.ran-on b.disable b.destroy a.one a.two a.enable");
}

TEST_F(Routines, AFailureEndsTheRoutineAndThoseThatAwaitIt)
{
    a->StartRoutine(AwaitAFailure(a));
    a->StartRoutine(a->NoteAfter(1, "other"));
    RunFor(2);
    EXPECT_EQ(Witness::Take(), "a.other-began a.other");
    // One failure passes through two routines and is logged once; "survived" is never reached.
    EXPECT_THAT(TakeDefects(), testing::ElementsAre(Mentions("Witness failed")));
}
