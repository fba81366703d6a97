/*
 * Runs the presenter's quiz editor and opens quizzes on participants' clients. Sets travel from
 * the portal through RetrieveAll into `presets`, and ShowSet turns the active one into editable
 * rows; SaveQuestions checks the rows, writes them back to `presets` and uploads them. A preview
 * reads `presets`, whereas a started quiz is fetched from the portal by set number and user. The
 * portal calls are routines that wait on a Future resolved by a callback, so their results arrive
 * after the starting method has returned.
 */
#include "client/stage/quiz/QuestionToolManager.h"

#include "client/backend/APIManager.h"
#include "client/stage/quiz/QuestionItem.h"
#include "client/stage/quiz/QuestionTestToolManager.h"
#include "client/stage/quiz/QuestionToolResultSync.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/PlayerManager.h"
#include "engine/core/Time.h"
#include "engine/routine/Future.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/NetworkView.h"

QObject* QuestionToolManager::PlayerManagerObject() const
{
    return playerManager.get();
}

void QuestionToolManager::SetPlayerManager(QObject* object)
{
    playerManager = qobject_cast<PlayerManager*>(object);
}

namespace {

/// A set number as the portal writes it, within the editor's sets.
std::optional<int> SetNumber(const std::string& key, size_t sets)
{
    // Printing the number again and comparing rejects other spellings of it. With 5 sets, "4"
    // gives 4, but "04" fails the comparison and "5" is out of range.
    bool ok = false;
    const QString text = QString::fromStdString(key);
    const int number = text.toInt(&ok);
    if (!ok || number < 0 || size_t(number) >= sets || QString::number(number) != text)
        return std::nullopt;
    return number;
}

} // namespace

void QuestionToolManager::OnCreate()
{
    // At least one preset exists even without toggles, so indexing with the initial activeSet of 0
    // is valid.
    presets.resize(std::max<size_t>(setToggles.size(), 1));
    for (size_t i = 0; i < setToggles.size(); ++i)
        setToggles[i].OnChange(this, [this, i](bool on) { ChangeSet(int(i), on); });
}

void QuestionToolManager::OnStart()
{
    const NetworkView* view = playerManager ? playerManager->View() : nullptr;
    // A player object that belongs to someone else, or that has no view, drops its editor here
    // before any of the setup below.
    if (!view || !view->IsMine()) {
        Remove();
        return;
    }
    questionToolResultSync->Object().SetActive(true);
    questionItems = presets[size_t(activeSet)].questionPresets;
    saveStateGroup.SetAlpha(0);
}

void QuestionToolManager::GetLocalUserQuestions()
{
    questionToolUI.SetActive(true);
    // The counters start at 0 and -1, so the first opening fetches. Both are then 0 and reopening
    // does nothing until a successful save raises the first to 1.
    if (isQuestionEntriesSavedCounter == lastIsQuestionEntriesSavedCounter)
        return;
    // Recorded before the reply arrives, so that opening the editor again meanwhile does not start
    // a second fetch.
    lastIsQuestionEntriesSavedCounter = isQuestionEntriesSavedCounter;
    StartRoutine(RetrieveAll());
}

Routine QuestionToolManager::RetrieveAll()
{
    const Ref<APIManager> api = playerManager ? playerManager->Object().Get<APIManager>() : nullptr;
    if (!api)
        co_return;
    const Future<std::optional<Json>> fetched;
    api->StartRoutine(api->RetrieveAllQuestionSets([fetched](std::optional<Json> reply) { fetched.Resolve(reply); }));
    const std::optional<Json> reply = co_await fetched;
    if (!reply) {
        // The rows stay as they are, and the next opening tries again.
        lastIsQuestionEntriesSavedCounter = -1;
        ShowSaveMessage(false, Localized("Soru setleri yüklenemedi; bağlantınızı kontrol edip yeniden açın.",
                                         "The question sets could not be loaded; check the connection and open the "
                                         "quiz tool again."));
        co_return;
    }
    isInitialLoadQuestions = false;
    if (reply->is_object()) {
        for (const auto& [key, set] : reply->items()) {
            const std::optional<int> number = SetNumber(key, presets.size());
            if (!number) {
                Log::Warning("The question sets name a set that this editor does not have: "
                             + QString::fromStdString(key));
                break;
            }
            presets[size_t(*number)].questionPresets = SetFromJson(set);
        }
    }
    isUpdatedManual = false;
    // The rows are rebuilt from the first set, whichever set was active before; edits that were
    // not saved are replaced.
    ShowSet(0);
}

