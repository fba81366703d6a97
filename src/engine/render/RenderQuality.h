#pragma once

/// How much the renderer spends on a frame. A level is chosen by the player's graphics mode; the window's view, the
/// scene's key light and every level-of-detail group follow the profile of the level in force. Until a level is
/// chosen, scenes are drawn as they are authored.
namespace RenderQuality {

enum Level {
    /// Nothing chosen: the scene's own settings.
    Authored = 0,
    UltraPerformance = 1,
    Performance = 2,
    Quality = 3,
};

struct Profile {
    /// The share of the window's pixels that the 3D view renders; the picture is scaled up to fill the window.
    float renderScale = 1;
    /// Multisampling: 0 none, else 2 or 4 samples.
    int antialiasing = 0;
    /// Whether the scene's key light casts shadows.
    bool shadows = false;
    /// Multiplies every level-of-detail threshold: above 1 coarser levels take over nearer.
    float lodBias = 1;
};

/// The profile of a level; a number outside the known ones is quality.
Profile ProfileOf(int level);
int CurrentLevel();
Profile Current();
/// Applies a level at once to the view and the lights of the scene shown, and to the scenes shown after it.
void SetLevel(int level);

} // namespace RenderQuality
