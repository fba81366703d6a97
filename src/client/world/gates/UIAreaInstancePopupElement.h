#pragma once

#include "engine/scene/Component.h"

class GateTraveller;

/// The area-choice popup that a gate to several areas opens: a list of area buttons and a close button. While it is
/// open the player's gates are ignored; closing it arms them again. It sits on the popup's root and lives until it is
/// closed or the scene ends.
class UIAreaInstancePopupElement : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Where the area buttons go, in the order their user counts arrive.
    SCENE_OBJECT(GameObject, listArea)

public:
    /// The gates of the player who opened the popup; null before the gate sets it.
    Ref<GateTraveller> traveller;

    /// The close button: arms the gates again and removes the popup.
    Q_INVOKABLE void DestroyPopup();
};
