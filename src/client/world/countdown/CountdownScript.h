#pragma once

#include "engine/ui/Widgets.h"
#include "net/rooms/NetworkBehaviour.h"

class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// A countdown of the player's own screen: once started it shows the time left with two decimals and hides at zero.
/// Unlike the scene's countdown it is nobody else's: it streams nothing and throws no confetti.
class CountdownScript : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(PlayerManager, playerManager)
    /// The label, whose object shows while the countdown runs.
    SCENE_OBJECT(Label, countdownTimerText)
    /// Seconds counted down.
    SCENE_VALUE(float, countdown, 10.0f)

public:
    float countdownTimer = 0;
    bool countdownIsStarted = false;

    Q_INVOKABLE void CountDownStart(bool started) { countdownIsStarted = started; }

private:
    void OnFrame() override;
};
