#include "client/world/countdown/CountdownScript.h"

#include "engine/core/Time.h"

void CountdownScript::OnFrame()
{
    if (!countdownIsStarted) {
        if (countdownTimerText.ActiveSelf())
            countdownTimerText.SetActive(false);
        return;
    }
    if (!countdownTimerText.ActiveSelf()) {
        countdownTimerText.SetActive(true);
        countdownTimer = countdown;
    }
    if (countdownTimer > 0)
        countdownTimer -= Time::Delta();
    if (countdownTimer <= 0) {
        countdownTimer = 0;
        countdownIsStarted = false;
    }
    countdownTimerText.SetText(QString::number(countdownTimer, 'f', 2));
}
