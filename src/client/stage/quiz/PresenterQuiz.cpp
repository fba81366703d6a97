/*
 * Forwards opening and closing of the quiz from the stage controls to the player's question tool;
 * without a player or a tool, both calls do nothing.
 */
#include "client/stage/presenter/PresentationManager.h"
#include "client/stage/quiz/QuestionToolManager.h"
#include "client/world/player/PlayerManager.h"

// The presenter controller's part of the quiz.

void PresentationManager::OpenQuizTool()
{
    if (playerManager && playerManager->questionToolManager)
        playerManager->questionToolManager->GetLocalUserQuestions();
}

void PresentationManager::CloseQuizTool()
{
    if (playerManager && playerManager->questionToolManager)
        playerManager->questionToolManager->CloseTool();
}
