/*
 * Holds the current language in one shared object, used by C++ through `Localized` and by QML
 * through the singleton. Setting the language changes only memory; `Store` writes the preference
 * that the next process starts from.
 */
#include "client/startup/language/LanguageSelectorObject.h"

#include "engine/core/Log.h"
#include "engine/device/Preferences.h"

#include <QQmlEngine>

namespace {

constexpr auto kPreference = "language";

} // namespace

LanguageSelectorObject& LanguageSelectorObject::Shared()
{
    // Built on the first call, which also reads the stored preference.
    static LanguageSelectorObject shared;
    return shared;
}

LanguageSelectorObject* LanguageSelectorObject::create(QQmlEngine*, QJSEngine*)
{
    // The object is a static, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(&Shared(), QQmlEngine::CppOwnership);
    return &Shared();
}

AppLanguageTypes LanguageSelectorObject::Stored()
{
    return Preferences::GetString(kPreference) == "tr" ? AppLanguageTypes::TR : AppLanguageTypes::EN;
}

void LanguageSelectorObject::Store(AppLanguageTypes language)
{
    Preferences::SetString(kPreference, language == AppLanguageTypes::TR ? "tr" : "en");
}

void LanguageSelectorObject::SetAppLanguageType(AppLanguageTypes language)
{
    // The new value is in place before the signal goes out, and setting the same language again
    // emits nothing.
    if (std::exchange(m_appLangugage, language) != language)
        emit OnLanguageChangedEvent(language);
}

QString LanguageSelectorObject::text(int key) const
{
    if (key < 0)
        return {};
    QString found;
    // `GetText` throws for an unknown key, which leaves `found` empty.
    Guarded(this, [&] { found = Localized(static_cast<TextFieldTypes>(key)); });
    return found;
}

QString LanguageSelectorObject::pick(const QString& turkish, const QString& english) const
{
    return m_appLangugage == AppLanguageTypes::TR ? turkish : english;
}

const QString& Localized(TextFieldTypes key)
{
    return LanguageDB::GetText(key, LanguageSelectorObject::Shared().AppLanguageType());
}

QString Localized(const QString& turkish, const QString& english)
{
    return LanguageSelectorObject::Shared().pick(turkish, english);
}
