/*
 * Feeds a network view the updates of a simulated remote walker, three a second, and judges how
 * smoothly the transform view moves between them. Walk gives the true pose at any time, Watch
 * turns it into updates and records a Frame per step, and the tests compare neighbouring frames
 * with the distance walked in one frame.
 */
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"
#include "support/SceneTest.h"

namespace {

constexpr float kSpeed = 1.5f;
constexpr float kTurn = 30;

/// Where the remote walker truly is at `time`: walking straight ahead and turning, except while it stands.
struct Walk {
    double pauseFrom = 1e9;
    double pauseLength = 0;

    // Time spent walking, with the pause taken out. For a pause of 2 s from 1.0, time 2 gives
    // max(1, 0) = 1 and time 4 gives 2.
    double Walked(double time) const
    {
        if (time < pauseFrom)
            return time;
        return std::max(pauseFrom, time - pauseLength);
    }
    QVector3D Position(double time) const { return {0, 0, float(kSpeed * Walked(time))}; }
    QQuaternion Rotation(double time) const { return Yaw(float(kTurn * Walked(time))); }
};

struct Frame {
    double time;
    QVector3D position;
    QQuaternion rotation;
};

} // namespace

class TransformViewTest : public SceneTest {
public:
    /// Plays the walk as a remote controller would send it: three updates a second, nothing while standing.
    std::vector<Frame> Watch(const Walk& walk, float seconds)
    {
        EXPECT_TRUE(LoadQml("Node { objectName: 'Walker'; NetworkView { viewId: 1001 } TransformView { } }"));
        Network::Client().serializationRate = 3;
        NetworkView* view = FindComponent<NetworkView>();
        const GameObject walker = Find("Walker");
        std::vector<Frame> frames;
        const double start = Time::Now();
        double nextSend = 0;
        // A place the walk never visits, so that the first update goes out although the walk
        // starts at the origin.
        QVector3D lastSent(-1, -1, -1);
        while (Time::Now() - start < seconds) {
            const double time = Time::Now() - start;
            // The small tolerance keeps rounding from pushing a due update into the next frame.
            // Adding a fixed interval keeps the updates from drifting.
            if (time >= nextSend - 1e-6) {
                nextSend += 1.0 / 3;
                if (walk.Position(time) != lastSent) {
                    lastSent = walk.Position(time);
                    view->Receive(
                        {1, 1001, Time::Now(), {{0, Value(walk.Position(time))}, {1, Value(walk.Rotation(time))}}});
                }
            }
            Step();
            // The time is taken before Step and the pose after it.
            frames.push_back({time, walker.Position(), walker.Rotation()});
        }
        return frames;
    }
};

TEST_F(TransformViewTest, TurnsThreeUpdatesASecondIntoSteadyWalking)
{
    const Walk walk;
    const std::vector<Frame> frames = Watch(walk, 4);
    const float stride = kSpeed * kFrame;
    const float turn = kTurn * kFrame;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // The first two update intervals, about 0.67 s, are left for the motion to settle.
        if (frames[i].time < 0.7)
            continue;
        SCOPED_TRACE(testing::Message() << "at " << frames[i].time << " s");
        const float step = frames[i].position.distanceToPoint(frames[i - 1].position);
        EXPECT_GT(step, 0.5f * stride);
        EXPECT_LT(step, 1.6f * stride);
        const float cosine = QVector3D::dotProduct(frames[i - 1].rotation * kForward, frames[i].rotation * kForward);
        // Rounding can lift the dot product just above 1, where acos gives NaN.
        const float turned = qRadiansToDegrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
        EXPECT_GT(turned, 0.5f * turn);
        EXPECT_LT(turned, 1.6f * turn);
        // It trails the walker by about one update, never more than two.
        EXPECT_LT(walk.Position(frames[i].time).z() - frames[i].position.z(), 2 * kSpeed / 3);
    }
}

TEST_F(TransformViewTest, ResumesAtWalkingPaceAfterAPauseAndJumpsWhenFarOff)
{
    Walk walk;
    walk.pauseFrom = 1.0;
    walk.pauseLength = 2.0;
    const std::vector<Frame> frames = Watch(walk, 5);
    const float stride = kSpeed * kFrame;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const double time = frames[i].time;
        const float step = frames[i].position.distanceToPoint(frames[i - 1].position);
        SCOPED_TRACE(testing::Message() << "at " << time << " s");
        // The walker stands from 1.0 to 3.0. The view gets 0.8 s to arrive at the stopping place,
        // and 0.7 s after the restart to regain its pace.
        if (time > 1.8 && time < 3.0)
            EXPECT_EQ(step, 0) << "it should stand where the walker stopped";
        if (time > 3.7)
            EXPECT_GT(step, 0.5f * stride) << "it should not crawl after the pause";
        EXPECT_LT(step, 1.6f * stride);
    }

    NetworkView* view = FindComponent<NetworkView>();
    // The walk ended near z = 4.5, so x = 40 is far off, and one Step must land exactly there
    // instead of easing.
    view->Receive({1, 1001, Time::Now() + 0.3, {{0, Value(QVector3D(40, 0, 0))}}});
    Step();
    EXPECT_EQ(Find("Walker").Position(), QVector3D(40, 0, 0));
}
