#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class QuestionTestToolManager;
Q_MOC_INCLUDE("client/stage/quiz/QuestionTestToolManager.h")

/// The quiz editor's timer setting. It chooses no timer, one standard limit for the whole quiz or an individual
/// limit per question, and stores the choice on the quiz view; no countdown reads it.
class QuestionModifiers : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(QuestionTestToolManager, testTool)
    SCENE_OBJECT(InputField, standardTimer)
    SCENE_OBJECT(InputField, individualTimer)

public:
    enum TIMER_TYPE { NO_TIMER = 0, STANDARD_TIMER = 1, INDIVIDUAL_TIMER = 2 };
    Q_ENUM(TIMER_TYPE)

    TIMER_TYPE timer_Type = NO_TIMER;
    float standardTimerValue = 0;
    float individualTimerValue = 0;

    /// 0 no timer, 1 the standard timer, 2 the individual timer. A field that holds no number changes nothing.
    Q_INVOKABLE void SetTimerModifier(int i);
};

/// A switch of the quiz editor's settings: shows or hides its linked items and, for the timer, sets the timer.
class QuestionMenuEnabler : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(Toggle, thisToggle)
    SCENE_LIST(GameObject, linkedItems)
    SCENE_LIST(Widget, linkedCanvasGroups)
    SCENE_OPTIONAL_REF(QuestionModifiers, modifiers)
    SCENE_VALUE(int, modifierType, NONE)

public:
    enum MODIFIER_TYPE { NONE = 0, TIMER = 1 };
    Q_ENUM(MODIFIER_TYPE)

    Q_INVOKABLE void SetVisibilityLinkedItems();
    Q_INVOKABLE void SetInteractibilityLinkedItems(int i);

protected:
    void OnCreate() override;
};