void QuestionToolManager::ClearRows()
{
    for (const Ref<QuestionItem>& row : questions)
        if (row)
            row->Object().Destroy();
    questions.clear();
}

QuestionItem* QuestionToolManager::AddRow()
{
    const GameObject object = Instantiate(rowTemplate, contentParent);
    const Ref<QuestionItem> row = object ? object.Get<QuestionItem>() : nullptr;
    if (!row)
        return nullptr;
    row->qTool = this;
    // The number is taken before the row is added, so the first row gets 0.
    row->SetNumber(int(questions.size()));
    questions.push_back(row);
    return row.get();
}

void QuestionToolManager::Renumber()
{
    // Rows that no longer exist are dropped first, so the remaining numbers have no gaps and the
    // loop can use each row directly.
    std::erase_if(questions, [](const Ref<QuestionItem>& row) { return !row; });
    for (size_t i = 0; i < questions.size(); ++i)
        questions[i]->SetNumber(int(i));
}

void QuestionToolManager::ShowSet(int set)
{
    if (set < 0 || size_t(set) >= presets.size())
        return;
    // Set before the toggles change, so that a toggle reporting its change to ChangeSet finds the
    // set already active and does not call ShowSet again.
    activeSet = set;
    for (size_t i = 0; i < setToggles.size(); ++i)
        setToggles[i].SetOn(int(i) == set);
    ClearRows();
    questionItems = presets[size_t(set)].questionPresets;
    for (const Question& question : questionItems)
        if (QuestionItem* row = AddRow())
            row->SetQuestions(question);
}

void QuestionToolManager::AddQuestion()
{
    AddRow();
}

void QuestionToolManager::RemoveQuestion(QuestionItem* row)
{
    // The row leaves the list before it is destroyed, and the rest close up: after removing row 1
    // of 0, 1 and 2, the old row 2 becomes 1. The row must not be null.
    std::erase_if(questions, [row](const Ref<QuestionItem>& each) { return each.get() == row; });
    row->Object().Destroy();
    Renumber();
}

void QuestionToolManager::ChangeSet(int i, bool on)
{
    if (on && i != activeSet)
        ShowSet(i);
}

void QuestionToolManager::SaveQuestionsButtonTrigger()
{
    isUpdatedManual = true;
    SaveQuestions();
}

void QuestionToolManager::SaveQuestions()
{
    // Without a request from the user, a call passes only before the first load, and Upload then
    // still sends nothing.
    if (!isUpdatedManual && !isInitialLoadQuestions)
        return;
    isInitialLoadQuestions = false;
    saveState = true;
    questionItems.clear();
    for (const Ref<QuestionItem>& row : questions) {
        if (!row)
            continue;
        // Every row is checked, so that each invalid one shows its warning.
        if (!row->SaveQuestions()) {
            saveState = false;
            continue;
        }
        questionItems.push_back(row->question);
    }
    if (!saveState) {
        // One invalid row rejects the whole save: the preset keeps its earlier questions and
        // nothing is uploaded.
        questionItems.clear();
        ShowSaveMessage(false, Localized("Her soruya bir metin ve en az iki cevap yazın.",
                                         "Give every question a text and at least two answers."));
        return;
    }
    const Json data = {{"activeSet", QString::number(activeSet)}, {"questions", SetToJson(questionItems)}};
    // The preset takes the checked questions before the upload ends, so switching sets and back
    // shows them even if the upload fails.
    presets[size_t(activeSet)].questionPresets = questionItems;
    StartRoutine(Upload(Serialise(data)));
}

