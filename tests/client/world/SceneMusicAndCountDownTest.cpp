/*
 * Tests two timed scene components by stepping a small inline scene: the area's music player and
 * the countdown with its confetti. The music tests hand the player a song index and a position as
 * if the room's owner had streamed them, then stop the source to make a song end. The countdown
 * test follows one run from ten seconds to hidden. Results are read after a step, because both
 * components act as frames pass.
 */
#include "support/SceneTest.h"

#include "client/world/countdown/CountDownManager.h"
#include "client/world/music/MusicPlayerController.h"
#include "engine/media/AudioSource.h"
#include "net/rooms/Stream.h"

namespace {

/// What the room's owner streams: the song and how far into it the room is.
void Hear(MusicPlayerController& music, qint32 index, float seconds)
{
    // The order matters: the index comes first, then the seconds. The reader starts at the first
    // value.
    const ValueList values = {Value(index), Value(seconds)};
    StreamReader stream(values, 0);
    music.OnReadStream(stream);
}

} // namespace

class SceneMusic : public SceneTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(LoadQml(R"(
            Node {
                AudioSource { id: player; spatial: false }
                MusicPlayerController {
                    musicPlayer: player
                    musicList: ["Song0.wav", "Song1.wav", "Song2.wav", "Song3.wav",
                                "Song4.wav", "Song5.wav", "Song6.wav", "Song7.wav"]
                }
            })"));
        music = FindComponent<MusicPlayerController>();
        player = FindComponent<AudioSource>();
        Step();
    }

    Ref<MusicPlayerController> music;
    Ref<AudioSource> player;
};

TEST_F(SceneMusic, ALateJoinerStartsWhereTheRoomIsAndTheNextSongFromItsBeginning)
{
    EXPECT_FALSE(player->IsPlaying()) << "no song before the room says which";
    Hear(*music, 3, 5.0f);
    Step();
    EXPECT_EQ(player->clip.fileName(), "Song3.wav");
    EXPECT_NEAR(player->Time(), 5.0f, 0.2f);
    EXPECT_FLOAT_EQ(player->volume, 0) << "heard only inside the area";

    player->Stop(); // the song ends
    // The end of a song is noticed on the next frame. The streamed 5 s applied to song 3 alone, so
    // song 4 starts near zero.
    Step();
    EXPECT_EQ(player->clip.fileName(), "Song4.wav");
    EXPECT_LT(player->Time(), 0.2f);
}

TEST_F(SceneMusic, AfterTheEighthSongTheFirstFollowsAndAnUnknownSongIsIgnored)
{
    Hear(*music, 7, 0);
    Step();
    EXPECT_EQ(player->clip.fileName(), "Song7.wav");
    player->Stop();
    Step();
    // Index 7 is the last of eight songs, so the next index wraps round to 0.
    EXPECT_EQ(music->songIndex, 0);
    EXPECT_EQ(player->clip.fileName(), "Song0.wav");

    // One past the end, one below the start and one far outside. None of them may change the
    // current song.
    for (const qint32 unknown : {8, -1, 99})
        Hear(*music, unknown, 1);
    EXPECT_EQ(music->songIndex, 0);
}

class SceneCountDown : public SceneTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCanvas(R"(
            Item {
                CountDownManager { countDownObj: shown; confettiObj: confetti; countdownTimerText: figures; countdown: 10 }
                Item { id: shown; objectName: "CountDown"; visible: false; Label { id: figures; objectName: "Figures" } }
                Item { id: confetti; objectName: "Confetti"; visible: false }
            })"));
        countdown = FindComponent<CountDownManager>();
    }

    Ref<CountDownManager> countdown;
};

TEST_F(SceneCountDown, ShowsTenSecondsThenConfettiThenZeroAndGoes)
{
    Step();
    EXPECT_FALSE(Showing("CountDown"));
    countdown->StartCountdown();
    Step();
    EXPECT_TRUE(Showing("CountDown"));
    // One frame may or may not have taken time off yet, so both 10.00 and 9.9x are right.
    EXPECT_TRUE(TextOn("Figures").startsWith("9.9") || TextOn("Figures") == "10.00") << TextOn("Figures").toStdString();
    // About 2.5 s are left here, too early for confetti. One second later, with about 1.5 s left,
    // it must show.
    RunFor(7.5f);
    EXPECT_FALSE(Showing("Confetti"));
    RunFor(1.0f);
    EXPECT_TRUE(Showing("Confetti"));
    RunFor(2.0f);
    // About 10.5 s have run by now. The figures stop at zero and do not go negative, and a frame
    // later the display is hidden.
    EXPECT_EQ(TextOn("Figures"), "0.00");
    Step();
    EXPECT_FALSE(Showing("CountDown"));
    EXPECT_FALSE(countdown->countdownIsStarted);
}
