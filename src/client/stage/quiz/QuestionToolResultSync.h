#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// One row of the quiz results.
class QuestionResultElement : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, resultText)
};

/// The presenter's list of quiz results. Each participant's client sends its result to the room's master client,
/// whose list keeps every result of the visit; the list shows them while it is open, a result that arrives meanwhile
/// at once.
class QuestionToolResultSync : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(GameObject, listParent)
    SCENE_OBJECT(GameObject, questionResultListContent)
    SCENE_OBJECT(GameObject, closeButton)
    SCENE_VALUE(QString, rowTemplate, "QuestionResultContent")

public:
    struct QuestionResult {
        QString setID;
        QString userName;
        int correctAnswer = 0;
        int wrongAnswer = 0;
        int percent = 0;
    };

    std::vector<QuestionResult> questionResults;
    std::vector<GameObject> questionResultsListObject;

    void AddResultToList(const QString& setID, const QString& userName, int correctAnswer, int wrongAnswer,
                         int percent);
    Q_INVOKABLE void OpenList();
    Q_INVOKABLE void CloseList();
    bool IsOpen() const { return listParent.ActiveSelf(); }
    /// A result's row: the name, then the set and the counts.
    static QString RowText(const QuestionResult& result);

private:
    void AddRow(const QuestionResult& result);
};
