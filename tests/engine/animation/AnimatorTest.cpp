/*
 * Checks the animator at two levels. The first tests use a tiny controller whose clips hold one
 * joint at a fixed angle, so that the joint's yaw reveals the blend weights. The later ones run
 * the full humanoid controller, a complete scene and the raw clip data. Parameters take effect
 * when the animator is stepped, so a test sets them, advances time with Step() (0.02 s) or
 * RunFor(), and then reads states, weights or joints.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidFigure.h"
#include "engine/render/LodGroup.h"
#include "support/SceneTest.h"

#include <QSignalSpy>

namespace {

using C = AnimatorController;

/// A turn of `degrees` about the up axis for the whole clip.
std::shared_ptr<const AnimationClip> Hold(const char* name, float degrees, float length = 1, bool loop = true)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    // Two equal keys at the start and the end make the pose the same at any time in the clip, so a
    // measured angle depends on weights and not on timing.
    clip->tracks.push_back({"Joint", {{0, Yaw(degrees)}, {length, Yaw(degrees)}}, {}});
    return clip;
}

/// Turns the joint by 0, 40 or 90 degrees, with one-shot and looping clips, a fade and a trigger.
std::shared_ptr<const C> SmallController()
{
    auto controller = std::make_shared<C>();
    controller->parameters = {{"Go", C::Kind::Bool, 0}, {"Poke", C::Kind::Trigger, 0}, {"Level", C::Kind::Float, 0}};
    C::Layer layer{"Base", {}, {}, {}};
    // Level blends between the two clips: 0 gives the first alone, 1 the second alone, and 0.5
    // gives 45 degrees.
    layer.states.push_back({"Rest", {{Hold("Zero", 0), 0, 1}, {Hold("Ninety", 90), 1, 1}}, "Level", 1});
    layer.states.push_back({"Forty", {{Hold("Forty", 40), 0, 1}}, {}, 1});
    layer.states.push_back({"Once", {{Hold("Once", 90, 0.5f, false), 0, 1}}, {}, 1});
    // Go and its negation form a pair, each with a fade of 0.5 s, so the bool alone moves the
    // joint back and forth.
    layer.transitions.push_back({"Rest", "Forty", {{"Go", C::Condition::If, 0}}, 0.5f, {}});
    layer.transitions.push_back({"Forty", "Rest", {{"Go", C::Condition::IfNot, 0}}, 0.5f, {}});
    layer.transitions.push_back({"", "Once", {{"Poke", C::Condition::If, 0}}, 0, {}});
    // Has no condition and leaves when the clip has played through, at 1.0 of its length, which is
    // 0.5 s here.
    layer.transitions.push_back({"Once", "Rest", {}, 0, 1.0f});
    controller->layers = {layer};
    return controller;
}

float YawOf(GameObject joint)
{
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    // Reads the local rotation, so a turn of the parent does not enter the result, which is in
    // degrees.
    joint.LocalRotation().getEulerAngles(&pitch, &yaw, &roll);
    return yaw;
}

/// Notes the events that an animator calls on the components of its object.
class EventListener : public Component {
    Q_OBJECT

public:
    // Q_INVOKABLE lets the animator find the method by the name in the clip's event. The time is
    // kept so that a test can check when the event fired, not just that it did.
    Q_INVOKABLE void Beat() { beats.append(Time::Now()); }
    QList<double> beats;
};

struct AnimatorBasics : SceneTest {
    void SetUp() override
    {
        // Must come before the load, since the QML below names the type.
        qmlRegisterType<EventListener>("Quorlin", 1, 0, "EventListener");
        ASSERT_TRUE(
            LoadQml("Node { objectName: 'Rig'; SkeletonAnimator { } EventListener { } Node { objectName: 'Joint' } }"));
        animator = Find("Rig").Get<Animator>();
        animator->SetController(SmallController());
        // The clips address their track by the name "Joint", so this child has to carry that name
        // to be moved.
        joint = Find("Rig/Joint");
    }

    Ref<Animator> animator;
    GameObject joint;
};

} // namespace

TEST_F(AnimatorBasics, ABlendParameterMixesClipsAndATransitionCrossFadesOverItsDuration)
{
    animator->SetFloat("Level", 0.5f);
    Step();
    EXPECT_NEAR(YawOf(joint), 45, 0.1);
    EXPECT_FLOAT_EQ(animator->ClipWeight(0, "Ninety"), 0.5f);

    // Puts Rest back to 0 degrees, so that during the fade the yaw comes from Forty alone.
    animator->SetFloat("Level", 0);
    animator->SetBool("Go", true);
    Step();
    // The target already counts as the current state while the fade is still running.
    EXPECT_EQ(animator->CurrentState(), "Forty");
    EXPECT_TRUE(animator->InTransition());
    // 0.24 s into a fade of 0.5 s.
    RunFor(0.22f);
    EXPECT_NEAR(animator->ClipWeight(0, "Forty"), 0.48f, 1e-4);
    // 0.24 / 0.5 gives a weight of 0.48, and 0.48 * 40 is 19.2 degrees.
    EXPECT_NEAR(YawOf(joint), 0.48f * 40, 0.05);
    // Brings the total to 0.54 s, just past the end of the fade.
    RunFor(0.3f);
    EXPECT_FALSE(animator->InTransition());
    EXPECT_NEAR(YawOf(joint), 40, 0.01);

    animator->SetBool("Go", false);
    RunFor(0.6f);
    EXPECT_EQ(animator->CurrentState(), "Rest");
    EXPECT_NEAR(YawOf(joint), 0, 0.01);
}

TEST_F(AnimatorBasics, ATriggerPlaysItsOneShotOnceAndAFalseBoolCancelsIt)
{
    animator->SetTrigger("Poke");
    // A trigger reads as true until a transition uses it up.
    EXPECT_TRUE(animator->GetBool("Poke"));
    Step();
    EXPECT_EQ(animator->CurrentState(), "Once");
    EXPECT_FALSE(animator->GetBool("Poke"));
    // Longer than the 0.5 s clip, so the exit at its end has been taken.
    RunFor(0.6f);
    EXPECT_EQ(animator->CurrentState(), "Rest");
    // A trigger that was not used up would start the clip again during this second.
    RunFor(1);
    EXPECT_EQ(animator->CurrentState(), "Rest");

    animator->SetTrigger("Poke");
    // Withdraws the trigger before any step has seen it, so no transition is taken.
    animator->SetBool("Poke", false);
    Step(5);
    EXPECT_EQ(animator->CurrentState(), "Rest");
}

TEST_F(AnimatorBasics, UnknownParametersChangeNothingAndAreLoggedOnce)
{
    animator->SetBool("Missing", true);
    animator->SetFloat("Missing", 3);
    EXPECT_FALSE(animator->HasParameter("Missing"));
    // Two calls with the same unknown name, one as bool and one as float, leave a single line in
    // the log.
    EXPECT_EQ(Logged().filter("no parameter Missing").size(), 1);
    TakeDefects();

    animator->SetFloat("Go", 0.2f);
    // A float written to a bool parameter counts as true when it is not zero; 0.2 is not cut down
    // to 0 first.
    EXPECT_TRUE(animator->GetBool("Go"));
}

TEST_F(AnimatorBasics, AnEventFiresAtItsTimeOncePerLoop)
{
    auto clip = std::make_shared<AnimationClip>(*Hold("Beating", 10, 1));
    clip->events.push_back({0.5f, "Beat"});
    // The builder returns a const controller, so the test changes a copy. State 1 is Forty, which
    // Go leads to.
    auto controller = std::make_shared<C>(*SmallController());
    controller->layers[0].states[1].motions[0].clip = clip;
    animator->SetController(controller);
    QSignalSpy emitted(animator.get(), &Animator::animationEvent);

    animator->SetBool("Go", true);
    const double began = Time::Now();
    // The clip loops every second, so the event is due at 0.5, 1.5 and 2.5 s; the run ends before
    // the fourth at 3.5 s.
    RunFor(3.2f);
    const QList<double> beats = Find("Rig").Get<EventListener>()->beats;
    ASSERT_EQ(beats.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(beats[i] - began, 0.5 + i, 0.021) << "beat " << i;
    // Each event reaches listeners in two ways, as a call by name and as a signal, and both must
    // count three.
    EXPECT_EQ(emitted.size(), 3);
    EXPECT_EQ(emitted.first().first().toString(), "Beat");
}

TEST_F(SceneTest, TheHumanoidOffersEveryAvatarParameterWithAStateForIt)
{
    ASSERT_TRUE(LoadQml("Node { objectName: 'Figure'; HumanoidFigure { } }"));
    const Ref<Animator> animator = Find("Figure").Get<Animator>();
    // One row per parameter: its kind, the value to set, and the layer and state that must follow.
    // A trigger needs no value. For the numbered poses the value is part of the state's name, so
    // StandingBottom at 4 leads to StandingBottom4.
    const struct {
        const char* name;
        C::Kind kind;
        QVariant value;
        int layer;
        const char* state;
    } cases[] = {
        {"Speed", C::Kind::Float, 0.5, 0, "Locomotion"},
        {"TurningSpeed", C::Kind::Float, -1, 0, "Turning"},
        {"StandingBottom", C::Kind::Int, 4, 0, "StandingBottom4"},
        {"StandingTop", C::Kind::Int, 6, 1, "StandingTop6"},
        {"Wave", C::Kind::Trigger, {}, 1, "Wave"},
        {"Clap", C::Kind::Trigger, {}, 1, "Clap"},
        {"PointOut1", C::Kind::Trigger, {}, 1, "PointOut1"},
        {"PointOut2", C::Kind::Trigger, {}, 1, "PointOut2"},
        {"PointOut3", C::Kind::Trigger, {}, 1, "PointOut3"},
        {"HandUp", C::Kind::Trigger, {}, 1, "HandUp"},
        {"Smile", C::Kind::Trigger, {}, 1, "Smile"},
        {"Like", C::Kind::Trigger, {}, 1, "Like"},
        {"Love", C::Kind::Trigger, {}, 1, "Love"},
        {"Laugh", C::Kind::Trigger, {}, 1, "Laugh"},
        {"Surprised", C::Kind::Trigger, {}, 1, "Surprised"},
        {"Talking", C::Kind::Bool, true, 2, "Talking"},
        {"Dance_Twist", C::Kind::Bool, true, 0, "Dance_Twist"},
        {"Dance_HandsUp", C::Kind::Bool, true, 0, "Dance_HandsUp"},
        {"Dance_YMCA", C::Kind::Trigger, {}, 0, "Dance_YMCA"},
        {"Dance_Twist2", C::Kind::Trigger, {}, 0, "Dance_Twist2"},
        {"Dance_MessAround", C::Kind::Trigger, {}, 0, "Dance_MessAround"},
        {"SquatGym", C::Kind::Trigger, {}, 0, "SquatGym"},
        {"PushUpGym", C::Kind::Trigger, {}, 0, "PushUpGym"},
        {"Sit", C::Kind::Bool, true, 0, "Sitting"},
        {"SittingBottom", C::Kind::Int, 8, 0, "SittingBottom8"},
        {"SittingTop", C::Kind::Int, 2, 1, "SittingTop2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares by the parameter's name through the projection; a missing one ends the test
        // here, before the iterator is used.
        const auto declared = std::ranges::find(animator->Controller()->parameters, c.name, &C::Parameter::name);
        ASSERT_NE(declared, animator->Controller()->parameters.end());
        EXPECT_EQ(declared->kind, c.kind);
        // Each case starts from rest, except the seated ones, which build on sitting down.
        if (QByteArray(c.name).startsWith("Sitting")) {
            // These rows follow the "Sit" row and keep its controller, so the figure is already
            // seated. Moving them elsewhere in the table would change how long it has had to sit
            // down.
            animator->SetBool("Sit", true);
        } else {
            // Setting the controller anew discards the states and parameters left by the row
            // before.
            animator->SetController(Humanoid::Controller());
        }
        if (c.kind == C::Kind::Trigger)
            animator->SetTrigger(c.name);
        else if (c.kind == C::Kind::Bool)
            animator->SetBool(c.name, c.value.toBool());
        else
            animator->SetFloat(c.name, c.value.toFloat());
        // Has to outlast the way into the state yet end before a one-shot such as Wave is over.
        RunFor(1.2f);
        EXPECT_EQ(animator->CurrentState(c.layer), c.state);
    }
}

TEST_F(SceneTest, WalkingStopsATriggeredDanceAndStandingUpLeavesTheSeat)
{
    ASSERT_TRUE(LoadQml("Node { objectName: 'Figure'; HumanoidFigure { female: true } }"));
    const Ref<Animator> animator = Find("Figure").Get<Animator>();
    animator->SetTrigger("Dance_YMCA");
    RunFor(3);
    EXPECT_EQ(animator->CurrentState(), "Dance_YMCA");
    // The trigger was already used up when the dance began, so clearing it does not end the dance;
    // walking does.
    animator->SetBool("Dance_YMCA", false);
    RunFor(1);
    EXPECT_EQ(animator->CurrentState(), "Dance_YMCA");
    animator->SetFloat("Speed", 0.5f);
    RunFor(1);
    EXPECT_EQ(animator->CurrentState(), "Locomotion");
    // At a speed of 0.5 the blend consists of the walk clip alone.
    EXPECT_EQ(animator->ClipWeight(0, "Walk"), 1);

    animator->SetFloat("Speed", 0);
    animator->SetBool("Sit", true);
    RunFor(2);
    EXPECT_EQ(animator->CurrentState(), "Sitting");
    const GameObject hips = Find("Figure/Armature/Hips");
    // Sitting lowers the hips by 0.42 from their rest height, which is looked up for the female
    // body because the figure was loaded with it.
    EXPECT_NEAR(hips.Position().y(), Humanoid::RestPosition(Humanoid::Body::Female, "Hips").y() - 0.42f, 0.01);
    animator->SetBool("Sit", false);
    RunFor(0.3f);
    // Leaving the seat passes through a state of its own, so 0.3 s after the change the figure is
    // not yet back in Locomotion.
    EXPECT_EQ(animator->CurrentState(), "StandUp");
    RunFor(1.5f);
    EXPECT_EQ(animator->CurrentState(), "Locomotion");
    EXPECT_NEAR(hips.Position().y(), Humanoid::RestPosition(Humanoid::Body::Female, "Hips").y(), 0.03);
}

TEST_F(SceneTest, TheStageKeepsItsFiguresBusyAtEveryLevelOfDetail)
{
    LoadScene("AnimationStage");
    ASSERT_EQ(Scenes::ActiveName(), "AnimationStage");
    RunFor(2.5f);
    // The last three figures differ from the others in their level of detail, 1 to 3, and must
    // still have a running body state. "None" is the upper-body layer at rest.
    const struct {
        const char* figure;
        const char* body;
        const char* upperBody;
        int level;
    } cases[] = {
        {"Walker", "Locomotion", "None", 0},    {"Sitter", "Sitting", "None", 0},  {"Waver", "Locomotion", "Wave", 0},
        {"Dancer", "Dance_HandsUp", "None", 0}, {"Near", "Locomotion", "None", 1}, {"Middle", "Locomotion", "None", 2},
        {"Far", "Locomotion", "None", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        const Ref<Animator> animator = Find(c.figure).Get<Animator>();
        EXPECT_EQ(animator->CurrentState(0), c.body);
        EXPECT_EQ(animator->CurrentState(1), c.upperBody);
        EXPECT_EQ(Find(c.figure).Get<LodGroup>()->CurrentLevel(), c.level);
    }
    // The state name alone does not tell walking from standing, since both belong to Locomotion;
    // the clip weight does.
    EXPECT_EQ(Find("Walker").Get<Animator>()->ClipWeight(0, "Walk"), 1);
}

TEST(HumanoidClips, MoveOnlyJointsOfTheRigWithKeysInOrderAndCyclesThatClose)
{
    const QStringList joints = Humanoid::JointNames();
    for (const auto& clip : Humanoid::Clips()) {
        SCOPED_TRACE(clip->name.toStdString());
        for (const JointTrack& track : clip->tracks) {
            EXPECT_TRUE(joints.contains(track.joint)) << track.joint.toStdString();
            for (std::size_t i = 0; i < track.rotations.size(); ++i) {
                // Equal times are accepted, but a key may not precede the one before it, and the
                // first may not be negative.
                EXPECT_GE(track.rotations[i].time, i == 0 ? 0.0f : track.rotations[i - 1].time);
                EXPECT_LE(track.rotations[i].time, clip->length + 1e-4f);
            }
            // One-shot clips may end in another pose, and a track without rotation keys has
            // nothing to compare.
            if (clip->loop && !track.rotations.empty()) {
                const float gap = QQuaternion::dotProduct(track.RotationAt(0, clip->smooth),
                                                          track.RotationAt(clip->length, clip->smooth));
                // The absolute value is needed because q and -q are the same rotation. A limit of
                // 0.999 allows a gap of about 5 degrees between the end and the start.
                EXPECT_GT(std::abs(gap), 0.999f) << track.joint.toStdString() << " jumps at the loop";
            }
        }
    }
}

#include "AnimatorTest.moc"
