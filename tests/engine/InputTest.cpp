/*
 * Queues simulated key and mouse events, advances frames with Step(), and reads back what Input
 * reports for that frame.
 */
#include "engine/input/Input.h"
#include "support/SceneTest.h"

using Controls = SceneTest;

TEST_F(Controls, APressShorterThanAFrameIsSeenOnce)
{
    User::Tap(Qt::Key_W);
    User::KeyDown(Qt::Key_A);
    Step();
    EXPECT_TRUE(Input::KeyDown(Qt::Key_W) && Input::KeyUp(Qt::Key_W) && Input::KeyDown(Qt::Key_A));
    Step();
    EXPECT_FALSE(Input::Key(Qt::Key_W) || Input::KeyDown(Qt::Key_A));
    EXPECT_TRUE(Input::Key(Qt::Key_A));
}

TEST_F(Controls, TheMouseIsTheFirstTouch)
{
    User::Press({100, 700});
    // Pressed and released before one Step(), yet the touch spans two frames: Began, then Ended,
    // then gone.
    User::Release({100, 690});
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Began);
    // Touch positions count y from the bottom of a 720-high screen: 720 - 700 = 20.
    EXPECT_EQ(Input::Touches()[0].start, QVector2D(100, 20));
    Step();
    EXPECT_EQ(Input::Touches().at(0).phase, Touch::Phase::Ended);
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Controls, PanelsButNotLabelsCountAsInterface)
{
    ASSERT_TRUE(
        LoadCanvas(R"(Panel { width: 100; height: 100 } Label { x: 200; width: 100; height: 100; text: "a" })"));
    // 670 from the bottom is 50 from the top, inside the 100-high items.
    EXPECT_TRUE(Input::OverInterface({50, 670}));
    EXPECT_FALSE(Input::OverInterface({250, 670}));
}
