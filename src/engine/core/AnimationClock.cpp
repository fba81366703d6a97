#include "engine/core/AnimationClock.h"

#include "engine/core/Time.h"

#include <QCoreApplication>
#include <QtCore/private/qabstractanimation_p.h>
#include <QtQml/private/qabstractanimationjob_p.h>

AnimationClock::AnimationClock()
{
    install();
    endless.start();
    // Starting takes two rounds of posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

void AnimationClock::CatchUp()
{
    advance();
    // Qt starts an animation by a posted event, which a stepped test would never deliver.
    QCoreApplication::sendPostedEvents(QQmlAnimationTimer::instance());
    QCoreApplication::sendPostedEvents(QUnifiedTimer::instance());
}

void AnimationClock::start()
{
    startedAt = Time::Now();
    QAnimationDriver::start();
}

qint64 AnimationClock::elapsed() const
{
    return qRound64((Time::Now() - startedAt) * 1000);
}
