/*
 * Sets the toggle to the stored language at start, then turns each later choice into a stored
 * preference and a reload of the scene.
 */
#include "client/startup/language/LanguageChanger.h"

#include "client/startup/language/LanguageSelectorObject.h"
#include "engine/scene/Scenes.h"

void LanguageChanger::OnStart()
{
    // The toggle notifies as it is set, and that must not count as a choice.
    const AppLanguageTypes stored = LanguageSelectorObject::Stored();
    // `firstInit` is still false here, so the notification ends at the check in `ChangeTo`.
    ToggleOf(stored).SetOn(true);
    firstInit = true;
    LanguageSelectorObject::Shared().SetAppLanguageType(stored);
}

void LanguageChanger::ChangeToTurkish()
{
    ChangeTo(AppLanguageTypes::TR);
}

void LanguageChanger::ChangeToEnglish()
{
    ChangeTo(AppLanguageTypes::EN);
}

Toggle LanguageChanger::ToggleOf(AppLanguageTypes language) const
{
    return language == AppLanguageTypes::TR ? trToggle : enToggle;
}

void LanguageChanger::ChangeTo(AppLanguageTypes language)
{
    if (!firstInit || !ToggleOf(language).IsOn())
        return;
    LanguageSelectorObject::Shared().SetAppLanguageType(language);
    // Must precede the reload, because `OnStart` reads the stored value back and would otherwise
    // restore the old language.
    LanguageSelectorObject::Store(language);
    Scenes::LoadStart();
}
