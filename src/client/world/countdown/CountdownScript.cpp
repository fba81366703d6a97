/*
 * Counts down on a label, using the label's visibility to tell a new run from one under way.
 */
#include "client/world/countdown/CountdownScript.h"

#include "engine/core/Time.h"

#include <QLocale>

void CountdownScript::OnFrame()
{
    // Stopping early hides the label here, and the next start then begins from the full time.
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
    countdownTimerText.SetText(QLocale::system().toString(countdownTimer, 'f', 2));
}
