#pragma once

#include "engine/ui/Widgets.h"
#include "net/rooms/NetworkBehaviour.h"

/// The scene's countdown, on the object named "CountDownManager": once started it shows the time left, with two
/// decimals, throws confetti in its last two seconds and hides itself at zero. Whether it runs comes from the owner's
/// stream, so a start on another client lasts only until the owner's next update.
class CountDownManager : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(GameObject, countDownObj)
    SCENE_OPTIONAL_OBJECT(GameObject, confettiObj)
    SCENE_OBJECT(Label, countdownTimerText)
    /// Seconds counted down.
    SCENE_VALUE(float, countdown, 10.0f)

public:
    static constexpr float kConfettiSeconds = 2.0f;

    float countdownTimer = 0;
    bool countdownIsStarted = false;

    /// The start-countdown button: on the owner this starts it for everyone.
    Q_INVOKABLE void StartCountdown() { countdownIsStarted = true; }

    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override { stream.Send(countdownIsStarted); }
    void OnReadStream(StreamReader& stream) override { countdownIsStarted = stream.ReceiveBool(); }

private:
    void OnFrame() override;
};

/// The start-countdown popup's button: it starts the scene's countdown and closes the popup.
class CountDownStarter : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(GameObject, popup)

public:
    static constexpr auto kManagerName = "CountDownManager";
    Q_INVOKABLE void StartCountDown();
};
