#include "client/backend/names/NameTables.h"

namespace {

const char* const k_femaleA[] = {
    "Alicia", "Amanda", "Gwendolyn", "Agnes", "Yvonne",
};

const char* const k_femaleB[] = {
    "Aaliyah", "Abby", "Nevaeh", "Zoey", "Yvonne",
};

const char* const k_maleA[] = {
    "Aaron", "Adam", "Alfred", "Wendell", "Willis",
};

const char* const k_maleB[] = {
    "Aaron", "Abraham", "Aidan", "Zachary", "Willie",
};

const char* const k_surnames[] = {
    "Abbott", "Adams", "McBride", "O'Brien", "Young",
};

const char* const k_fantasyFemale[] = {
    "Aerilaya", "Aelrie", "Aelua", "Zilyana", "Zeno",
};

const char* const k_fantasyMale[] = {
    "Adorellan", "Abarat", "Adamar", "Zhoron", "Wynather",
};

const char* const k_fantasyPrefixes[] = {
    "Ad", "Al", "Ae", "Ara", "Zyl",
};

const char* const k_fantasySuffixes[] = {
    "beros", "bella", "balar", "sandoral", "zumin",
};

} // namespace

namespace NameTables {

const std::span<const char* const> femaleA = k_femaleA;
const std::span<const char* const> femaleB = k_femaleB;
const std::span<const char* const> maleA = k_maleA;
const std::span<const char* const> maleB = k_maleB;
const std::span<const char* const> surnames = k_surnames;
const std::span<const char* const> fantasyFemale = k_fantasyFemale;
const std::span<const char* const> fantasyMale = k_fantasyMale;
const std::span<const char* const> fantasyPrefixes = k_fantasyPrefixes;
const std::span<const char* const> fantasySuffixes = k_fantasySuffixes;

} // namespace NameTables
