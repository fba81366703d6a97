#pragma once

#include <span>

/// The lists that `NameGenerator` picks from. No list repeats an entry; the syllable tables repeat entries on
/// purpose, to weight the draw.
namespace NameTables {

extern const std::span<const char* const> femaleA;
extern const std::span<const char* const> femaleB;
extern const std::span<const char* const> maleA;
extern const std::span<const char* const> maleB;
extern const std::span<const char* const> surnames;
extern const std::span<const char* const> fantasyFemale;
extern const std::span<const char* const> fantasyMale;
extern const std::span<const char* const> fantasyPrefixes;
extern const std::span<const char* const> fantasySuffixes;

extern const std::span<const char* const> onsets;
extern const std::span<const char* const> firstVowels;
extern const std::span<const char* const> middles;
extern const std::span<const char* const> secondVowels;
extern const std::span<const char* const> codas;

} // namespace NameTables
