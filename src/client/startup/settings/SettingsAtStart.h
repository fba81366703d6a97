#pragma once

/// Brings back what the settings menu stored: the control settings and key bindings and the music volume. The
/// window's own size, mode and display come back through `Screen::RestoreResolution` once it is shown.
void RestoreStoredSettings();
