/*
 * Builds the rows of a quiz, scores them when it is turned in and reports the result. OpenTest or
 * the editor's preview supplies the questions and the set ID, and AddAllQuestions makes a row for
 * each. CloseBtnEvent then leads to GetAnswers, which counts the rows, shows the results panel,
 * sends the result if there is a set ID and discards the rows. Whether that panel is visible tells
 * a finished quiz from a running one.
 */
#include "client/stage/quiz/QuestionTestToolManager.h"

#include "client/stage/quiz/QuestionTestItem.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "engine/scene/Scenes.h"

#include <cmath>

QObject* QuestionTestToolManager::PlayerManagerObject() const
{
    return playerManager.get();
}

void QuestionTestToolManager::SetPlayerManager(QObject* object)
{
    playerManager = qobject_cast<PlayerManager*>(object);
}

QString QuestionTestToolManager::ScoreText(float percent)
{
    return "Score: %" + QString::number(double(percent), 'f', 2);
}

void QuestionTestToolManager::AddAllQuestions()
{
    for (const Ref<QuestionTestItem>& row : questions)
        if (row)
            row->Object().Destroy();
    questions.clear();
    for (size_t i = 0; i < questionItems.size(); ++i) {
        const GameObject object = Instantiate(rowTemplate, contentParent);
        const Ref<QuestionTestItem> row = object ? object.Get<QuestionTestItem>() : nullptr;
        if (!row)
            continue;
        row->SetQuestion(questionItems[i], int(i));
        questions.push_back(row);
    }
    // GetAnswers writes answers[i] for each row, so this list must have as many entries as there
    // are rows, not questions: a row that could not be created is missing from both.
    answers.assign(questions.size(), false);
}

void QuestionTestToolManager::SetQuestions(std::vector<Question> list)
{
    questionItems = std::move(list);
    AddAllQuestions();
}

void QuestionTestToolManager::SetAnswersPanelVisibility(bool visible)
{
    answersPanel.SetActive(visible);
}

void QuestionTestToolManager::SetTimer(int type, float limit)
{
    timerType = type;
    timeLimit = limit;
}

void QuestionTestToolManager::OpenTest(std::vector<Question> list, const QString& setID)
{
    testView.SetActive(true);
    // The panel has to be hidden for a new quiz, or the first press of the close button would hide
    // the view instead of turning in.
    SetAnswersPanelVisibility(false);
    SetQuestions(std::move(list));
    targetSetID = setID;
    btnTurnIn.SetActive(true);
    correctCount = 0;
    wrongCount = 0;
    percentage = 0;
}

void QuestionTestToolManager::CloseBtnEvent()
{
    if (answersPanel.ActiveSelf()) {
        testView.SetActive(false);
        return;
    }
    GetAnswers();
}

void QuestionTestToolManager::GetAnswers()
{
    correctCount = 0;
    wrongCount = 0;
    for (size_t i = 0; i < questions.size(); ++i) {
        // A row that is gone or unanswered counts as wrong, so the two counts add up to the number
        // of rows.
        answers[i] = questions[i] && questions[i]->isCorrect;
        (answers[i] ? correctCount : wrongCount) += 1;
    }
    const float percent = ScorePercent(correctCount, wrongCount);
    // The whole number that is sent drops the decimals, while the label keeps two: 66.67 is shown
    // as 66.67 but reported as 66.
    percentage = int(std::trunc(percent));
    correctAnswerText.SetText("Correct Answers: " + QString::number(correctCount));
    wrongAnswerText.SetText("Wrong Answers: " + QString::number(wrongCount));
    scoreText.SetText(ScoreText(percent));
    SetAnswersPanelVisibility(true);

    if (!targetSetID.isEmpty() && playerManager)
        playerManager->SendQtoolAnswerToHost(targetSetID, PlayerInfoClass::firstname + " " + PlayerInfoClass::lastname,
                                             correctCount, wrongCount, percentage);

    // The rows can go now that the counts are taken. The counts themselves stay until the next
    // quiz or turn-in.
    questionItems.clear();
    for (const Ref<QuestionTestItem>& row : questions)
        if (row)
            row->Object().Destroy();
    questions.clear();
    answers.clear();
    btnTurnIn.SetActive(false);
}
