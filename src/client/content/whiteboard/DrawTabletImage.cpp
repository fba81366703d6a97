#include "client/content/whiteboard/DrawTabletImage.h"

#include "client/content/whiteboard/DrawManager.h"

void DrawTabletImage::SetDraw(bool draw)
{
    Draw = draw;
    rising.Stop();
    if (draw)
        rising = StartRoutine(Rise());
}

Routine DrawTabletImage::Rise()
{
    co_await Seconds(kRiseSeconds);
    if (Draw)
        EnableDrawTabletUI();
}

void DrawTabletImage::EnableDrawTabletUI()
{
    if (drawManager)
        drawManager->EnableDrawTableUI();
}

void DrawTabletImage::DisableDrawTabletUI()
{
    if (drawManager)
        drawManager->DisableDrawTabletUI();
}
