#pragma once

#include "client/startup/language/LanguageDB.h"

#include <QObject>

class QJSEngine;

/// The current language, for the whole process; `Language` in QML. Texts are chosen as their widget is built:
/// nothing is re-dressed on a change, because a change reloads the start scene.
class LanguageSelectorObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Language)
    QML_SINGLETON

public:
    static LanguageSelectorObject& Shared();
    static LanguageSelectorObject* create(QQmlEngine*, QJSEngine*);

    /// The language that the user chose last; English unless that was Turkish.
    static AppLanguageTypes Stored();
    static void Store(AppLanguageTypes language);

    AppLanguageTypes AppLanguageType() const { return m_appLangugage; }
    void SetAppLanguageType(AppLanguageTypes language);

    /// The text of a member of `TextFieldTypes`. A negative key, which is how a widget says it has none, gives the
    /// empty text; any other key that the table lacks is a failed step.
    Q_INVOKABLE QString text(int key) const;
    Q_INVOKABLE QString pick(const QString& turkish, const QString& english) const;

signals:
    void OnLanguageChangedEvent(AppLanguageTypes language);

private:
    LanguageSelectorObject() = default;

    AppLanguageTypes m_appLangugage = Stored();
};

/// A text of the table in the current language.
const QString& Localized(TextFieldTypes key);

/// The one of the two texts that is in the current language.
QString Localized(const QString& turkish, const QString& english);
