/*
 * Fills the field from the stored note, then stores each later change as it happens.
 */
#include "client/world/notes/NotePanelController.h"

#include "engine/device/Preferences.h"

void NotePanelController::OnStart()
{
    inputNote.SetText(Preferences::GetString(kPlayerNote));
    inputNote.OnChange(this, [](const QString& text) { Preferences::SetString(kPlayerNote, text); });
}
