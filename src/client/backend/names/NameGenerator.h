#pragma once

#include <QString>

/// Made-up names for automated test clients: a real given name with a real surname, an invented one with an
/// invented surname, or a word built from syllables. Every pick draws from the program's one random source.
class NameGenerator {
public:
    NameGenerator() = delete;

    /// `type` 1 to 4 are real names (two female lists, then two male ones), 5 and 6 invented ones (feminine, then
    /// masculine in sound), 7 a syllable word whatever `lastName` says. Below 1 gives "No Name", above 7
    /// "Base will be updated".
    static QString GiveAName(int type, bool lastName);
    /// `u` with its first character in upper case; empty for an empty or null text.
    static QString Uppercase(const QString& u);
};
