#pragma once

#include "engine/scene/Component.h"

class DrawManager;
Q_MOC_INCLUDE("client/content/whiteboard/DrawManager.h")

/// The tablet that rises in the local avatar's hands: once it has risen it opens the board, and lowering it closes
/// the board. Its picture follows `drawing`.
class DrawTabletImage : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(DrawManager, drawManager)
    SCENE_STATE(bool, drawing, false)
    /// The board has opened on the tablet, which gives the screen to it.
    SCENE_STATE(bool, boardShown, false)

public:
    /// How long the tablet takes to rise.
    static constexpr float kRiseSeconds = 0.45f;

    void SetDraw(bool draw);
    Q_INVOKABLE void EnableDrawTabletUI();
    Q_INVOKABLE void DisableDrawTabletUI();

private:
    Routine Rise();
    RoutineHandle rising;
};
