/*
 * Keeps the chosen world's name in one device preference, where an empty string means no choice.
 */
#include "client/startup/worlds/WorldChoice.h"

#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"

QString WorldChoice::Stored()
{
    return Preferences::GetString(kPreference);
}

QString WorldChoice::StoredOr(const QString& fallback)
{
    const QString stored = Stored();
    return stored.isEmpty() ? fallback : stored;
}

void WorldChoice::ChooseAndRestart(const QString& world)
{
    // Saved first, so that the start scene finds the new name.
    Preferences::SetString(kPreference, world);
    Scenes::LoadStart();
}
