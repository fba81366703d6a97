/*
 * Carries quiz starts and results between clients as room calls on the sending player's hub.
 * StrQForAll and SendQtoolAnswerToHost send for the local player only; SyncQuiz and SendAnswer
 * receive, drop a call whose sender does not own the hub, and pass the rest to the local player's
 * question tool, which JoinQuiz must have set up.
 */
#include "client/stage/quiz/QuestionToolManager.h"
#include "client/stage/quiz/QuestionToolResultSync.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "net/rooms/NetworkView.h"

// The hub's part of the quiz.

namespace {

/// Whether the call that runs now was sent by the owner of `view`, as the room service stamped it.
bool FromOwnerOf(const NetworkView* view)
{
    const RoomPlayer sender = NetworkView::Sender();
    return sender && view && view->OwnerActor() == sender.actor;
}

} // namespace

// Removes the tool from other participants' hubs and in scenes without quizzes, so a null
// questionToolManager means there is no quiz here.
void PlayerManager::JoinQuiz()
{
    questionToolManager = Object().GetInChildren<QuestionToolManager>(Inactive::Include);
    if (!questionToolManager)
        return;
    if (!IsLocal() || !sceneSettings || !sceneSettings->isQuestionToolEnabled) {
        questionToolManager->Remove();
        questionToolManager = nullptr;
    }
}

void PlayerManager::StrQForAll(int QsetID, const QString& userID)
{
    if (IsLocal())
        photonView->Rpc("SyncQuiz", Wire::Receivers::All, {qint32(QsetID), userID});
}

void PlayerManager::SendQtoolAnswerToHost(const QString& setID, const QString& userName, int correctAnswer,
                                          int wrongAnswer, int percent)
{
    // The values must stay in the order of SendAnswer's parameters; only the room's master
    // receives them.
    if (IsLocal())
        photonView->Rpc("SendAnswer", Wire::Receivers::Master,
                        {setID, userName, qint32(correctAnswer), qint32(wrongAnswer), qint32(percent)});
}

void PlayerManager::SyncQuiz(int setID, QString userID)
{
    if (!FromOwnerOf(photonView.get())) {
        Log::Warning("Dropped a quiz start that its player did not send");
        return;
    }
    // This object is the sender's hub, whose tool JoinQuiz has removed on other clients, so the
    // quiz opens on the local player's.
    PlayerManager* local = Local();
    if (local && local->questionToolManager)
        local->questionToolManager->OpenQuiz(setID, userID);
}

void PlayerManager::SendAnswer(QString setID, QString userName, int correctAnswer, int wrongAnswer, int percent)
{
    if (!FromOwnerOf(photonView.get())) {
        Log::Warning("Dropped a quiz result that its player did not send");
        return;
    }
    PlayerManager* local = Local();
    if (local && local->questionToolManager)
        local->questionToolManager->questionToolResultSync->AddResultToList(setID, userName, correctAnswer, wrongAnswer,
                                                                            percent);
}
