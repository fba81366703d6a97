#pragma once

#include <QAbstractAnimation>
#include <QAnimationDriver>

/// Makes QML's timers and animations follow game time, for as long as it exists.
class AnimationClock : private QAnimationDriver {
public:
    AnimationClock();

    /// Brings every timer and animation up to `Time::Now()`.
    void CatchUp();

private:
    /// When only timers are running, Qt goes back to the wall clock. This keeps it from doing so.
    struct Endless : QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override { }
    };

    void start() override;
    qint64 elapsed() const override;

    Endless endless;
    double startedAt = 0;
};
