#pragma once

#include "client/stage/quiz/Question.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QColor>

class QuestionToolManager;
Q_MOC_INCLUDE("client/stage/quiz/QuestionToolManager.h")

/// One question of the quiz editor: its text, five answer fields and, beside each, the marker that chooses the right
/// answer. Only a filled answer can be chosen; emptying the chosen one moves the choice to the first filled answer.
/// The row check copies the fields into `question` exactly as they stand, an emptied answer as empty.
class QuestionItem : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_OBJECT(Label, questionText)
    SCENE_OBJECT(InputField, input_Q)
    SCENE_OBJECT(InputField, input_A)
    SCENE_OBJECT(InputField, input_B)
    SCENE_OBJECT(InputField, input_C)
    SCENE_OBJECT(InputField, input_D)
    SCENE_OBJECT(InputField, input_E)
    /// Says what the row still lacks; shown after a check that failed.
    SCENE_OBJECT(GameObject, warning)
    /// The five right-answer markers, in the order of the answers.
    SCENE_LIST(Picture, toggleBackgrounds)
    SCENE_VALUE(QColor, activeColor, QColor(0x2f, 0xb5, 0x7e))
    SCENE_VALUE(QColor, deactiveColor, QColor(0x4a, 0x52, 0x66))

public:
    Ref<QuestionToolManager> qTool;
    /// 0-based position in the editor.
    int qNumber = 0;
    Question question;
    std::vector<InputField> answerInputFields;
    bool saveState = true;

    /// Chooses answer `i` as the right one; nothing when its field is empty.
    Q_INVOKABLE void SetAnswer(int i);
    /// After answer field `i` changed: its marker can be chosen only while the field holds text.
    Q_INVOKABLE void SetAnswerToggleSelectable(int i);
    /// Shows `q` in the fields; a right answer that is out of range or empty falls to the first filled answer.
    void SetQuestions(const Question& q);
    /// The row check: copies the fields into `question`; false, with the warning shown, when the question is
    /// empty or fewer than two answers are filled.
    bool SaveQuestions();
    /// Removes this row from the editor.
    Q_INVOKABLE void RemoveQ();
    void SetNumber(int position);

protected:
    void OnCreate() override;

private:
    void Paint();
    int FirstFilled() const;
};
