/*
 * Keeps the quiz results and shows them as rows while the list is open. AddResultToList stores
 * each result, and OpenList builds rows from the stored ones. CloseList destroys only the rows, so
 * the results survive for the next opening.
 */
#include "client/stage/quiz/QuestionToolResultSync.h"

#include "engine/scene/Scenes.h"

QString QuestionToolResultSync::RowText(const QuestionResult& result)
{
    return result.userName + "\n SetID: " + result.setID + "   Correct Answers: "
           + QString::number(result.correctAnswer) + "   WrongAnswers: " + QString::number(result.wrongAnswer)
           + "   Percentage: " + QString::number(result.percent);
}

void QuestionToolResultSync::AddResultToList(const QString& setID, const QString& userName, int correctAnswer,
                                             int wrongAnswer, int percent)
{
    questionResults.push_back({setID, userName, correctAnswer, wrongAnswer, percent});
    // While the list is closed the result is only stored; OpenList makes its row later.
    if (IsOpen())
        AddRow(questionResults.back());
}

void QuestionToolResultSync::AddRow(const QuestionResult& result)
{
    const GameObject row = Instantiate(rowTemplate, questionResultListContent);
    if (!row)
        return;
    // Numbered before the row is added, so the first is QuizResult1.
    row.SetName("QuizResult" + QString::number(questionResultsListObject.size() + 1));
    if (const Ref<QuestionResultElement> element = row.Get<QuestionResultElement>())
        element->resultText.SetText(RowText(result));
    questionResultsListObject.push_back(row);
}

void QuestionToolResultSync::OpenList()
{
    // Opening an open list again would add a second row for each result.
    if (IsOpen())
        return;
    listParent.SetActive(true);
    closeButton.SetActive(true);
    for (const QuestionResult& result : questionResults)
        AddRow(result);
}

void QuestionToolResultSync::CloseList()
{
    for (const GameObject& row : questionResultsListObject)
        if (row)
            row.Destroy();
    questionResultsListObject.clear();
    listParent.SetActive(false);
    closeButton.SetActive(false);
}
