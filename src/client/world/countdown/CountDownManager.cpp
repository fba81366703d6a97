/*
 * Runs the shared countdown from one flag, countdownIsStarted, which the button or the stream sets
 * and OnFrame clears at zero.
 */
#include "client/world/countdown/CountDownManager.h"

#include "engine/core/Time.h"

#include <QLocale>

void CountDownManager::OnFrame()
{
    if (!countdownIsStarted) {
        if (countDownObj.ActiveSelf())
            countDownObj.SetActive(false);
        return;
    }
    // The hidden object marks a new run, so the time is loaded once; starting again during a run
    // does not reset it.
    if (!countDownObj.ActiveSelf()) {
        countDownObj.SetActive(true);
        countdownTimer = countdown;
    }
    if (countdownTimer > 0)
        countdownTimer -= Time::Delta();
    if (countdownTimer < kConfettiSeconds && confettiObj && !confettiObj.ActiveSelf())
        confettiObj.SetActive(true);
    // The object stays up for this frame to show zero and is hidden in the next.
    if (countdownTimer <= 0) {
        countdownTimer = 0;
        countdownIsStarted = false;
    }
    countdownTimerText.SetText(QLocale::system().toString(countdownTimer, 'f', 2));
}

void CountDownStarter::StartCountDown()
{
    if (const GameObject manager = GameObject::Find(kManagerName))
        if (const Ref<CountDownManager> countdown = manager.Get<CountDownManager>())
            countdown->StartCountdown();
    popup.Destroy();
}
