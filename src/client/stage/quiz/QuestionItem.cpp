/*
 * Edits one question as a row of answer fields, each with a marker for the right answer. The row's
 * `question` holds the marked index, which field changes move to a filled answer where there is
 * one and Paint shows; the texts reach it only through SetQuestions and SaveQuestions.
 */
#include "client/stage/quiz/QuestionItem.h"

#include "client/stage/quiz/QuestionToolManager.h"

void QuestionItem::OnCreate()
{
    answerInputFields = {input_A, input_B, input_C, input_D, input_E};
    // The loops in this class index the markers up to kAnswers without a further check.
    if (toggleBackgrounds.size() != size_t(Question::kAnswers))
        throw std::runtime_error("a question row needs five right-answer markers");
    for (int i = 0; i < Question::kAnswers; ++i) {
        answerInputFields[size_t(i)].OnChange(this, [this, i](const QString&) { SetAnswerToggleSelectable(i); });
        toggleBackgrounds[size_t(i)].SetInteractable(!answerInputFields[size_t(i)].Text().isEmpty());
    }
    warning.SetActive(false);
    SetAnswer(0);
    Paint();
}

void QuestionItem::Paint()
{
    for (int i = 0; i < Question::kAnswers; ++i)
        toggleBackgrounds[size_t(i)].SetColor(i == question.correctAnswer ? activeColor : deactiveColor);
}

int QuestionItem::FirstFilled() const
{
    for (int i = 0; i < Question::kAnswers; ++i)
        if (!answerInputFields[size_t(i)].Text().isEmpty())
            return i;
    return 0;
}

void QuestionItem::SetAnswer(int i)
{
    if (i < 0 || i >= Question::kAnswers || answerInputFields[size_t(i)].Text().isEmpty())
        return;
    question.correctAnswer = i;
    Paint();
}

void QuestionItem::SetAnswerToggleSelectable(int i)
{
    if (i < 0 || i >= Question::kAnswers)
        return;
    const bool filled = !answerInputFields[size_t(i)].Text().isEmpty();
    toggleBackgrounds[size_t(i)].SetInteractable(filled);
    int filledCount = 0;
    for (const InputField& field : answerInputFields)
        filledCount += field.Text().isEmpty() ? 0 : 1;
    // With A and B filled and B marked, clearing B moves the mark to A. When a lone field has
    // text, say C, the other branch marks it, index 2.
    if (!filled && question.correctAnswer == i) {
        question.correctAnswer = FirstFilled();
        Paint();
    } else if (filled && filledCount == 1)
        SetAnswer(i);
}

void QuestionItem::SetQuestions(const Question& q)
{
    input_Q.SetText(q.Q);
    for (int i = 0; i < Question::kAnswers; ++i)
        answerInputFields[size_t(i)].SetText(q.Answer(i));
    // Assigned after the fields, so anything their change handlers did to correctAnswer meanwhile
    // is overwritten. A set without a valid right answer falls back to the first filled one.
    question = q;
    question.correctAnswer = q.CorrectIndex().value_or(FirstFilled());
    Paint();
}

bool QuestionItem::SaveQuestions()
{
    saveState = true;
    if (input_Q.Text().trimmed().isEmpty())
        saveState = false;
    else
        question.Q = input_Q.Text();
    for (int i = 0; i < Question::kAnswers; ++i)
        question.SetAnswer(i, answerInputFields[size_t(i)].Text());
    // A question needs at least two answers and a filled right one. The texts are copied even when
    // this fails, though a blank question text leaves the earlier Q in place.
    if (question.FilledAnswers() < 2 || !question.CorrectIndex())
        saveState = false;
    warning.SetActive(!saveState);
    return saveState;
}

void QuestionItem::RemoveQ()
{
    if (qTool)
        qTool->RemoveQuestion(this);
}

// Positions count from 0: position 0 shows "1" and names the object "Question1".
void QuestionItem::SetNumber(int position)
{
    qNumber = position;
    questionText.SetText(QString::number(position + 1));
    Object().SetName("Question" + QString::number(position + 1));
}
