/*
 * Loads the stored control settings first and then restores the music level.
 */
#include "client/startup/settings/SettingsAtStart.h"

#include "client/startup/settings/Constants.h"
#include "client/startup/settings/SettingPanel_Graphic.h"

void RestoreStoredSettings()
{
    Constants::LoadSettings();
    SetMusicVolume::RestoreLevel();
}
