#include "client/backend/names/NameGenerator.h"
#include "client/backend/names/NameTables.h"

#include <gmock/gmock.h>

#include <set>

TEST(NameGenerator, ListsKeepTheirSizesAndRepeatNothing)
{
    const std::pair<std::span<const char* const>, size_t> lists[] = {
        {NameTables::femaleA, 321},     {NameTables::femaleB, 386},        {NameTables::maleA, 280},
        {NameTables::maleB, 320},       {NameTables::surnames, 828},       {NameTables::fantasyFemale, 534},
        {NameTables::fantasyMale, 561}, {NameTables::fantasyPrefixes, 98}, {NameTables::fantasySuffixes, 100},
    };
    for (const auto& [list, size] : lists) {
        SCOPED_TRACE(list[0]);
        EXPECT_EQ(list.size(), size);
        EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
        for (const char* entry : list)
            EXPECT_EQ(QString(entry).simplified(), entry);
    }
    EXPECT_EQ(NameTables::middles.size(), 82u);
    EXPECT_EQ(QString(NameTables::secondVowels[0]), "a");
}

TEST(NameGenerator, GivesEachKindOfName)
{
    for (const bool last : {false, true}) {
        EXPECT_EQ(NameGenerator::GiveAName(0, last), "No Name");
        EXPECT_EQ(NameGenerator::GiveAName(-3, last), "No Name");
        EXPECT_EQ(NameGenerator::GiveAName(8, last), "Base will be updated");
    }
    const std::set<std::string> surnames(NameTables::surnames.begin(), NameTables::surnames.end());
    for (int i = 0; i < 200; ++i) {
        for (int type = 1; type <= 4; ++type)
            EXPECT_TRUE(surnames.contains(NameGenerator::GiveAName(type, true).toStdString()));
        for (int type = 5; type <= 6; ++type)
            EXPECT_THAT(NameGenerator::GiveAName(type, true).toStdString(), testing::MatchesRegex("[A-Z][a-z]+"));
    }
}

namespace {

/// Whether `word` is an onset, a first vowel, a middle, a second vowel and a coda of the tables, with a middle that
/// is neither the onset nor the coda, and a second vowel that is the first of its table after an empty middle and
/// not empty after any other.
bool SplitsWithoutRepeats(std::string_view word)
{
    using namespace NameTables;
    for (std::string_view onset : onsets) {
        if (!word.starts_with(onset))
            continue;
        for (std::string_view first : firstVowels) {
            const std::string_view afterFirst = word.substr(onset.size());
            if (!afterFirst.starts_with(first))
                continue;
            for (std::string_view middle : middles) {
                const std::string_view afterMiddle = afterFirst.substr(first.size());
                if (middle == onset || !afterMiddle.starts_with(middle))
                    continue;
                for (std::string_view second : secondVowels) {
                    const std::string_view tail = afterMiddle.substr(middle.size());
                    if ((middle.empty() ? second != secondVowels[0] : second.empty()) || !tail.starts_with(second))
                        continue;
                    const std::string_view coda = tail.substr(second.size());
                    if (coda != middle && std::ranges::find(codas, coda) != codas.end())
                        return true;
                }
            }
        }
    }
    return false;
}

} // namespace

TEST(NameGenerator, SyllableWordsNeverRepeatTheirNeighbours)
{
    for (int i = 0; i < 2000; ++i) {
        const std::string word = NameGenerator::GiveAName(7, i % 2).toStdString();
        ASSERT_TRUE(SplitsWithoutRepeats(word)) << word;
    }
    EXPECT_EQ(NameGenerator::Uppercase("beros"), "Beros");
    EXPECT_EQ(NameGenerator::Uppercase(""), "");
    EXPECT_EQ(NameGenerator::Uppercase(QString()), "");
}
