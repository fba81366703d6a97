#pragma once

#include "client/startup/language/TextFieldTypes.h"

#include <unordered_map>

enum class AppLanguageTypes { TR, EN };

/// The compiled-in interface texts, in Turkish and English.
struct LanguageDB {
    LanguageDB() = delete;

    using Table = std::unordered_map<TextFieldTypes, std::unordered_map<AppLanguageTypes, QString>>;
    static const Table& TextTable();

    /// Throws `std::out_of_range` for a key or a language that does not exist.
    static const QString& GetText(TextFieldTypes textFlag, AppLanguageTypes languageType);
};
