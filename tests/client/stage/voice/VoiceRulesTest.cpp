/*
 * Checks the plain rules behind voice chat with values alone, without a scene or a service: how
 * channel names are built, which channel and role a join takes, how loud another player is heard,
 * when a player counts as talking, and which interest group a newcomer gets. Most tests walk a
 * table or a row of calls and compare one function's result each time. Where a table is used,
 * SCOPED_TRACE or the streamed value tells which row failed. The tests keep nothing between them,
 * so their order does not matter.
 */
#include "client/stage/voice/VoiceRules.h"
#include "client/world/player/InterestGroups.h"
#include "engine/animation/Curve.h"

#include <gtest/gtest.h>

using namespace VoiceRules;

TEST(VoiceChannels, NamesJoinTheirPartsWithoutSeparators)
{
    EXPECT_EQ(GeneralChannel("Hall", "12"), "HallID12");
    EXPECT_EQ(PresenterChannel("Hall", "12"), "HallID12Announcer");
    EXPECT_EQ(GroupChannel("Hall", "12", 3), "HallID12G3");
    EXPECT_EQ(GroupChannel("Hall", "12", 250), "HallID12G250");
    // Group 0 gets its number like any other group, so its channel differs from the general one,
    // "HallID12".
    EXPECT_EQ(GroupChannel("Hall", "12", 0), "HallID12G0");
    EXPECT_EQ(SpeakingAreaChannel("Hall", "12", 1, "Corner"), "HallID12G1SACorner");
}

TEST(VoiceChannels, DefaultJoinTakesTheFirstMatchingCase)
{
    // Of these kinds, 27 has a single channel for everybody. Workshop mode lifts that, so
    // domeWorkshop is split into presenter and group channels like the other scenes.
    const SceneVoice plain{.kind = 3};
    const SceneVoice dome{.kind = 27};
    const SceneVoice domeWorkshop{.kind = 27, .workshopMode = true};
    const SceneVoice audience{.kind = 4, .audienceMode = true, .speakingAreas = true};
    const SceneVoice silent{.kind = 2, .allSilentMode = true};
    const struct {
        const char* what;
        SceneVoice scene;
        bool host;
        bool audienceJoin;
        Join join;
    } cases[] = {
        {"single channel, even as host", dome, true, false, {Channel::General, Role::Keep, "PlayerRole: Host"}},
        {"single channel in workshop mode, as host",
         domeWorkshop,
         true,
         false,
         {Channel::Presenter, Role::Broadcaster, "PlayerRole: Host"}},
        {"single channel in workshop mode",
         domeWorkshop,
         false,
         false,
         {Channel::Group, Role::Broadcaster, "PlayerRole: Host"}},
        {"host", plain, true, true, {Channel::Presenter, Role::Broadcaster, "PlayerRole: Host"}},
        {"audience join", audience, false, true, {Channel::Presenter, Role::Audience, "PlayerRole: Audiance"}},
        {"audience scene", audience, false, false, {Channel::Group, Role::Broadcaster, "PlayerRole: Host"}},
        {"all-silent scene", silent, false, false, {Channel::Group, Role::Broadcaster, "PlayerRole: Host"}},
        {"plain scene", plain, false, false, {Channel::Group, Role::Keep, "PlayerRole: Host"}},
    };
    // The rows run in order of precedence: single channel, host, audience join, then the scene's
    // own mode. The "host" row sets audienceJoin too and still expects a broadcaster, which proves
    // that the host is tested first. Role::Keep appears where neither a host, an audience join nor
    // a scene mode decides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DefaultJoin(c.scene, c.host, c.audienceJoin), c.join);
    }
}

TEST(VoiceChannels, VideoJoinsGoToThePresenterChannelExceptInSingleChannelScenes)
{
    EXPECT_EQ(VideoJoin({.kind = 4, .audienceMode = true}), (Join{Channel::Presenter, Role::Broadcaster, {}}));
    EXPECT_EQ(VideoJoin({.kind = 27, .workshopMode = true}), (Join{Channel::Presenter, Role::Broadcaster, {}}));
    EXPECT_EQ(VideoJoin({.kind = 27}), (Join{Channel::General, Role::Keep, "PlayerRole: Host"}));
    // Without audience or workshop mode a video join still goes to the presenter channel, but
    // leaves the role as it is.
    EXPECT_EQ(VideoJoin({.kind = 3}), (Join{Channel::Presenter, Role::Keep, {}}));
}

