/*
 * Polls the local time each frame but writes the label only when its text would change.
 */
#include "client/startup/widgets/Clock.h"

#include <QTime>

QString Clock::Text(const QTime& time)
{
    return time.toString("HH:mm");
}

void Clock::OnFrame()
{
    const QString now = Text(QTime::currentTime());
    if (clockText.Text() != now)
        clockText.SetText(now);
}