Routine QuestionToolManager::Upload(QString data)
{
    const Ref<APIManager> api = playerManager ? playerManager->Object().Get<APIManager>() : nullptr;
    if (!isUpdatedManual || !api)
        co_return;
    // Locked while the upload runs, so that a second press cannot start another one; it is
    // released on success and on failure.
    if (saveButton)
        saveButton.SetInteractable(false);
    const Future<bool> done;
    api->StartRoutine(api->UpdateQuestionSet(data, [done](bool succeeded) { done.Resolve(succeeded); }));
    const bool succeeded = co_await done;
    if (saveButton)
        saveButton.SetInteractable(true);
    if (!succeeded) {
        ShowSaveMessage(false, Localized("Sorular kaydedilemedi; bağlantınızı kontrol edip yeniden kaydedin.",
                                         "The questions could not be saved; check the connection and save again."));
        co_return;
    }
    // Reached only on success. The raised counter makes the next opening fetch the sets again,
    // while after a failure the request flag stays set.
    isUpdatedManual = false;
    ++isQuestionEntriesSavedCounter;
    ShowSaveMessage(true);
}

void QuestionToolManager::ShowSaveMessage(bool succeeded, const QString& why)
{
    save_Success.SetActive(succeeded);
    save_Fail.SetActive(!succeeded);
    if (!succeeded)
        saveFailText.SetText(why);
    saveStateGroup.SetAlpha(1);
    // A new message restarts the clock, so it gets its full time even if an earlier one was
    // already fading.
    timer = 0;
    isSaveStateInfoTextsShowing = true;
}

void QuestionToolManager::OnFrame()
{
    if (!isSaveStateInfoTextsShowing)
        return;
    timer += Time::Delta();
    // The message is fully visible up to 5 seconds, then its alpha is the time left until 6: at
    // 5.25 seconds it is 0.75. From 6 on it is hidden and the frame work stops.
    if (timer >= kMessageSeconds + kFadeSeconds) {
        saveStateGroup.SetAlpha(0);
        isSaveStateInfoTextsShowing = false;
    } else if (timer > kMessageSeconds)
        saveStateGroup.SetAlpha(kMessageSeconds + kFadeSeconds - timer);
}

void QuestionToolManager::SetTestTool()
{
    // An empty set ID is what keeps GetAnswers from sending a result for the preview. The
    // questions come from the preset, so row edits that were not saved do not appear.
    testTool->targetSetID.clear();
    testTool->SetQuestions(presets[size_t(activeSet)].questionPresets);
    testTool->SetAnswersPanelVisibility(false);
    testTool->btnTurnIn.SetActive(true);
    questionTestToolUI.SetActive(true);
    questionToolUI.SetActive(false);
}

void QuestionToolManager::StartQuizButtonEvent()
{
    // Only the set number and the presenter's id are passed on, not the questions, so participants
    // get the set as the portal holds it.
    playerManager->StrQForAll(activeSet, PlayerInfoClass::id);
}

void QuestionToolManager::OpenQuiz(int SetID, const QString& userID)
{
    StartRoutine(FetchAndStart(SetID, userID));
}

Routine QuestionToolManager::FetchAndStart(int setID, QString userID)
{
    const Ref<APIManager> api = playerManager ? playerManager->Object().Get<APIManager>() : nullptr;
    if (!api)
        co_return;
    const Future<std::optional<Json>> fetched;
    api->StartRoutine(
        api->RetrieveQuestionSetOfUser(userID, setID, [fetched](std::optional<Json> set) { fetched.Resolve(set); }));
    const std::optional<Json> set = co_await fetched;
    // A failed fetch or an empty set leaves the current interface as it is.
    if (!set || !set->is_object() || set->empty())
        co_return;
    // Set 0 is reported as "1". The ID is never empty here, which marks the quiz as one whose
    // result is sent.
    testTool->OpenTest(SetFromJson(*set), QString::number(setID + 1));
    questionTestToolUI.SetActive(true);
    questionToolUI.SetActive(false);
}

void QuestionToolManager::CloseTool()
{
    questionToolUI.SetActive(false);
}

void QuestionToolManager::OpenResults()
{
    questionToolResultSync->OpenList();
}
