#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class Curve;
Q_MOC_INCLUDE("engine/animation/Curve.h")

/// Fades its panel in while the pointer is over it and out when the pointer leaves. While `content` holds any shown
/// entry the panel fades in and stays, whatever the pointer does; once it is empty the next leave fades it out. A
/// fade lasts a second of game time and always starts from its own beginning.
class UIHoverTransitions : public Component {
    Q_OBJECT
    QML_ELEMENT

    /// The container whose entries keep the panel shown. Read by others, to learn whether it holds any.
    SCENE_OBJECT(GameObject, content)
    /// Fade progress, 0 to 1, to opacity; straight when left out.
    SCENE_OPTIONAL_REF(Curve, animationCurve)

public:
    enum DIRECTION { FADE_IN = 0, FADE_OUT = 1 };
    Q_ENUM(DIRECTION)

    static constexpr float kFadeSeconds = 1;

    bool notificationEnable = false;

    /// Bound to the panel's hover.
    Q_INVOKABLE void PointerEnter();
    Q_INVOKABLE void PointerExit();

protected:
    void OnStart() override;

private:
    void OnFrame() override;
    void Fade(DIRECTION direction);
    Routine Transition(DIRECTION direction);
    float Alpha(float progress) const;
    bool HasEntries() const;

    Widget canvasGroup;
    RoutineHandle running;
};
