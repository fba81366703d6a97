/*
 * Puts a wait of kRiseSeconds between the request and the opening of the board. SetDraw stops a
 * rise that is still pending before it starts another, so quick presses leave at most one waiting.
 */
#include "client/content/whiteboard/DrawTabletImage.h"

#include "client/content/whiteboard/DrawManager.h"

void DrawTabletImage::SetDraw(bool draw)
{
    drawing = draw;
    if (!draw)
        boardShown = false;
    rising.Stop();
    if (draw)
        rising = StartRoutine(Rise());
}

Routine DrawTabletImage::Rise()
{
    co_await Seconds(kRiseSeconds);
    if (drawing)
        EnableDrawTabletUI();
}

void DrawTabletImage::EnableDrawTabletUI()
{
    boardShown = true;
    if (drawManager)
        drawManager->EnableDrawTableUI();
}

void DrawTabletImage::DisableDrawTabletUI()
{
    if (drawManager)
        drawManager->DisableDrawTabletUI();
}
