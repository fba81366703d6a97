#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PlayerManager;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The size steps of the presenter's slide preview: small, middle and large. The preview keeps its template's size
/// until the first step.
class UIScalePresentation : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(PlayerManager, playerManager)
    /// The preview's rectangle.
    SCENE_OBJECT(Widget, presentation)
    SCENE_VALUE(int, size, 2)

public:
    /// The sizes, for a screen 1920 wide; the canvas is 1280 wide, so they are drawn at two thirds.
    static constexpr QSize kSizes[] = {{800, 450}, {1200, 675}, {1600, 900}};
    static constexpr float kCanvasScale = 1280.0f / 1920.0f;

    /// Sets row `i` of the sizes; any other `i` does nothing.
    Q_INVOKABLE void SetScale(int i);
    Q_INVOKABLE void EnlargeSize();
    Q_INVOKABLE void ShrinkSize();
    Q_INVOKABLE int GetScale() const { return size; }
};
