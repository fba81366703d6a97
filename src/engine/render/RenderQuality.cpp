/*
 * Keeps one level for the whole program and works out its profile on demand, so a level set before
 * there is a viewport still counts for whoever asks later.
 */
#include "engine/render/RenderQuality.h"

#include "engine/render/Viewport.h"

namespace {

int level = RenderQuality::Authored;

} // namespace

RenderQuality::Profile RenderQuality::ProfileOf(int chosen)
{
    switch (chosen) {
    case Authored: return {};
    case UltraPerformance: return {.renderScale = 0.5f, .antialiasing = 0, .shadows = false, .lodBias = 2.5f};
    case Performance: return {.renderScale = 0.75f, .antialiasing = 0, .shadows = false, .lodBias = 1.5f};
    default: return {.renderScale = 1, .antialiasing = 2, .shadows = true, .lodBias = 1};
    }
}

int RenderQuality::CurrentLevel()
{
    return level;
}

RenderQuality::Profile RenderQuality::Current()
{
    return ProfileOf(level);
}

void RenderQuality::SetLevel(int chosen)
{
    level = chosen;
    // Without a viewport there is nothing to update; the stored level is enough.
    if (Viewport::Exists())
        Viewport::Current().ApplyQuality();
}
