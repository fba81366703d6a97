/*
 * Copies the board's drawing into a model's texture: a change on the surface only marks the
 * picture stale, and OnFrame redraws it once the interval has passed.
 */
#include "client/content/whiteboard/BoardPicture.h"

#include "client/content/whiteboard/BoardSurface.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"

void BoardPicture::OnStart()
{
    if (surface)
        connect(surface, &BoardSurface::drawingChanged, this, [this] { stale = true; });
}

void BoardPicture::OnFrame()
{
    if (stale && surface && Time::Reached(refreshedAt + refreshSeconds))
        Refresh();
}

void BoardPicture::Refresh()
{
    // Cleared before the size check, so unusable sizes are not tried again until the drawing next
    // changes.
    stale = false;
    refreshedAt = Time::Now();
    if (pixelWidth <= 0 || pixelHeight <= 0 || viewSize <= 0)
        return;
    Mesh(Object()).SetTexture("_MainTex", surface->Render(QSize(pixelWidth, pixelHeight), viewCenter, viewSize));
    ++refreshes;
}
