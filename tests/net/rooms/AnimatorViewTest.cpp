/*
 * Loads a node with a network view and an animator view, passes updates straight to the network
 * view, and checks how the animator view eases numbers, switches flags and counts triggers.
 */
#include "net/rooms/AnimatorView.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"
#include "support/SceneTest.h"

using AnimatorViewTest = SceneTest;

TEST_F(AnimatorViewTest, EasesNumbersSwitchesFlagsAndFiresEachTriggerOnce)
{
    ASSERT_TRUE(LoadQml(R"(Node { NetworkView { viewId: 1001 }
        AnimatorView { parameters: ["Speed", "isSitting"]; triggers: ["Wave"] } })"));
    NetworkView* view = FindComponent<NetworkView>();
    AnimatorView* animator = FindComponent<AnimatorView>();
    QStringList fired;
    QObject::connect(animator, &AnimatorView::triggered, [&](const QString& name) { fired << name; });
    // The indices follow the parameters and then the triggers, and a trigger travels as a running
    // count rather than as an event.
    const auto receive = [&](double sentAt, float speed, bool sitting, int waves) {
        view->Receive({1, 1001, sentAt, {{0, Value(speed)}, {1, Value(sitting)}, {2, Value(qint32(waves))}}});
    };

    // The first update is the state as it stands: no easing, and waves made before are not replayed.
    receive(10, 0, false, 3);
    Step();
    EXPECT_EQ(animator->GetFloat("Speed"), 0);
    EXPECT_THAT(fired, testing::IsEmpty());

    // The count goes from 3 to 5, so Wave fires twice, and both signals arrive before any further
    // Step.
    receive(10.5, 1, true, 5);
    EXPECT_TRUE(animator->GetBool("isSitting"));
    EXPECT_EQ(fired, QStringList({"Wave", "Wave"}));
    // The updates were sent 0.5 s apart, so 0.24 s is about halfway from 0 to 1, and 0.54 s is
    // past the end.
    RunFor(0.24f);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.5f, 0.05f);
    RunFor(0.3f);
    EXPECT_EQ(animator->GetFloat("Speed"), 1);
}
