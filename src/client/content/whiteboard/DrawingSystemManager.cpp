/*
 * Swaps the player's interface for the board's and back through one shared step, ShowParts. Close3
 * follows its own rule: while the board shows, the frame step displays it according to whether it
 * has children, and closing brings it back regardless.
 */
#include "client/content/whiteboard/DrawingSystemManager.h"

#include "client/content/whiteboard/GameManager.h"
#include "client/world/scene/SceneSettings.h"

void DrawingSystemManager::OnStart()
{
    StartRoutine(WarmUp());
}

Routine DrawingSystemManager::WarmUp()
{
    uiCanvas.SetActive(true);
    co_await Seconds(kWarmUpSeconds);
    // Someone may have opened the board during the wait, and it must then stay up.
    if (!shown)
        uiCanvas.SetActive(false);
}

void DrawingSystemManager::OnFrame()
{
    if (shown && Close3)
        Close3.SetActive(!Close3.Children().empty());
}

void DrawingSystemManager::ShowParts(bool board)
{
    shown = board;
    uiCanvas.SetActive(board);
    if (drawCanvas)
        drawCanvas.SetActive(board);
    if (cameras)
        cameras.SetActive(board);
    for (const GameObject& part : {Close1, Close2})
        if (part)
            part.SetActive(!board);
    if (!board && Close3)
        Close3.SetActive(true);
    clickDraw = board;
}

void DrawingSystemManager::showDrawingElements()
{
    ShowParts(true);
}

void DrawingSystemManager::hideDrawingElements()
{
    ShowParts(false);
}

void DrawingSystemManager::BackToTheGame()
{
    // Clearing the flag lets DrawManager notice the closing and do its own part.
    if (gameManager->sceneSettings)
        gameManager->sceneSettings->isDrawingSystemActive = false;
    hideDrawingElements();
}
