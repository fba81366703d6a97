#pragma once

#include "client/stage/quiz/Question.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class QuestionTestItem;
class QuestionToolManager;
class PlayerManager;
Q_MOC_INCLUDE("client/stage/quiz/QuestionToolManager.h")
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")

/// The quiz as a participant takes it: one row per question, a turn-in button, and once turned in the counts and the
/// score. Turning in sends the result to the room's master client, the presenter, and clears the questions; a
/// preview (no set to report) sends nothing. The timer settings are kept with the test; nothing counts them down.
class QuestionTestToolManager : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_REF(QuestionToolManager, qToolManager)
    // Typed loosely because the hub belongs to another module.
    Q_PROPERTY(QObject* playerManager READ PlayerManagerObject WRITE SetPlayerManager REQUIRED)
    SCENE_VALUE(QString, rowTemplate, "PFB_QuestionTestItem")
    SCENE_OBJECT(GameObject, contentParent)
    SCENE_OBJECT(Label, correctAnswerText)
    SCENE_OBJECT(Label, wrongAnswerText)
    SCENE_OBJECT(Label, scoreText)
    SCENE_OBJECT(GameObject, answersPanel)
    SCENE_OBJECT(GameObject, btnTurnIn)
    /// The test view itself, hidden by closing it.
    SCENE_OBJECT(GameObject, testView)
    SCENE_VALUE(bool, isTestStandardTimed, true)

public:
    Ref<PlayerManager> playerManager;
    QObject* PlayerManagerObject() const;
    void SetPlayerManager(QObject* object);

    std::vector<Question> questionItems;
    std::vector<Ref<QuestionTestItem>> questions;
    std::vector<bool> answers;
    int correctCount = 0;
    int wrongCount = 0;
    int percentage = 0;
    /// The host's set number + 1, as the results show it; empty for a preview.
    QString targetSetID;
    int timerType = 0;
    float timer = 0;
    float timeLimit = 0;

    void AddAllQuestions();
    void SetQuestions(std::vector<Question> list);
    void SetAnswersPanelVisibility(bool visible);
    void SetTimer(int type, float limit);
    /// A new quiz from a host: its questions, with the counts at 0.
    void OpenTest(std::vector<Question> list, const QString& setID);
    /// Turn in, or close once the results show.
    Q_INVOKABLE void CloseBtnEvent();
    void GetAnswers();
    /// The score as the results show it: "Score: %" and the percentage with two decimals.
    static QString ScoreText(float percent);
};
