#pragma once

#include "client/stage/quiz/Question.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QColor>

/// One question of a running quiz: its text and an answer button for each filled answer. The first press decides:
/// the number badge turns to the right colour or the wrong one, the buttons lock and the right answer lights up.
class QuestionTestItem : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(Label, questionText)
    SCENE_OBJECT(Label, questionNumberText)
    SCENE_OBJECT(Picture, numberBadge)
    SCENE_LIST(Label, answerTexts)
    /// The answers' buttons; one whose answer is empty is hidden.
    SCENE_LIST(Widget, answerButtons)
    /// The mark beside each answer: the right answer's lights up once one is chosen, a wrong choice's turns red.
    SCENE_LIST(Picture, answerMarks)
    SCENE_VALUE(QColor, activeColor, QColor(0x2f, 0xb5, 0x7e))
    SCENE_VALUE(QColor, deactiveColor, QColor(0xd6, 0x4f, 0x6a))
    SCENE_VALUE(QColor, idleColor, QColor(0x4a, 0x52, 0x66))

public:
    Question question;
    int givenAnswer = -1;
    bool isCorrect = false;

    /// Shows `q` as question `n` (0-based).
    void SetQuestion(const Question& q, int n);
    /// Answer button `i` was pressed.
    Q_INVOKABLE void SetGivenAnswer(int i);
    bool Answered() const { return givenAnswer >= 0; }

protected:
    void OnCreate() override;
};
