#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PlayerManager;
class ThirdPersonControllerScript;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("client/world/control/ThirdPersonControllerScript.h")

/// Lets the local visitor pin their personal note to a note board with a click, and take it down again with another.
/// The hub adds it to the local player in scenes with notes; a click that lands on the interface is the interface's.
class NoteInputManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How far a click reaches into the world, in metres.
    static constexpr float kReach = 100;

    Ref<PlayerManager> playerManager;
    Ref<ThirdPersonControllerScript> thirdPersonController;
    /// The camera the click is cast from: the controller's zoom camera, which rests where the view is.
    GameObject zoomCamera;
    /// The personal note.
    InputField inputNote;

    /// Clicks the board under this screen point, if there is one; true when a board was hit.
    bool ClickAt(QVector2D point);

private:
    void OnFrame() override;
};