TEST(VoiceChannels, OnlyScenesWithoutAreaVoiceJoinAtOnce)
{
    EXPECT_TRUE(JoinsAtOnce({.kind = 3}));
    EXPECT_TRUE(JoinsAtOnce({.kind = 4, .audienceMode = true}));
    EXPECT_FALSE(JoinsAtOnce({.kind = 4, .speakingAreas = true}));
    EXPECT_FALSE(JoinsAtOnce({.kind = 2, .allSilentMode = true}));
    // Workshop mode outweighs both switches that hold the join back in the two cases above.
    EXPECT_TRUE(JoinsAtOnce({.kind = 5, .allSilentMode = true, .workshopMode = true, .speakingAreas = true}));
}

TEST(VoiceState, NamesGiveTheirStateAndAnythingElseNull)
{
    EXPECT_EQ(StateFromName("CONNECTED"), AgoraState::CONNECTED);
    EXPECT_EQ(StateFromName("RESPONSE_ERROR"), AgoraState::RESPONSE_ERROR);
    EXPECT_EQ(StateFromName("DISCONNECTED"), AgoraState::DISCONNECTED);
    // The text "NULL" and an unknown text give the same state, so a caller cannot tell them apart.
    // Names match only in their exact case.
    EXPECT_EQ(StateFromName("NULL"), AgoraState::Null);
    EXPECT_EQ(StateFromName("connected"), AgoraState::Null);
    EXPECT_EQ(StateFromName(""), AgoraState::Null);
}

TEST(SpatialVolumes, SilentZonesOverrideDistanceAndMode)
{
    // Zones come first: the same zone other than 0 gives 100 even at a distance volume of 0, and
    // different zones give 0 even at 100. Only with both players in zone 0 does the mode count: 0
    // is full volume, 1 takes the distance volume, rounded and not below 0, and other modes are
    // silent.
    const struct {
        int localZone, otherZone, mode;
        double byDistance;
        int volume;
    } cases[] = {
        {2, 2, 1, 0, 100}, {2, 2, 0, 0, 100}, {2, 3, 1, 100, 0},   {2, 0, 0, 100, 0},
        {0, 1, 0, 100, 0}, {0, 0, 0, 0, 100}, {0, 0, 1, 37.4, 37}, {0, 0, 1, -3, 0},
        {0, 0, 1, 2.5, 2}, {0, 0, 1, 3.5, 4}, {0, 0, 2, 100, 0},   {0, 0, -1, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.localZone << "/" << c.otherZone << " mode " << c.mode << " at "
                                        << c.byDistance);
        EXPECT_EQ(SpatialVolume(c.localZone, c.otherZone, c.mode, c.byDistance), c.volume);
    }
}

TEST(SpatialVolumes, RoundingTakesHalvesToTheEvenNumber)
{
    // Ordinary rounding would turn 0.5 into 1 and 2.5 into 3; here they become 0 and 2, while 1.5
    // and 3.5 go up to 2 and 4.
    const std::pair<double, int> cases[] = {{0.5, 0},  {1.5, 2},  {2.5, 2}, {3.5, 4},  {99.5, 100},
                                            {2.49, 2}, {2.51, 3}, {0, 0},   {100, 100}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundHalfToEven(value), rounded) << value;
}

TEST(SpatialVolumes, DistanceUsesTheCurveOnlyBetweenTheBounds)
{
    Curve curve;
    // Keys pair a distance with a volume. The ends are 90 and 10 rather than 100 and 0, so a
    // result shows whether the curve or a bound produced it.
    curve.keys = {{1, 90}, {10, 10}};
    EXPECT_EQ(DistanceVolume(0.99, 1, 10, curve), 100);
    // At the bound itself the curve decides, not the bound.
    EXPECT_EQ(DistanceVolume(1, 1, 10, curve), 90);
    // Halfway from 1 to 10, so halfway from 90 to 10: 90 - 80 * 0.5 = 50.
    EXPECT_EQ(DistanceVolume(5.5, 1, 10, curve), 50);
    EXPECT_EQ(DistanceVolume(10, 1, 10, curve), 10);
    EXPECT_EQ(DistanceVolume(10.01, 1, 10, curve), 0);
}

TEST(Curves, JoinKeysByLinesAndHoldTheEnds)
{
    Curve curve;
    // A curve without keys gives 0 instead of failing.
    EXPECT_EQ(curve.Evaluate(3), 0);
    curve.keys = {{1, 100}, {4, 40}, {10, 0}};
    EXPECT_EQ(curve.Evaluate(-5), 100);
    // 2.5 lies halfway between the keys at 1 and 4, so the value is halfway from 100 to 40.
    EXPECT_EQ(curve.Evaluate(2.5), 70);
    EXPECT_EQ(curve.Evaluate(7), 20);
    EXPECT_EQ(curve.Evaluate(12), 0);
}

