/*
 * Checks the static functions of ModerationRules against small tables, without a scene or a
 * network. The rules decide which row controls and panel a role gets, turn typed text into a group
 * number, map a dropdown option to a room id and match names for the search. Input with no valid
 * answer comes back as an empty optional, never as a default value.
 */
#include "client/stage/moderation/ModerationRules.h"

#include <gtest/gtest.h>

namespace {

using enum PlayerPrivileges::PRIVILEGES;

TEST(ModerationRules, EachStaffRoleSeesExactlyItsRowControls)
{
    const struct {
        PlayerPrivileges::PRIVILEGES role;
        RowControls controls;
    } cases[] = {
        {Admin, {true, true, true, true, true, true}},
        {Moderator, {true, true, true, false, false, false}},
        {Speaker, {true, true, false, false, false, false}},
        {Security, {false, false, false, true, true, true}},
        {Presenter, {}},
        {User, {}},
        {Translator1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.role));
        EXPECT_EQ(ModerationRules::RowControlsFor(c.role), c.controls);
        // Seeing the panel is tied to having at least one control, so a role with an empty row
        // must not get the panel either.
        EXPECT_EQ(ModerationRules::SeesPanel(c.role), c.controls != RowControls{});
    }
}

TEST(ModerationRules, OnlyAWholeNumberOfAByteNamesAGroup)
{
    // Blanks around the number are dropped. 255 is the last quint8; 256 has to give no group,
    // because a plain cast would wrap it to group 0.
    const struct {
        const char* typed;
        std::optional<quint8> group;
    } cases[] = {
        {"4", 4}, {" 12 ", 12}, {"0", 0}, {"255", 255}, {"256", {}}, {"-1", {}}, {"", {}}, {"4a", {}}, {"2.5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ModerationRules::GroupNumber(c.typed), c.group);
    }
}

TEST(ModerationRules, ARoomOptionSendsThatRoomsIdAndTheTitleSendsNothing)
{
    const QStringList rooms = {"foyer01", "0eoj0u2k", "expo01"};
    // Option 0 is the title, so option n stands for rooms[n - 1]: option 2 gives the second id,
    // and with three rooms option 4 is past the end.
    EXPECT_EQ(ModerationRules::RoomOfOption(rooms, 0), std::nullopt);
    EXPECT_EQ(ModerationRules::RoomOfOption(rooms, 1), QString("foyer01"));
    EXPECT_EQ(ModerationRules::RoomOfOption(rooms, 2), QString("0eoj0u2k"));
    EXPECT_EQ(ModerationRules::RoomOfOption(rooms, 4), std::nullopt);
    EXPECT_EQ(ModerationRules::RoomOfOption(rooms, -1), std::nullopt);
}

TEST(ModerationRules, TheSearchMatchesAnywhereIgnoringCase)
{
    EXPECT_TRUE(ModerationRules::NameMatches("Ada Yılmaz", "ada"));
    EXPECT_TRUE(ModerationRules::NameMatches("Mert Kaya", "t ka"));
    EXPECT_TRUE(ModerationRules::NameMatches("Mert Kaya", ""));
    EXPECT_FALSE(ModerationRules::NameMatches("Mert Kaya", "ada"));
}

} // namespace
