#pragma once

#include "engine/core/EnginePart.h"
#include "engine/routine/Routine.h"

#include <vector>

/// One started routine, with the routines that it awaits.
struct RoutineRun {
    std::optional<Routine> root;
    QPointer<QObject> owner;
    RoutinePromise* innermost = nullptr;
    Phase phase = Phase::Frame;
    std::function<bool()> ready;
    bool executing = false;
    bool ended = false;
};

/// Resumes routines and makes delayed calls, in the order in which they were started.
class Scheduler : public EnginePart<Scheduler> {
public:
    RoutineHandle Start(QObject& owner, Routine routine);
    void Stop(RoutineRun& run);
    void StopRoutinesOf(const QObject& owner);
    void Resume(Phase phase);

    void CallLater(QObject& owner, float seconds, std::function<void()> call);
    void CancelCallsOf(const QObject& owner);
    void RunDelayedCalls();

private:
    struct DelayedCall {
        QPointer<QObject> owner;
        double due;
        std::function<void()> call;
    };

    void Advance(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> runs;
    std::vector<DelayedCall> calls;
};
