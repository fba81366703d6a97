/*
 * Takes one quiz question from display to its locked result. SetQuestion fills the row and resets
 * it to unanswered; the first valid SetGivenAnswer then fixes the choice and whether it is
 * correct. Turning in the quiz reads isCorrect, so an unanswered row counts as wrong.
 */
#include "client/stage/quiz/QuestionTestItem.h"

void QuestionTestItem::OnCreate()
{
    // The other methods index these three lists by answer number without checking their size, so a
    // wrong count has to stop here.
    if (answerTexts.size() != size_t(Question::kAnswers) || answerButtons.size() != size_t(Question::kAnswers)
        || answerMarks.size() != size_t(Question::kAnswers))
        throw std::runtime_error("a quiz question needs five answer buttons with their labels");
    numberBadge.SetColor(idleColor);
}

void QuestionTestItem::SetQuestion(const Question& q, int n)
{
    question = q;
    givenAnswer = -1;
    isCorrect = false;
    questionNumberText.SetText(QString::number(n + 1));
    Object().SetName("QuizQuestion" + QString::number(n + 1));
    questionText.SetText(q.Q);
    for (int i = 0; i < Question::kAnswers; ++i) {
        answerTexts[size_t(i)].SetText(q.Answer(i));
        answerButtons[size_t(i)].SetActive(!q.Answer(i).isEmpty());
        answerButtons[size_t(i)].SetInteractable(true);
        answerMarks[size_t(i)].SetColor(idleColor);
    }
    numberBadge.SetColor(idleColor);
}

void QuestionTestItem::SetGivenAnswer(int i)
{
    if (Answered() || i < 0 || i >= Question::kAnswers)
        return;
    givenAnswer = i;
    // A right answer that names no filled answer can never be chosen: every answer then counts as wrong.
    isCorrect = question.CorrectIndex() == i;
    numberBadge.SetColor(isCorrect ? activeColor : deactiveColor);
    for (int each = 0; each < Question::kAnswers; ++each) {
        answerButtons[size_t(each)].SetInteractable(false);
        answerMarks[size_t(each)].SetColor(idleColor);
    }
    // The chosen mark is painted as wrong first and the right one after it, so the later colour
    // wins. With 2 as the right answer, choosing 2 leaves it in activeColor; choosing 1 leaves 1
    // in deactiveColor and 2 in activeColor.
    answerMarks[size_t(i)].SetColor(deactiveColor);
    if (const std::optional<int> right = question.CorrectIndex())
        answerMarks[size_t(*right)].SetColor(activeColor);
}
