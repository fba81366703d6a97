#include "client/content/whiteboard/DrawingSystemManager.h"

#include "client/content/whiteboard/GameManager.h"
#include "client/world/scene/SceneSettings.h"

void DrawingSystemManager::OnStart()
{
    StartRoutine(WarmUp());
}

Routine DrawingSystemManager::WarmUp()
{
    UICanvas.SetActive(true);
    co_await Seconds(kWarmUpSeconds);
    if (!shown)
        UICanvas.SetActive(false);
}

void DrawingSystemManager::OnFrame()
{
    if (shown && Close3)
        Close3.SetActive(!Close3.Children().empty());
}

void DrawingSystemManager::ShowParts(bool board)
{
    shown = board;
    UICanvas.SetActive(board);
    if (DrawCanvas)
        DrawCanvas.SetActive(board);
    if (Cameras)
        Cameras.SetActive(board);
    for (const GameObject& part : {Close1, Close2})
        if (part)
            part.SetActive(!board);
    if (!board && Close3)
        Close3.SetActive(true);
    ClickDraw = board;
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
    if (gameManager->sceneSettings)
        gameManager->sceneSettings->isDrawingSystemActive = false;
    hideDrawingElements();
}