TEST(TalkingLevel, OnlyTheLocalEntryDecides)
{
    // The speaker with id 0 is the local one, and 20 is the lowest level that counts as talking. A
    // list without that entry leaves the flag as it was; a missing list (reported is false) clears
    // it.
    const struct {
        const char* what;
        bool before, reported;
        std::vector<Speaker> speakers;
        bool after;
    } cases[] = {
        {"no list", true, false, {}, false},
        {"empty list keeps", true, true, {}, true},
        {"loud enough", false, true, {{0, 20}}, true},
        {"too quiet", true, true, {{0, 19}}, false},
        {"only others", false, true, {{77, 200}}, false},
        {"others do not clear", true, true, {{77, 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TalkingAfter(c.before, c.reported, c.speakers), c.after);
    }
}

TEST(TalkingLevel, AMutedSpeakerShowsNoTalking)
{
    // The arguments are talking, muted and the flag now shown. The result is the new flag, or
    // nullopt when the shown one is already right, as for a muted talker whose flag is off.
    EXPECT_EQ(SpeakingFlag(true, false, false), true);
    EXPECT_EQ(SpeakingFlag(true, true, false), std::nullopt);
    EXPECT_EQ(SpeakingFlag(true, true, true), false);
    EXPECT_EQ(SpeakingFlag(false, false, true), false);
    EXPECT_EQ(SpeakingFlag(false, true, false), std::nullopt);
    EXPECT_EQ(SpeakingFlag(true, false, true), std::nullopt);
}

TEST(InterestGroupChoice, TakesTheFirstGroupWithRoom)
{
    using InterestGroups::DetermineInterestGroup;
    // The list holds the number of players by group, and 2 is the limit. Group 1 has 4 and is
    // full, group 2 has 1, so 2 is chosen. Entry 0 is passed over although it is empty.
    EXPECT_EQ(DetermineInterestGroup({0, 4, 1, 0}, 2, false), 2);
    EXPECT_EQ(DetermineInterestGroup({0, 4, 2, 0}, 2, false), 3);
    // With every group full, or no list at all, the choice falls back to group 1.
    EXPECT_EQ(DetermineInterestGroup({0, 4, 2, 2}, 2, false), 1);
    EXPECT_EQ(DetermineInterestGroup({0, 4, 2}, 2, false), 1);
    // The last argument sends the player to group 250, even with room in group 1.
    EXPECT_EQ(DetermineInterestGroup({0, 0}, 100, true), 250);
    EXPECT_EQ(DetermineInterestGroup({}, 100, false), 1);
}

TEST(InterestGroupChoice, MovesLeaveNoOldSubscription)
{
    using InterestGroups::Move;
    using S = InterestGroups::Subscription;
    // A change lists the groups to leave, then those to join. Group 0 listens to group 1, so going
    // from 0 to 4 must leave 1, and going from 1 to 0 changes nothing.
    const struct {
        quint8 from, to;
        S change;
    } cases[] = {
        {2, 3, {{2}, {3}}}, {0, 1, {{}, {1}}}, {0, 4, {{1}, {4}}}, {1, 0, {}}, {3, 0, {{3}, {1}}}, {0, 0, {}},
    };
    for (const auto& c : cases) {
        // The cast makes the groups print as numbers; a quint8 would print as a character.
        SCOPED_TRACE(testing::Message() << int(c.from) << " to " << int(c.to));
        EXPECT_EQ(Move(c.from, c.to), c.change);
    }
}

TEST(InterestGroupChoice, GroupZeroSeesTheFirstGroupAndBansSeeOnlyEachOther)
{
    using InterestGroups::Sees;
    // The first group is the one that looks. Sight is not mutual: 2 sees 0, but 0 does not see 2.
    EXPECT_TRUE(Sees(0, 0));
    EXPECT_TRUE(Sees(0, 1));
    EXPECT_FALSE(Sees(0, 2));
    EXPECT_TRUE(Sees(2, 0));
    EXPECT_FALSE(Sees(2, 1));
    EXPECT_TRUE(Sees(250, 250));
    EXPECT_FALSE(Sees(250, 1));
    EXPECT_FALSE(Sees(1, 250));
}
