/*
 * Turns a timer choice into settings on the quiz view and keeps linked items in step with a
 * toggle. SetInteractibilityLinkedItems hands its number on to SetTimerModifier only while the
 * toggle is on and the enabler is set up for the timer. An accepted choice is stored here and
 * copied to the test tool.
 */
#include "client/stage/quiz/QuestionModifiers.h"

#include "client/stage/quiz/QuestionTestToolManager.h"

void QuestionModifiers::SetTimerModifier(int i)
{
    // Yields a value only for a number of zero or more, after trimming: " 30 " gives 30, while
    // "-5", "abc" or an empty field gives nothing, and the previous timer stays in force.
    const auto number = [](const InputField& field) -> std::optional<float> {
        bool ok = false;
        const float value = field.Text().trimmed().toFloat(&ok);
        return ok && value >= 0 ? std::optional(value) : std::nullopt;
    };
    switch (i) {
    case NO_TIMER:
        timer_Type = NO_TIMER;
        testTool->SetTimer(NO_TIMER, 0);
        break;
    case STANDARD_TIMER:
        if (const auto value = number(standardTimer)) {
            timer_Type = STANDARD_TIMER;
            standardTimerValue = *value;
            testTool->SetTimer(STANDARD_TIMER, *value);
        }
        break;
    case INDIVIDUAL_TIMER:
        if (const auto value = number(individualTimer)) {
            timer_Type = INDIVIDUAL_TIMER;
            individualTimerValue = *value;
            testTool->SetTimer(INDIVIDUAL_TIMER, *value);
        }
        break;
    default: break;
    }
}

void QuestionMenuEnabler::OnCreate()
{
    thisToggle.OnChange(this, [this](bool) { SetVisibilityLinkedItems(); });
    // Applies the toggle's starting state without waiting for a change.
    SetVisibilityLinkedItems();
}

void QuestionMenuEnabler::SetVisibilityLinkedItems()
{
    const bool on = thisToggle.IsOn();
    for (const GameObject& item : linkedItems)
        item.SetActive(on);
    for (const Widget& group : linkedCanvasGroups)
        group.SetInteractable(on);
}

void QuestionMenuEnabler::SetInteractibilityLinkedItems(int i)
{
    for (const Widget& group : linkedCanvasGroups)
        group.SetInteractable(i != 0);
    if (modifierType == TIMER && modifiers && thisToggle.IsOn())
        modifiers->SetTimerModifier(i);
}
