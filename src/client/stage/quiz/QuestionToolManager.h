#pragma once

#include "client/stage/quiz/Question.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

class PlayerManager;
class QuestionItem;
class QuestionTestToolManager;
class QuestionToolResultSync;
Q_MOC_INCLUDE("client/world/player/PlayerManager.h")
Q_MOC_INCLUDE("client/stage/quiz/QuestionTestToolManager.h")
Q_MOC_INCLUDE("client/stage/quiz/QuestionToolResultSync.h")

/// The presenter's quiz editor. The presenter keeps numbered question sets on the live portal service; the editor
/// fetches them all once a visit (and again after each save), shows one set at a time as rows, saves the active set
/// and starts the quiz from it for everyone in the room. It also opens the quiz that a host starts.
///
/// It sits in every player object's interface and stays only on the local one. Every set that a fetch brings is kept,
/// so that switching sets and saving never overwrites a set with questions that were not loaded. The save message tells
/// success only once the portal has the set.
class QuestionToolManager : public Component {
    Q_OBJECT
    QML_ELEMENT

    // Typed loosely because the hub belongs to another module.
    Q_PROPERTY(QObject* playerManager READ PlayerManagerObject WRITE SetPlayerManager REQUIRED)
    SCENE_REF(QuestionToolResultSync, questionToolResultSync)
    SCENE_REF(QuestionTestToolManager, testTool)
    SCENE_VALUE(QString, rowTemplate, "PFB_QuestionItem")
    /// The column of rows.
    SCENE_OBJECT(GameObject, contentParent)
    /// The save messages and the group that fades them out.
    SCENE_OBJECT(GameObject, save_Success)
    SCENE_OBJECT(GameObject, save_Fail)
    SCENE_OBJECT(Label, saveFailText)
    SCENE_OBJECT(Widget, saveStateGroup)
    /// One toggle per set; set i is toggle i.
    SCENE_LIST(Toggle, setToggles)
    SCENE_OBJECT(GameObject, questionToolUI)
    SCENE_OBJECT(GameObject, questionTestToolUI)
    SCENE_OPTIONAL_OBJECT(Button, saveButton)

public:
    Ref<PlayerManager> playerManager;
    QObject* PlayerManagerObject() const;
    void SetPlayerManager(QObject* object);

    /// The save message stays this long, then fades out over one more second.
    static constexpr float kMessageSeconds = 5;
    static constexpr float kFadeSeconds = 1;

    std::vector<Ref<QuestionItem>> questions;
    /// The questions of the active set, as last checked.
    std::vector<Question> questionItems;
    std::vector<QuestionPreset> presets;
    bool isSaveStateInfoTextsShowing = false;
    bool saveState = true;
    float timer = 0;
    int limit = 5;
    int activeSet = 0;
    /// A save was asked for by the user.
    bool isUpdatedManual = false;
    bool isInitialLoadQuestions = true;
    /// Raised by each successful save; the sets are fetched again when it differs from the last fetch's. Both
    /// belong to this visit, so every visit fetches afresh.
    int isQuestionEntriesSavedCounter = 0;
    int lastIsQuestionEntriesSavedCounter = -1;

    /// The presenter's quiz button: shows the editor and fetches the sets, unless nothing changed since the last
    /// fetch of this visit.
    Q_INVOKABLE void GetLocalUserQuestions();
    Q_INVOKABLE void AddQuestion();
    void RemoveQuestion(QuestionItem* row);
    /// Set toggle `i` changed to `on`.
    Q_INVOKABLE void ChangeSet(int i, bool on);
    Q_INVOKABLE void SaveQuestionsButtonTrigger();
    void SaveQuestions();
    /// A local preview of the active set in the quiz view; it sends no result.
    Q_INVOKABLE void SetTestTool();
    /// Starts the quiz of the active set for the whole room.
    Q_INVOKABLE void StartQuizButtonEvent();
    /// Fetches the host's set and shows it as a quiz; from the host's start, on every client.
    void OpenQuiz(int SetID, const QString& userID);
    Q_INVOKABLE void CloseTool();
    Q_INVOKABLE void OpenResults();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine RetrieveAll();
    Routine Upload(QString data);
    Routine FetchAndStart(int setID, QString userID);
    /// Replaces the rows with the questions of `presets`[set] and turns that set's toggle on.
    void ShowSet(int set);
    void ClearRows();
    QuestionItem* AddRow();
    void Renumber();
    void ShowSaveMessage(bool succeeded, const QString& why = {});
};
