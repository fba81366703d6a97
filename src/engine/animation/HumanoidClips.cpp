/*
 * Writes the humanoid's animation clips out in code and wires them into one controller of three
 * layers. `Maker` gathers tracks and events into a clip; the clip functions use it, and `Library`
 * runs them once, on first use. `MakeController` then turns the library's lists into parameters,
 * states and transitions, so that a name in a gesture, reaction or dance list is both the
 * parameter and the state it sets off. `Controller` and `Clips` read that one library and so hand
 * out the same clips. The layers know nothing of each other and stay in step through shared
 * parameters such as "Sit".
 */
#include "engine/animation/Humanoid.h"

#include <QtMath>

#include <functional>

// The clips are written as keyframes of joint rotations in degrees (see `Euler`): X swings a hanging limb back and
// leans the trunk forward, Y turns right, Z swings a hanging limb to the right. Rest is standing straight with the
// arms hanging. Cycles are sampled from smooth functions of their phase; poses and gestures are written out by hand.

namespace Humanoid {

namespace {

using Clip = std::shared_ptr<const AnimationClip>;
using Angles = QVector3D;
/// A key: time in seconds and the three angles.
using Key = std::array<float, 4>;

constexpr float kTau = 2 * float(M_PI);

// Builds a clip by chained calls. A joint has one track, so a later `Rotate`, `Hold` or `Cycle` on
// it replaces its earlier rotation, and `Move` or `CycleMove` its earlier offsets; the seated
// poses rely on this to alter a base pose.
class Maker {
public:
    Maker(const char* name, float length, bool loop)
    {
        clip.name = name;
        clip.length = length;
        clip.loop = loop;
    }

    // Keys are taken as given, without sorting, so list them in rising time. A looping clip
    // repeats its first key at its full length, so that a new pass continues where the last one
    // ended.
    Maker& Rotate(const QString& joint, const std::vector<Key>& keys)
    {
        JointTrack& track = TrackOf(joint);
        // Leaves the track's offsets alone, so a joint such as the hips can have both.
        track.rotations.clear();
        for (const Key& key : keys)
            track.rotations.push_back({key[0], Euler(key[1], key[2], key[3])});
        return *this;
    }

    /// The same rotation for the whole clip.
    Maker& Hold(const QString& joint, float x, float y, float z)
    {
        return Rotate(joint, {{0, x, y, z}, {clip.length, x, y, z}});
    }

    // The counterpart of `Rotate` for positions, in metres from rest: -0.42 in Y lowers the seated
    // hips.
    Maker& Move(const QString& joint, const std::vector<Key>& keys)
    {
        JointTrack& track = TrackOf(joint);
        track.offsets.clear();
        for (const Key& key : keys)
            track.offsets.push_back({key[0], {key[1], key[2], key[3]}});
        return *this;
    }

    /// Samples angles over one pass: `angles` takes the phase from 0 to 1.
    Maker& Cycle(const QString& joint, const std::function<Angles(float)>& angles, int samples = 16)
    {
        JointTrack& track = TrackOf(joint);
        track.rotations.clear();
        // Runs to `samples` inclusive: 16 samples give 17 keys, from phase 0 to exactly 1.
        // `angles` must go through a whole number of waves in a pass, or the end will not meet the
        // start.
        for (int i = 0; i <= samples; ++i) {
            const float phase = float(i) / float(samples);
            const Angles a = angles(phase);
            track.rotations.push_back({phase * clip.length, Euler(a.x(), a.y(), a.z())});
        }
        // The flag belongs to the clip, not the track, so a single `Cycle` also decides it for
        // tracks written with `Rotate` or `Hold` in the same clip.
        clip.smooth = false;
        return *this;
    }

    Maker& CycleMove(const QString& joint, const std::function<QVector3D(float)> offset, int samples = 16)
    {
        JointTrack& track = TrackOf(joint);
        track.offsets.clear();
        for (int i = 0; i <= samples; ++i) {
            const float phase = float(i) / float(samples);
            track.offsets.push_back({phase * clip.length, offset(phase)});
        }
        clip.smooth = false;
        return *this;
    }

    // Appends, unlike the track methods, so repeated calls keep the earlier events.
    Maker& Event(float time, const char* name)
    {
        clip.events.push_back({time, name});
        return *this;
    }

    /// Takes the tracks of `base` for every joint that this clip does not move.
    Maker& Over(const Clip& base)
    {
        // Tracks alone come over: the base's events and flags do not, so a pose made over the idle
        // sends no "IdleEvent".
        for (const JointTrack& track : base->tracks) {
            // Goes by joint, not by kind of key. A clip that moves the hips without rotating them,
            // like "StandWide", therefore does not get the base's hip rotation.
            if (!clip.Track(track.joint)) {
                JointTrack copy = track;
                // Stretches the base to this clip's length so that its cycles still close: over
                // the 4-second idle, the 1.2-second foot tap has a scale of 0.3, and a key at 2 s
                // goes to 0.6 s. The base's length must not be zero.
                const float scale = clip.length / base->length;
                for (auto& key : copy.rotations)
                    key.time *= scale;
                for (auto& key : copy.offsets)
                    key.time *= scale;
                clip.tracks.push_back(std::move(copy));
            }
        }
        return *this;
    }

    // Copies the clip into a shared, immutable one; the maker itself is left as it was.
    Clip Done() { return std::make_shared<const AnimationClip>(clip); }

private:
    // Finds the joint's track or appends an empty one. Appending may move the others, so use the
    // reference before the next call.
    JointTrack& TrackOf(const QString& joint)
    {
        for (JointTrack& track : clip.tracks) {
            if (track.joint == joint)
                return track;
        }
        clip.tracks.push_back({joint, {}, {}});
        return clip.tracks.back();
    }

    AnimationClip clip;
};

// `phase` counts passes, not radians, and `shift` is a share of one wave, added after `cycles` has
// been applied: Sin(0.25) is 1, and a shift of 0.5 turns the sign round for any number of cycles.
float Sin(float phase, float cycles = 1, float shift = 0)
{
    return std::sin(kTau * (phase * cycles + shift));
}

float Cos(float phase, float cycles = 1, float shift = 0)
{
    return std::cos(kTau * (phase * cycles + shift));
}

// Cuts off the negative half of a wave, which lets a leg lift in one half of a pass and rest in
// the other.
float Positive(float value)
{
    return std::max(value, 0.0f);
}

// ---- Standing and moving

Clip Idle()
{
    // The thighs take back the roll of the hips: a quarter into the pass the hips are at 1.2
    // degrees and both thighs at -1.2, so the legs stay upright while the weight shifts. Two
    // breaths fall in a 4-second pass, with the chest and spine tilting against each other.
    return Maker("Idle", 4, true)
        .Cycle("Hips", [](float p) { return Angles(0, 0, 1.2f * Sin(p)); })
        .CycleMove("Hips", [](float p) { return QVector3D(0.006f * Sin(p), -0.004f * Positive(Cos(p, 2)), 0); })
        .Cycle("Spine", [](float p) { return Angles(1 + 0.8f * Sin(p, 2), 0, -0.8f * Sin(p)); })
        .Cycle("Chest", [](float p) { return Angles(-1.5f * Sin(p, 2), 0, 0); })
        .Cycle("Neck", [](float p) { return Angles(1.5f * Sin(p, 2, 0.1f), 0, 0); })
        .Cycle("Head", [](float p) { return Angles(0, 4 * Sin(p, 1, 0.2f), 0); })
        .Cycle("LeftUpperArm", [](float p) { return Angles(2, 0, -5 - 1.2f * Sin(p, 2)); })
        .Cycle("RightUpperArm", [](float p) { return Angles(2, 0, 5 + 1.2f * Sin(p, 2)); })
        .Hold("LeftLowerArm", -12, 0, 0)
        .Hold("RightLowerArm", -12, 0, 0)
        .Cycle("LeftUpperLeg", [](float p) { return Angles(0, 0, -1.2f * Sin(p)); })
        .Cycle("RightUpperLeg", [](float p) { return Angles(0, 0, -1.2f * Sin(p)); })
        .Cycle("LeftFoot", [](float p) { return Angles(0, 0, 1.2f * Sin(p)); })
        .Cycle("RightFoot", [](float p) { return Angles(0, 0, 1.2f * Sin(p)); })
        .Event(0, "IdleEvent")
        .Done();
}

/// One stride of each leg; `size` 0 is walking, 1 is running.
Clip Stride(const char* name, float length, float size)
{
    // Each amplitude is a walking value plus what running adds: the knee bends by 50 degrees more
    // at size 0 and by 95 at size 1, and the elbow is held at 14 and 80.
    const float thigh = 24 + 22 * size;
    const float knee = 50 + 45 * size;
    const float arm = 20 + 22 * size;
    const float elbow = 14 + 66 * size;
    const float bob = 0.025f + 0.035f * size;
    Maker maker(name, length, true);
    for (const auto& entry : {std::pair{"Left", 1.0f}, std::pair{"Right", -1.0f}}) {
        const float sign = entry.second;
        // Puts the right side half a pass behind the left.
        const float shift = sign > 0 ? 0.0f : 0.5f;
        const QString s = entry.first;
        // Negative X is forward, so in a walk the left leg leads at p = 0.25 with -24 degrees,
        // while the arm on the same side, with the opposite sign, is back at 20. The knee bends
        // mainly as its thigh travels forward, with the peak just after it passes under the hips;
        // the power of 1.5 makes the bend start and end gently.
        maker.Cycle(s + "UpperLeg", [=](float p) { return Angles(-thigh * Sin(p, 1, shift) - 6 * size, 0, 0); })
            .Cycle(s + "LowerLeg",
                   [=](float p) { return Angles(4 + knee * std::pow(Positive(Cos(p, 1, shift - 0.06f)), 1.5f), 0, 0); })
            .Cycle(s + "Foot",
                   [=](float p) { return Angles(-8 * Cos(p, 1, shift + 0.1f) + 6 * Sin(p, 1, shift), 0, 0); })
            .Cycle(s + "UpperArm", [=](float p) { return Angles(arm * Sin(p, 1, shift), 0, -sign * (6 + 4 * size)); })
            .Cycle(s + "LowerArm", [=](float p) { return Angles(-elbow - 12 * Positive(-Sin(p, 1, shift)), 0, 0); });
    }
    // The spine and chest turn against the hips, 5 and 4 degrees against 7, which keeps the
    // shoulders nearly straight ahead. Squaring the sine makes the body dip twice a pass, lowest
    // at p = 0.25 and 0.75, when the legs are furthest apart.
    return maker.Cycle("Hips", [=](float p) { return Angles(3 * size, 7 * Sin(p), 2.5f * Cos(p)); })
        .CycleMove("Hips", [=](float p) { return QVector3D(0, -bob * std::pow(Sin(p), 2) + 0.01f * size, 0); })
        .Cycle("Spine", [=](float p) { return Angles(3 + 7 * size, -5 * Sin(p), 0); })
        .Cycle("Chest", [=](float p) { return Angles(1.5f * Sin(p, 2), -4 * Sin(p), 0); })
        .Cycle("Head", [=](float p) { return Angles(-2 - 4 * size, 3 * Sin(p), 0); })
        .Event(0, "BusyEvent")
        .Done();
}

/// Stepping on the spot while turning; `sign` 1 turns right.
Clip Turn(const char* name, float sign)
{
    Maker maker(name, 0.9f, true);
    for (const auto& entry : {std::pair{"Left", 0.0f}, std::pair{"Right", 0.5f}}) {
        // The legs step in turn: the left lifts in the first half of the pass and the right in the
        // second, since the negative half of each wave is cut off.
        const float shift = entry.second;
        const QString s = entry.first;
        maker.Cycle(s + "UpperLeg", [=](float p) { return Angles(-22 * Positive(Sin(p, 1, shift)), sign * 6, 0); })
            .Cycle(s + "LowerLeg", [=](float p) { return Angles(42 * Positive(Sin(p, 1, shift)), 0, 0); })
            .Cycle(s + "Foot", [=](float p) { return Angles(-10 * Positive(Sin(p, 1, shift)), 0, 0); });
    }
    // `sign` mirrors the constant turns of hips, spine and head, which add up to about 34 degrees
    // at the head, so the figure looks where it is going. The swaying parts are the same in both
    // directions.
    return maker.Cycle("Hips", [=](float p) { return Angles(0, sign * 10, 2.5f * Sin(p)); })
        .CycleMove("Hips", [=](float p) { return QVector3D(0, -0.02f * std::pow(Sin(p), 2), 0); })
        .Cycle("Spine", [=](float p) { return Angles(2, sign * 6, -1.5f * Sin(p)); })
        .Cycle("Head", [=](float) { return Angles(0, sign * 18, 0); })
        .Cycle("LeftUpperArm", [=](float p) { return Angles(-8 * Sin(p), 0, -10); })
        .Cycle("RightUpperArm", [=](float p) { return Angles(8 * Sin(p), 0, 10); })
        .Hold("LeftLowerArm", -20, 0, 0)
        .Hold("RightLowerArm", -20, 0, 0)
        .Event(0, "BusyEvent")
        .Done();
}

/// The standing lower-body poses 1 to 6, with the idle's breathing above the waist.
std::vector<Clip> StandingBottomPoses(const Clip& idle)
{
    // A pose's place in the list is its number: `MakeController` calls the first
    // "StandingBottom1", so inserting or reordering changes what a parameter value shows.
    std::vector<Clip> poses;
    // Weight on the left: the hips shift 45 to 50 mm to that side and the right knee bends.
    // Holding the left foot at zero is not redundant, as it keeps `Over` from bringing in the
    // idle's foot sway.
    poses.push_back(Maker("StandWeightLeft", 4, true)
                        .Rotate("Hips", {{0, 0, -4, 5}, {2, 0, -5, 6}, {4, 0, -4, 5}})
                        .Move("Hips", {{0, -0.045f, -0.012f, 0}, {2, -0.05f, -0.015f, 0}, {4, -0.045f, -0.012f, 0}})
                        .Hold("Spine", 0, 2, -4)
                        .Hold("LeftUpperLeg", 0, 0, -5)
                        .Hold("LeftFoot", 0, 0, 0)
                        .Hold("RightUpperLeg", -10, 8, -7)
                        .Hold("RightLowerLeg", 22, 0, 0)
                        .Hold("RightFoot", -4, 0, -6)
                        .Over(idle)
                        .Done());
    // The stance above for the other side, with sideways shifts, turns and swings reversed in
    // sign.
    poses.push_back(Maker("StandWeightRight", 4, true)
                        .Rotate("Hips", {{0, 0, 4, -5}, {2, 0, 5, -6}, {4, 0, 4, -5}})
                        .Move("Hips", {{0, 0.045f, -0.012f, 0}, {2, 0.05f, -0.015f, 0}, {4, 0.045f, -0.012f, 0}})
                        .Hold("Spine", 0, -2, 4)
                        .Hold("RightUpperLeg", 0, 0, 5)
                        .Hold("LeftUpperLeg", -10, -8, 7)
                        .Hold("LeftLowerLeg", 22, 0, 0)
                        .Hold("LeftFoot", -4, 0, 6)
                        .Over(idle)
                        .Done());
    // The feet turn back by the 9 degrees that the legs spread, which keeps the soles level.
    poses.push_back(Maker("StandWide", 4, true)
                        .Hold("LeftUpperLeg", 0, 0, -9)
                        .Hold("RightUpperLeg", 0, 0, 9)
                        .Hold("LeftFoot", 0, 0, 9)
                        .Hold("RightFoot", 0, 0, -9)
                        .Move("Hips", {{0, 0, -0.018f, 0}, {2, 0, -0.024f, 0}, {4, 0, -0.018f, 0}})
                        .Over(idle)
                        .Done());
    // Two taps a pass, 0.6 s apart and so evenly spaced across the loop. The idle's tracks are
    // squeezed into the same 1.2 s.
    poses.push_back(Maker("StandTapFoot", 1.2f, true)
                        .Hold("RightUpperLeg", -8, 10, 0)
                        .Hold("RightLowerLeg", 10, 0, 0)
                        .Rotate("RightFoot", {{0, 0, 0, 0},
                                              {0.15f, -22, 0, 0},
                                              {0.3f, 0, 0, 0},
                                              {0.6f, 0, 0, 0},
                                              {0.75f, -22, 0, 0},
                                              {0.9f, 0, 0, 0},
                                              {1.2f, 0, 0, 0}})
                        .Hold("Hips", 0, -4, 3)
                        .Move("Hips", {{0, -0.02f, -0.006f, 0}, {1.2f, -0.02f, -0.006f, 0}})
                        .Over(idle)
                        .Done());
    // The left thigh swings 12 degrees to the right, across the other leg, and the hips move 30 mm
    // the same way, over the standing leg.
    poses.push_back(Maker("StandCrossed", 4, true)
                        .Hold("LeftUpperLeg", -4, 0, 12)
                        .Hold("LeftLowerLeg", 12, 0, 0)
                        .Hold("LeftFoot", 18, 0, -10)
                        .Hold("RightUpperLeg", 0, 0, 2)
                        .Rotate("Hips", {{0, 0, 0, -3}, {2, 0, 2, -4}, {4, 0, 0, -3}})
                        .Move("Hips", {{0, 0.03f, -0.01f, 0}, {4, 0.03f, -0.01f, 0}})
                        .Over(idle)
                        .Done());
    // The spine is held here, so the idle's breathing remains in the chest and neck but not in the
    // spine.
    poses.push_back(Maker("StandRelaxed", 4, true)
                        .Hold("RightUpperLeg", -14, 6, 0)
                        .Hold("RightLowerLeg", 26, 0, 0)
                        .Hold("RightFoot", -8, 0, 0)
                        .Hold("LeftLowerLeg", 6, 0, 0)
                        .Rotate("Hips", {{0, -3, 3, -4}, {2, -3, 4, -5}, {4, -3, 3, -4}})
                        .Move("Hips", {{0, 0.02f, -0.02f, 0}, {2, 0.02f, -0.025f, 0}, {4, 0.02f, -0.02f, 0}})
                        .Hold("Spine", -4, 0, 3)
                        .Over(idle)
                        .Done());
    return poses;
}

/// The standing upper-body poses 1 to 6.
std::vector<Clip> StandingTopPoses()
{
    // These clips have tracks just for joints in the "UpperBody" layer's mask, and no `Over`, so
    // the legs are left to the body layer. As with the lower poses, the place in the list is the
    // number.
    std::vector<Clip> poses;
    poses.push_back(Maker("ArmsCrossed", 4, true)
                        .Hold("LeftUpperArm", -30, 30, -12)
                        .Hold("RightUpperArm", -32, -30, 12)
                        .Hold("LeftLowerArm", -105, 35, 0)
                        .Hold("RightLowerArm", -100, -35, 0)
                        .Rotate("Head", {{0, 2, 0, 0}, {2, 4, 6, 0}, {4, 2, 0, 0}})
                        .Done());
    // The upper arms stand 42 degrees out and the forearms swing back in by 95, which brings the
    // hands to the waist.
    poses.push_back(Maker("HandsOnHips", 4, true)
                        .Hold("LeftUpperArm", 14, 0, -42)
                        .Hold("RightUpperArm", 14, 0, 42)
                        .Hold("LeftLowerArm", -30, 0, 95)
                        .Hold("RightLowerArm", -30, 0, -95)
                        .Hold("LeftHand", 0, 0, 20)
                        .Hold("RightHand", 0, 0, -20)
                        .Rotate("Head", {{0, -2, 0, 0}, {2, -3, -8, 2}, {4, -2, 0, 0}})
                        .Done());
    poses.push_back(Maker("CheckWatch", 3, true)
                        .Rotate("LeftUpperArm", {{0, -35, 25, -8}, {3, -35, 25, -8}})
                        .Hold("LeftLowerArm", -95, 40, 0)
                        .Hold("LeftHand", 0, 0, -70)
                        .Rotate("Head", {{0, 24, -14, 0}, {2.2f, 26, -16, 0}, {3, 24, -14, 0}})
                        .Hold("Spine", 4, -4, 0)
                        .Done());
    // The forearm moves between 95 and 110 degrees, twice in 1.6 s, and ends on its first key so
    // that the scratching goes on evenly.
    poses.push_back(
        Maker("ScratchHead", 1.6f, true)
            .Hold("RightUpperArm", -30, 0, 125)
            .Rotate("RightLowerArm",
                    {{0, 0, 0, 95}, {0.4f, 0, 0, 110}, {0.8f, 0, 0, 95}, {1.2f, 0, 0, 110}, {1.6f, 0, 0, 95}})
            .Hold("Head", 8, 8, -10)
            .Done());
    poses.push_back(Maker("HandsBehindBack", 4, true)
                        .Hold("LeftUpperArm", 24, 0, -6)
                        .Hold("RightUpperArm", 24, 0, 6)
                        .Hold("LeftLowerArm", 15, 0, 70)
                        .Hold("RightLowerArm", 15, 0, -70)
                        .Hold("Chest", -3, 0, 0)
                        .Rotate("Head", {{0, -3, 0, 0}, {2, -4, 10, 0}, {4, -3, 0, 0}})
                        .Done());
    // Chest and head share their key times, the chest turning about a quarter as far, 10 degrees
    // to the head's 42. Equal neighbouring keys, at 1.2 and 2.6 s, hold the look before it moves
    // on.
    poses.push_back(
        Maker("LookAround", 6, true)
            .Rotate(
                "Head",
                {{0, 0, 0, 0}, {1.2f, -3, -42, 0}, {2.6f, -3, -42, 0}, {3.6f, 2, 38, 0}, {5, 2, 38, 0}, {6, 0, 0, 0}})
            .Rotate("Chest",
                    {{0, 0, 0, 0}, {1.2f, 0, -10, 0}, {2.6f, 0, -10, 0}, {3.6f, 0, 9, 0}, {5, 0, 9, 0}, {6, 0, 0, 0}})
            .Hold("LeftUpperArm", 2, 0, -5)
            .Hold("RightUpperArm", 2, 0, 5)
            .Done());
    return poses;
}

// ---- Gestures, on the upper body

Clip Wave()
{
    // The arm is up from 0.4 to 2.1 s and then returns close to the idle's arm. The controller
    // starts fading out at 0.88 of the clip, 2.29 s, when the arm is already coming down.
    return Maker("Wave", 2.6f, false)
        .Rotate("RightUpperArm", {{0, 0, 0, 5}, {0.4f, -15, 0, 105}, {2.1f, -15, 0, 105}, {2.6f, 0, 0, 5}})
        .Rotate("RightLowerArm", {{0, -10, 0, 0},
                                  {0.4f, 0, 0, 55},
                                  {0.7f, 0, 0, 25},
                                  {1.0f, 0, 0, 60},
                                  {1.3f, 0, 0, 25},
                                  {1.6f, 0, 0, 60},
                                  {1.9f, 0, 0, 30},
                                  {2.1f, 0, 0, 50},
                                  {2.6f, -10, 0, 0}})
        .Rotate("RightHand", {{0, 0, 0, 0}, {0.4f, 0, 0, 10}, {2.1f, 0, 0, 10}, {2.6f, 0, 0, 0}})
        .Rotate("Head", {{0, 0, 0, 0}, {0.4f, -4, 8, -6}, {2.1f, -4, 8, -6}, {2.6f, 0, 0, 0}})
        .Rotate("Chest", {{0, 0, 0, 0}, {0.4f, 0, 0, -3}, {2.1f, 0, 0, -3}, {2.6f, 0, 0, 0}})
        .Event(0, "BusyEvent")
        .Done();
}

/// The same keys for the other side of the body: turns and sideways swings change sign.
std::vector<Key> Mirror(const std::vector<Key>& keys)
{
    // X is kept because forward and back are the same on both sides: {0.35, -42, 26, 0} becomes
    // {0.35, -42, -26, 0}. The times stay, so both arms move together.
    std::vector<Key> mirrored;
    for (const Key& key : keys)
        mirrored.push_back({key[0], key[1], -key[2], -key[3]});
    return mirrored;
}

Clip Clap()
{
    const std::vector<Key> arm = {{0, 0, 0, -5}, {0.35f, -42, 26, 0}, {2.05f, -42, 26, 0}, {2.4f, 0, 0, -5}};
    std::vector<Key> forearm = {{0, -10, 0, 0}};
    // Each beat adds two keys 0.15 s apart, one for either end of the forearm's swing. The last
    // beat ends at 1.7 s and the keys after the loop carry on from 1.85 s, so a change in the
    // number of beats means moving those as well.
    for (int beat = 0; beat < 5; ++beat) {
        forearm.push_back({0.35f + 0.3f * float(beat), -75, -18, 0});
        forearm.push_back({0.5f + 0.3f * float(beat), -75, 12, 0});
    }
    forearm.push_back({1.85f, -75, -18, 0});
    forearm.push_back({2.05f, -75, -18, 0});
    forearm.push_back({2.4f, -10, 0, 0});
    return Maker("Clap", 2.4f, false)
        .Rotate("LeftUpperArm", arm)
        .Rotate("RightUpperArm", Mirror(arm))
        .Rotate("LeftLowerArm", forearm)
        .Rotate("RightLowerArm", Mirror(forearm))
        .Rotate("Head", {{0, 0, 0, 0}, {0.35f, 6, 0, 0}, {2.05f, 6, 0, 0}, {2.4f, 0, 0, 0}})
        .Event(0, "BusyEvent")
        .Done();
}

Clip PointOut(int which)
{
    // `which` must be 1 to 3, since one less than it is the index here.
    const char* names[] = {"PointOut1", "PointOut2", "PointOut3"};
    // The three variants share one timing: out by 0.4 s, held until 1.8 s, back at 2.2 s.
    Maker maker(names[which - 1], 2.2f, false);
    if (which == 1) {
        maker.Rotate("RightUpperArm", {{0, 0, 0, 5}, {0.4f, -85, -8, 4}, {1.8f, -85, -8, 4}, {2.2f, 0, 0, 5}})
            .Rotate("RightLowerArm", {{0, -10, 0, 0}, {0.4f, -5, 0, 0}, {1.8f, -5, 0, 0}, {2.2f, -10, 0, 0}})
            .Rotate("Head", {{0, 0, 0, 0}, {0.4f, 0, 4, 0}, {1.8f, 0, 4, 0}, {2.2f, 0, 0, 0}});
    } else if (which == 2) {
        // The second variant points with the left arm and turns the chest and head the same way.
        maker.Rotate("LeftUpperArm", {{0, 0, 0, -5}, {0.4f, -82, -35, 0}, {1.8f, -82, -35, 0}, {2.2f, 0, 0, -5}})
            .Rotate("LeftLowerArm", {{0, -10, 0, 0}, {0.4f, -5, 0, 0}, {1.8f, -5, 0, 0}, {2.2f, -10, 0, 0}})
            .Rotate("Chest", {{0, 0, 0, 0}, {0.4f, 0, -12, 0}, {1.8f, 0, -12, 0}, {2.2f, 0, 0, 0}})
            .Rotate("Head", {{0, 0, 0, 0}, {0.4f, 0, -25, 0}, {1.8f, 0, -25, 0}, {2.2f, 0, 0, 0}});
    } else {
        // At -135 degrees the arm is well past the horizontal, so this one points upwards, with
        // the head tipped back.
        maker.Rotate("RightUpperArm", {{0, 0, 0, 5}, {0.4f, -135, 18, 0}, {1.8f, -135, 18, 0}, {2.2f, 0, 0, 5}})
            .Rotate("RightLowerArm", {{0, -10, 0, 0}, {0.4f, -5, 0, 0}, {1.8f, -5, 0, 0}, {2.2f, -10, 0, 0}})
            .Rotate("Head", {{0, 0, 0, 0}, {0.4f, -20, 10, 0}, {1.8f, -20, 10, 0}, {2.2f, 0, 0, 0}});
    }
    return maker.Event(0, "BusyEvent").Done();
}

Clip HandUp()
{
    // The upper arm goes 168 degrees out and up, nearly vertical, and the forearm sways 6 degrees
    // to either side while it is held there.
    return Maker("HandUp", 3.4f, false)
        .Rotate("RightUpperArm", {{0, 0, 0, 5}, {0.5f, -10, 0, 168}, {2.9f, -10, 0, 168}, {3.4f, 0, 0, 5}})
        .Rotate(
            "RightLowerArm",
            {{0, -10, 0, 0}, {0.5f, 0, 0, 6}, {1.4f, 0, 0, -6}, {2.2f, 0, 0, 6}, {2.9f, 0, 0, 0}, {3.4f, -10, 0, 0}})
        .Rotate("Head", {{0, 0, 0, 0}, {0.5f, -8, 0, -4}, {2.9f, -8, 0, -4}, {3.4f, 0, 0, 0}})
        .Event(0, "BusyEvent")
        .Done();
}

/// The reactions to the emoticons a visitor sends: a smile, a thumbs-up, a hand on the heart, a laugh and surprise.
std::vector<std::pair<const char*, Clip>> Reactions()
{
    // The names become triggers and states in `MakeController`. Being string literals, they
    // outlive the list that points to them.
    std::vector<std::pair<const char*, Clip>> reactions;
    // Moves the head and chest alone; the "Smile" blend shape of the body mesh has the same name
    // but is not touched here.
    reactions.emplace_back(
        "Smile",
        Maker("Smile", 1.6f, false)
            .Rotate("Head", {{0, 0, 0, 0}, {0.3f, 6, 0, -10}, {0.7f, -2, 0, 8}, {1.1f, 4, 0, -6}, {1.6f, 0, 0, 0}})
            .Rotate("Chest", {{0, 0, 0, 0}, {0.5f, -3, 0, 0}, {1.6f, 0, 0, 0}})
            .Event(0, "BusyEvent")
            .Done());
    // The bent forearm goes from 125 to 135 degrees and back once, while the hand stays rolled by
    // 80 degrees.
    reactions.emplace_back(
        "Like", Maker("Like", 2, false)
                    .Rotate("RightUpperArm", {{0, 0, 0, 5}, {0.35f, -25, -10, 14}, {1.6f, -25, -10, 14}, {2, 0, 0, 5}})
                    .Rotate("RightLowerArm", {{0, -10, 0, 0},
                                              {0.35f, -125, 0, 0},
                                              {0.7f, -135, 0, 0},
                                              {1.0f, -125, 0, 0},
                                              {1.6f, -125, 0, 0},
                                              {2, -10, 0, 0}})
                    .Rotate("RightHand", {{0, 0, 0, 0}, {0.35f, 0, 0, -80}, {1.6f, 0, 0, -80}, {2, 0, 0, 0}})
                    .Rotate("Head", {{0, 0, 0, 0}, {0.35f, 4, 6, 0}, {1.6f, 4, 6, 0}, {2, 0, 0, 0}})
                    .Event(0, "BusyEvent")
                    .Done());
    // The right arm arrives at 0.45 s, just after the left at 0.4 s, so the hands do not land at
    // once.
    reactions.emplace_back(
        "Love",
        Maker("Love", 2.2f, false)
            .Rotate("LeftUpperArm", {{0, 0, 0, -5}, {0.4f, -28, 32, -4}, {1.8f, -28, 32, -4}, {2.2f, 0, 0, -5}})
            .Rotate("LeftLowerArm", {{0, -10, 0, 0}, {0.4f, -118, 38, 0}, {1.8f, -118, 38, 0}, {2.2f, -10, 0, 0}})
            .Rotate("RightUpperArm", {{0, 0, 0, 5}, {0.45f, -22, -20, 6}, {1.8f, -22, -20, 6}, {2.2f, 0, 0, 5}})
            .Rotate("RightLowerArm", {{0, -10, 0, 0}, {0.45f, -112, -52, 0}, {1.8f, -112, -52, 0}, {2.2f, -10, 0, 0}})
            .Rotate("Head", {{0, 0, 0, 0}, {0.4f, 8, 0, 12}, {1.8f, 8, 0, 12}, {2.2f, 0, 0, 0}})
            .Event(0, "BusyEvent")
            .Done());
    // From 0.3 to 1.2 s the chest rocks between about -7 and -2 degrees, changing direction every
    // 0.15 s, for the shaking of a laugh.
    reactions.emplace_back(
        "Laugh",
        Maker("Laugh", 2, false)
            .Rotate("Head", {{0, 0, 0, 0}, {0.3f, -22, 0, 0}, {1.6f, -22, 0, 4}, {2, 0, 0, 0}})
            .Rotate("Chest", {{0, 0, 0, 0},
                              {0.3f, -6, 0, 0},
                              {0.45f, -2, 0, 0},
                              {0.6f, -7, 0, 0},
                              {0.75f, -2, 0, 0},
                              {0.9f, -7, 0, 0},
                              {1.05f, -2, 0, 0},
                              {1.2f, -7, 0, 0},
                              {1.6f, -4, 0, 0},
                              {2, 0, 0, 0}})
            .Rotate("LeftUpperArm", {{0, 0, 0, -5}, {0.3f, -12, 20, -14}, {1.6f, -12, 20, -14}, {2, 0, 0, -5}})
            .Rotate("RightUpperArm", {{0, 0, 0, 5}, {0.3f, -12, -20, 14}, {1.6f, -12, -20, 14}, {2, 0, 0, 5}})
            .Rotate("LeftLowerArm", {{0, -10, 0, 0}, {0.3f, -80, 30, 0}, {1.6f, -80, 30, 0}, {2, -10, 0, 0}})
            .Rotate("RightLowerArm", {{0, -10, 0, 0}, {0.3f, -80, -30, 0}, {1.6f, -80, -30, 0}, {2, -10, 0, 0}})
            .Event(0, "BusyEvent")
            .Done());
    // The pose is reached in 0.25 s, sooner than in the other reactions, and held until 1.4 s.
    reactions.emplace_back(
        "Surprised",
        Maker("Surprised", 1.8f, false)
            .Rotate("LeftUpperArm", {{0, 0, 0, -5}, {0.25f, -38, 18, -22}, {1.4f, -38, 18, -22}, {1.8f, 0, 0, -5}})
            .Rotate("RightUpperArm", {{0, 0, 0, 5}, {0.25f, -38, -18, 22}, {1.4f, -38, -18, 22}, {1.8f, 0, 0, 5}})
            .Rotate("LeftLowerArm", {{0, -10, 0, 0}, {0.25f, -135, 10, 0}, {1.4f, -135, 10, 0}, {1.8f, -10, 0, 0}})
            .Rotate("RightLowerArm", {{0, -10, 0, 0}, {0.25f, -135, -10, 0}, {1.4f, -135, -10, 0}, {1.8f, -10, 0, 0}})
            .Rotate("Head", {{0, 0, 0, 0}, {0.25f, -12, 0, 0}, {1.4f, -12, 0, 0}, {1.8f, 0, 0, 0}})
            .Rotate("Spine", {{0, 0, 0, 0}, {0.25f, -5, 0, 0}, {1.4f, -5, 0, 0}, {1.8f, 0, 0, 0}})
            .Event(0, "BusyEvent")
            .Done());
    return reactions;
}

/// Small nods and tilts while speaking.
Clip Talking()
{
    // Uneven key spacing keeps the nods from looking regular, and both joints return to zero at
    // the end for the loop. There is no event, so speaking does not announce the figure as busy.
    return Maker("Talking", 2.4f, true)
        .Rotate("Head", {{0, 0, 0, 0},
                         {0.3f, 5, 3, -3},
                         {0.6f, -1, -2, 2},
                         {0.9f, 4, 0, 0},
                         {1.3f, 0, 4, 3},
                         {1.7f, 5, -3, -2},
                         {2.0f, 1, 0, 0},
                         {2.4f, 0, 0, 0}})
        .Rotate("Neck", {{0, 0, 0, 0}, {1.2f, 2, 2, 0}, {2.4f, 0, 0, 0}})
        .Done();
}

// ---- Sitting

/// The seated pose: thighs forward, shins down, hands on the thighs, the hips lowered onto a seat 0.45 m high.
Maker Seated(const char* name, float length)
{
    // Returns the maker unfinished, so that a caller can replace joints before `Done`. Keys that a
    // caller adds have to span the same `length`.
    Maker maker(name, length, true);
    // The shins turn back by the 88 degrees that the thighs come forward, so they stand upright.
    // The hips are 0.42 m lower than at rest, which puts the male hips at 0.56 m.
    maker.Move("Hips", {{0, 0, -0.42f, -0.05f}, {length, 0, -0.42f, -0.05f}})
        .Cycle("Spine", [](float p) { return Angles(-4 + 1.2f * Sin(p, 2), 0, 0); })
        .Cycle("Chest", [](float p) { return Angles(-1.2f * Sin(p, 2), 0, 0); })
        .Cycle("Head", [](float p) { return Angles(4, 5 * Sin(p), 0); })
        .Hold("LeftUpperLeg", -88, -4, 0)
        .Hold("RightUpperLeg", -88, 4, 0)
        .Hold("LeftLowerLeg", 88, 0, 0)
        .Hold("RightLowerLeg", 88, 0, 0)
        .Hold("LeftUpperArm", -22, 8, -8)
        .Hold("RightUpperArm", -22, -8, 8)
        .Hold("LeftLowerArm", -48, 0, 0)
        .Hold("RightLowerArm", -48, 0, 0);
    return maker;
}

Clip SitDown()
{
    // Starts from standing and ends on the values that `Seated` has for hips, spine, legs and
    // arms, so the fade into "Sitting" has little to bridge. Halfway, the hips are 0.12 m back and
    // the spine leans 28 degrees forward to balance them. A change to the seated pose must be made
    // here and in `StandUp` as well.
    return Maker("SitDown", 1.1f, false)
        .Move("Hips", {{0, 0, 0, 0}, {0.5f, 0, -0.22f, -0.12f}, {1.1f, 0, -0.42f, -0.05f}})
        .Rotate("Spine", {{0, 0, 0, 0}, {0.5f, 28, 0, 0}, {1.1f, -4, 0, 0}})
        .Rotate("LeftUpperLeg", {{0, 0, 0, 0}, {0.5f, -55, -2, 0}, {1.1f, -88, -4, 0}})
        .Rotate("RightUpperLeg", {{0, 0, 0, 0}, {0.5f, -55, 2, 0}, {1.1f, -88, 4, 0}})
        .Rotate("LeftLowerLeg", {{0, 0, 0, 0}, {0.5f, 75, 0, 0}, {1.1f, 88, 0, 0}})
        .Rotate("RightLowerLeg", {{0, 0, 0, 0}, {0.5f, 75, 0, 0}, {1.1f, 88, 0, 0}})
        .Rotate("LeftFoot", {{0, 0, 0, 0}, {0.5f, 20, 0, 0}, {1.1f, 0, 0, 0}})
        .Rotate("RightFoot", {{0, 0, 0, 0}, {0.5f, 20, 0, 0}, {1.1f, 0, 0, 0}})
        .Rotate("LeftUpperArm", {{0, 0, 0, -5}, {0.5f, -30, 0, -10}, {1.1f, -22, 8, -8}})
        .Rotate("RightUpperArm", {{0, 0, 0, 5}, {0.5f, -30, 0, 10}, {1.1f, -22, -8, 8}})
        .Rotate("LeftLowerArm", {{0, -10, 0, 0}, {1.1f, -48, 0, 0}})
        .Rotate("RightLowerArm", {{0, -10, 0, 0}, {1.1f, -48, 0, 0}})
        .Event(0, "BusyEvent")
        .Done();
}

Clip StandUp()
{
    // Runs the way of `SitDown` in reverse, from the seated values to standing, with the forward
    // lean at its greatest at 0.45 s, before the legs straighten.
    return Maker("StandUp", 1.1f, false)
        .Move("Hips", {{0, 0, -0.42f, -0.05f}, {0.5f, 0, -0.24f, -0.1f}, {1.1f, 0, 0, 0}})
        .Rotate("Spine", {{0, -4, 0, 0}, {0.45f, 30, 0, 0}, {1.1f, 0, 0, 0}})
        .Rotate("LeftUpperLeg", {{0, -88, -4, 0}, {0.5f, -55, -2, 0}, {1.1f, 0, 0, 0}})
        .Rotate("RightUpperLeg", {{0, -88, 4, 0}, {0.5f, -55, 2, 0}, {1.1f, 0, 0, 0}})
        .Rotate("LeftLowerLeg", {{0, 88, 0, 0}, {0.5f, 75, 0, 0}, {1.1f, 0, 0, 0}})
        .Rotate("RightLowerLeg", {{0, 88, 0, 0}, {0.5f, 75, 0, 0}, {1.1f, 0, 0, 0}})
        .Rotate("LeftFoot", {{0, 0, 0, 0}, {0.5f, 20, 0, 0}, {1.1f, 0, 0, 0}})
        .Rotate("RightFoot", {{0, 0, 0, 0}, {0.5f, 20, 0, 0}, {1.1f, 0, 0, 0}})
        .Rotate("LeftUpperArm", {{0, -22, 8, -8}, {0.5f, -30, 0, -10}, {1.1f, 0, 0, -5}})
        .Rotate("RightUpperArm", {{0, -22, -8, 8}, {0.5f, -30, 0, 10}, {1.1f, 0, 0, 5}})
        .Rotate("LeftLowerArm", {{0, -48, 0, 0}, {1.1f, -10, 0, 0}})
        .Rotate("RightLowerArm", {{0, -48, 0, 0}, {1.1f, -10, 0, 0}})
        .Event(1.0f, "IdleEvent")
        .Done();
}

/// The seated lower-body poses 1 to 8.
std::vector<Clip> SittingBottomPoses()
{
    // Each pose overrides joints of `Seated` and gets the rest from it. The order sets the numbers
    // 1 to 8 that "SittingBottom" selects.
    std::vector<Clip> poses;
    // The left thigh is raised by another 12 degrees and turned 16 to the right, over the right
    // leg, which keeps close to the seated pose.
    poses.push_back(Seated("SitLegsCrossed", 4)
                        .Hold("LeftUpperLeg", -100, 16, 0)
                        .Hold("LeftLowerLeg", 75, 0, 0)
                        .Hold("LeftFoot", 20, 0, 0)
                        .Hold("RightUpperLeg", -88, 2, 0)
                        .Done());
    // Replaces the breathing spine of `Seated` with one that leans back 10 degrees instead of 4.
    // With thighs at -80 and knees at 22, the shins slope forward at 58 degrees from the vertical.
    poses.push_back(Seated("SitLegsStretched", 4)
                        .Hold("LeftUpperLeg", -80, -4, 0)
                        .Hold("RightUpperLeg", -80, 4, 0)
                        .Hold("LeftLowerLeg", 22, 0, 0)
                        .Hold("RightLowerLeg", 22, 0, 0)
                        .Hold("LeftFoot", -12, 0, 0)
                        .Hold("RightFoot", -12, 0, 0)
                        .Cycle("Spine", [](float p) { return Angles(-10 + 1.2f * Sin(p, 2), 0, 0); })
                        .Done());
    // Bending the knees by 118 degrees against thighs at -88 takes the shins 30 degrees back from
    // the vertical, under the seat.
    poses.push_back(Seated("SitFeetTucked", 4)
                        .Hold("LeftLowerLeg", 118, 0, 0)
                        .Hold("RightLowerLeg", 118, 0, 0)
                        .Hold("LeftFoot", 25, 0, 0)
                        .Hold("RightFoot", 25, 0, 0)
                        .Done());
    poses.push_back(Seated("SitKneesApart", 4)
                        .Hold("LeftUpperLeg", -88, -22, 0)
                        .Hold("RightUpperLeg", -88, 22, 0)
                        .Hold("LeftLowerLeg", 92, 0, 0)
                        .Hold("RightLowerLeg", 92, 0, 0)
                        .Done());
    // Beats in the same rhythm as "StandTapFoot", with taps at 0.15 and 0.75 s, so a pass of 1.2 s
    // holds two even taps.
    poses.push_back(Seated("SitFootTapping", 1.2f)
                        .Rotate("RightFoot", {{0, 0, 0, 0},
                                              {0.15f, -24, 0, 0},
                                              {0.3f, 0, 0, 0},
                                              {0.6f, 0, 0, 0},
                                              {0.75f, -24, 0, 0},
                                              {0.9f, 0, 0, 0},
                                              {1.2f, 0, 0, 0}})
                        .Done());
    // Opposite signs make the shins swing in turn: at a quarter of the pass the left knee is at 98
    // degrees and the right at 62.
    poses.push_back(Seated("SitLegSwing", 1.6f)
                        .Cycle("LeftLowerLeg", [](float p) { return Angles(80 + 18 * Sin(p), 0, 0); })
                        .Cycle("RightLowerLeg", [](float p) { return Angles(80 - 18 * Sin(p), 0, 0); })
                        .Done());
    // The thighs turn inwards, against their signs in `Seated`, and the left knee is bent 4
    // degrees less, which puts the left shin slightly in front.
    poses.push_back(Seated("SitAnklesCrossed", 4)
                        .Hold("LeftUpperLeg", -86, 5, 0)
                        .Hold("RightUpperLeg", -86, -5, 0)
                        .Hold("LeftLowerLeg", 62, 0, 0)
                        .Hold("RightLowerLeg", 66, 0, 0)
                        .Hold("LeftFoot", -6, 0, 0)
                        .Done());
    // Thigh and foot follow the same wave, so the knee rises as the heel lifts, twice a second:
    // -97 and 24 degrees at the top, -87 and 0 at the bottom.
    poses.push_back(Seated("SitLegBounce", 0.5f)
                        .Cycle("LeftUpperLeg", [](float p) { return Angles(-92 - 5 * Sin(p), -4, 0); })
                        .Cycle("LeftFoot", [](float p) { return Angles(12 + 12 * Sin(p), 0, 0); })
                        .Done());
    return poses;
}

/// The seated upper-body poses 1 and 2.
std::vector<Clip> SittingTopPoses()
{
    // Played on the upper-body layer over a seated lower pose, so the spine here takes the place
    // of the one from `Seated`.
    std::vector<Clip> poses;
    poses.push_back(Maker("SitChinOnHand", 4, true)
                        .Hold("Spine", 18, 0, 0)
                        .Hold("Chest", 6, 0, 0)
                        .Hold("RightUpperArm", -48, -18, 6)
                        .Hold("RightLowerArm", -138, 0, 0)
                        .Hold("LeftUpperArm", -30, 16, -6)
                        .Hold("LeftLowerArm", -70, 30, 0)
                        .Rotate("Head", {{0, -14, 0, 6}, {2, -12, 6, 8}, {4, -14, 0, 6}})
                        .Done());
    // The arms are those of "ArmsCrossed"; the spine and head differ.
    poses.push_back(Maker("SitArmsCrossed", 4, true)
                        .Hold("Spine", -6, 0, 0)
                        .Hold("LeftUpperArm", -30, 30, -12)
                        .Hold("RightUpperArm", -32, -30, 12)
                        .Hold("LeftLowerArm", -105, 35, 0)
                        .Hold("RightLowerArm", -100, -35, 0)
                        .Rotate("Head", {{0, 4, 0, 0}, {2, 2, -8, 0}, {4, 4, 0, 0}})
                        .Done());
    return poses;
}

// ---- Dances and exercises, on the whole body

Clip DanceTwist()
{
    Maker maker("DanceTwist", 1.0f, true);
    // The spine's 22 degrees and the chest's 10 together undo the 32 of the hips, so the shoulders
    // keep facing ahead while the hips twist; the thighs undo the same 32 for the legs. A squared
    // sine of two waves gives four dips in a pass, one each quarter second.
    return maker.Cycle("Hips", [](float p) { return Angles(6, 32 * Sin(p), 0); })
        .CycleMove("Hips", [](float p) { return QVector3D(0, -0.09f - 0.03f * std::pow(Sin(p, 2), 2), 0); })
        .Cycle("Spine", [](float p) { return Angles(6, -22 * Sin(p), 0); })
        .Cycle("Chest", [](float p) { return Angles(0, -10 * Sin(p), 0); })
        .Cycle("Head", [](float p) { return Angles(0, 8 * Sin(p), 4 * Sin(p, 2)); })
        .Cycle("LeftUpperLeg", [](float p) { return Angles(-22, -32 * Sin(p), -4); })
        .Cycle("RightUpperLeg", [](float p) { return Angles(-22, -32 * Sin(p), 4); })
        .Cycle("LeftLowerLeg", [](float p) { return Angles(36 + 6 * Sin(p, 2), 0, 0); })
        .Cycle("RightLowerLeg", [](float p) { return Angles(36 + 6 * Sin(p, 2), 0, 0); })
        .Cycle("LeftFoot", [](float) { return Angles(-14, 0, 0); })
        .Cycle("RightFoot", [](float) { return Angles(-14, 0, 0); })
        .Cycle("LeftUpperArm", [](float p) { return Angles(-25 + 20 * Sin(p), 0, -48); })
        .Cycle("RightUpperArm", [](float p) { return Angles(-25 - 20 * Sin(p), 0, 48); })
        .Cycle("LeftLowerArm", [](float) { return Angles(-95, 0, 0); })
        .Cycle("RightLowerArm", [](float) { return Angles(-95, 0, 0); })
        .Event(0, "BusyEvent")
        .Done();
}

// The whole figure leans from side to side on one wave. Both arms add the same 10 * Sin(p) to
// their raised angles, so they sway in parallel instead of opening and closing. The left knee
// bends further in the first half of the pass, the right in the second.
Clip DanceHandsUp()
{
    return Maker("DanceHandsUp", 1.2f, true)
        .Cycle("Hips", [](float p) { return Angles(0, 0, 6 * Sin(p)); })
        .CycleMove("Hips",
                   [](float p) { return QVector3D(0.05f * Sin(p), -0.04f - 0.04f * std::pow(Sin(p, 2), 2), 0); })
        .Cycle("Spine", [](float p) { return Angles(-4, 0, -8 * Sin(p)); })
        .Cycle("Chest", [](float p) { return Angles(-3, 0, -6 * Sin(p)); })
        .Cycle("Head", [](float p) { return Angles(-8 + 6 * Sin(p, 2), 0, 8 * Sin(p)); })
        .Cycle("LeftUpperArm", [](float p) { return Angles(-8, 0, -158 + 10 * Sin(p)); })
        .Cycle("RightUpperArm", [](float p) { return Angles(-8, 0, 158 + 10 * Sin(p)); })
        .Cycle("LeftLowerArm", [](float p) { return Angles(0, 0, 18 * Sin(p, 1, 0.2f)); })
        .Cycle("RightLowerArm", [](float p) { return Angles(0, 0, 18 * Sin(p, 1, 0.2f)); })
        .Cycle("LeftUpperLeg", [](float p) { return Angles(-8 - 8 * Positive(Sin(p)), 0, -3); })
        .Cycle("RightUpperLeg", [](float p) { return Angles(-8 - 8 * Positive(-Sin(p)), 0, 3); })
        .Cycle("LeftLowerLeg", [](float p) { return Angles(14 + 18 * Positive(Sin(p)), 0, 0); })
        .Cycle("RightLowerLeg", [](float p) { return Angles(14 + 18 * Positive(-Sin(p)), 0, 0); })
        .Event(0, "BusyEvent")
        .Done();
}

Clip DanceYmca()
{
    // Y, M, C and A, one beat each, with a bounce on every half beat.
    Maker maker("DanceYMCA", 4, true);
    // Each letter is held for 0.7 s and the next is reached in the 0.3 s after it, which is why
    // the arms' key times come in pairs. At 4 s the first letter returns for the loop.
    maker
        .Rotate("LeftUpperArm", {{0, -10, 0, -145},
                                 {0.7f, -10, 0, -145},
                                 {1, -20, 0, -125},
                                 {1.7f, -20, 0, -125},
                                 {2, -10, 0, -140},
                                 {2.7f, -10, 0, -140},
                                 {3, -5, 0, -160},
                                 {3.7f, -5, 0, -160},
                                 {4, -10, 0, -145}})
        .Rotate("RightUpperArm", {{0, -10, 0, 145},
                                  {0.7f, -10, 0, 145},
                                  {1, -20, 0, 125},
                                  {1.7f, -20, 0, 125},
                                  {2, -25, 0, 60},
                                  {2.7f, -25, 0, 60},
                                  {3, -5, 0, 160},
                                  {3.7f, -5, 0, 160},
                                  {4, -10, 0, 145}})
        .Rotate("LeftLowerArm", {{0, 0, 0, 0},
                                 {0.7f, 0, 0, 0},
                                 {1, 0, 0, -100},
                                 {1.7f, 0, 0, -100},
                                 {2, 0, 0, 45},
                                 {2.7f, 0, 0, 45},
                                 {3, 0, 0, -35},
                                 {3.7f, 0, 0, -35},
                                 {4, 0, 0, 0}})
        .Rotate("RightLowerArm", {{0, 0, 0, 0},
                                  {0.7f, 0, 0, 0},
                                  {1, 0, 0, 100},
                                  {1.7f, 0, 0, 100},
                                  {2, 0, 0, 70},
                                  {2.7f, 0, 0, 70},
                                  {3, 0, 0, 35},
                                  {3.7f, 0, 0, 35},
                                  {4, 0, 0, 0}})
        .Rotate("Chest", {{0, 0, 0, 0}, {2, 0, 0, 0}, {2.3f, 0, 0, 8}, {2.7f, 0, 0, 8}, {3, 0, 0, 0}, {4, 0, 0, 0}})
        .Rotate("Head", {{0, -10, 0, 0}, {1, 0, 0, 0}, {2, -4, -10, 6}, {3, -12, 0, 0}, {4, -10, 0, 0}});
    // Eight squared waves make 16 dips in the pass, so 64 samples give four to a dip. The default
    // 16 would land on the zeros alone and lose the bounce. The thighs go forward by half of the
    // knee's bend, 11 to 22 degrees, which keeps the feet under the hips.
    return maker
        .CycleMove(
            "Hips", [](float p) { return QVector3D(0, -0.05f * std::pow(Sin(p, 8), 2), 0); }, 64)
        .Cycle(
            "LeftLowerLeg", [](float p) { return Angles(22 * std::pow(Sin(p, 8), 2), 0, 0); }, 64)
        .Cycle(
            "RightLowerLeg", [](float p) { return Angles(22 * std::pow(Sin(p, 8), 2), 0, 0); }, 64)
        .Cycle(
            "LeftUpperLeg", [](float p) { return Angles(-11 * std::pow(Sin(p, 8), 2), 0, -5); }, 64)
        .Cycle(
            "RightUpperLeg", [](float p) { return Angles(-11 * std::pow(Sin(p, 8), 2), 0, 5); }, 64)
        .Event(0, "BusyEvent")
        .Done();
}

// A lower and faster variant of `DanceTwist`: the hips sink by at least 0.2 m and the pass lasts
// 0.8 s. The thighs again undo the twist of the hips in full, while the spine and chest go 6
// degrees beyond it.
Clip DanceTwist2()
{
    return Maker("DanceTwist2", 0.8f, true)
        .Cycle("Hips", [](float p) { return Angles(14, 30 * Sin(p), 0); })
        .CycleMove("Hips", [](float p) { return QVector3D(0, -0.2f - 0.03f * std::pow(Sin(p, 2), 2), 0); })
        .Cycle("Spine", [](float p) { return Angles(8, -24 * Sin(p), 0); })
        .Cycle("Chest", [](float p) { return Angles(0, -12 * Sin(p), 0); })
        .Cycle("Head", [](float p) { return Angles(-14, 6 * Sin(p), 0); })
        .Cycle("LeftUpperLeg", [](float p) { return Angles(-45, -30 * Sin(p), -6); })
        .Cycle("RightUpperLeg", [](float p) { return Angles(-45, -30 * Sin(p), 6); })
        .Cycle("LeftLowerLeg", [](float) { return Angles(70, 0, 0); })
        .Cycle("RightLowerLeg", [](float) { return Angles(70, 0, 0); })
        .Cycle("LeftFoot", [](float) { return Angles(-25, 0, 0); })
        .Cycle("RightFoot", [](float) { return Angles(-25, 0, 0); })
        .Cycle("LeftUpperArm", [](float p) { return Angles(-60, 25 * Sin(p), -20); })
        .Cycle("RightUpperArm", [](float p) { return Angles(-60, 25 * Sin(p), 20); })
        .Cycle("LeftLowerArm", [](float) { return Angles(-60, 0, 0); })
        .Cycle("RightLowerArm", [](float) { return Angles(-60, 0, 0); })
        .Event(0, "BusyEvent")
        .Done();
}

Clip DanceMessAround()
{
    Maker maker("DanceMessAround", 2.0f, true);
    // Sampled at 32 because the head and forearms go through four waves a pass, which leaves eight
    // samples for each. Sine and cosine of the same wave carry the upper arms round a loop twice a
    // pass, the right arm half a wave off the left. The left leg lifts in the second half of the
    // pass and the right in the first.
    return maker
        .CycleMove(
            "Hips", [](float p) { return QVector3D(0.1f * Sin(p), -0.05f - 0.04f * std::pow(Sin(p, 2), 2), 0); }, 32)
        .Cycle(
            "Hips", [](float p) { return Angles(0, 10 * Sin(p), 6 * Sin(p)); }, 32)
        .Cycle(
            "Spine", [](float p) { return Angles(4, -6 * Sin(p), -6 * Sin(p)); }, 32)
        .Cycle(
            "Head", [](float p) { return Angles(6 * Sin(p, 4), 10 * Sin(p), -6 * Sin(p)); }, 32)
        .Cycle(
            "LeftUpperLeg",
            [](float p) { return Angles(-30 * Positive(Sin(p, 1, 0.5f)), 0, -6 - 6 * Positive(Sin(p))); }, 32)
        .Cycle(
            "RightUpperLeg",
            [](float p) { return Angles(-30 * Positive(Sin(p)), 0, 6 + 6 * Positive(Sin(p, 1, 0.5f))); }, 32)
        .Cycle(
            "LeftLowerLeg", [](float p) { return Angles(10 + 50 * Positive(Sin(p, 1, 0.5f)), 0, 0); }, 32)
        .Cycle(
            "RightLowerLeg", [](float p) { return Angles(10 + 50 * Positive(Sin(p)), 0, 0); }, 32)
        .Cycle(
            "LeftUpperArm", [](float p) { return Angles(-70 + 45 * Sin(p, 2), 0, -30 + 25 * Cos(p, 2)); }, 32)
        .Cycle(
            "RightUpperArm", [](float p) { return Angles(-70 + 45 * Sin(p, 2, 0.5f), 0, 30 - 25 * Cos(p, 2, 0.5f)); },
            32)
        .Cycle(
            "LeftLowerArm", [](float p) { return Angles(-70 + 20 * Sin(p, 4), 0, 0); }, 32)
        .Cycle(
            "RightLowerArm", [](float p) { return Angles(-70 + 20 * Sin(p, 4, 0.5f), 0, 0); }, 32)
        .Event(0, "BusyEvent")
        .Done();
}

// Down in 0.9 s, held until 1.3 s, and up by 2.2 s. The X angles from hips to foot cancel out at
// the bottom, 12 - 98 + 112 - 26 = 0, and the feet undo the 6 degrees of spread, so the soles stay
// flat. Change one of them and the others must follow.
Clip Squat()
{
    return Maker("SquatGym", 2.2f, true)
        .Move("Hips", {{0, 0, 0, 0}, {0.9f, 0, -0.42f, -0.16f}, {1.3f, 0, -0.42f, -0.16f}, {2.2f, 0, 0, 0}})
        .Rotate("Hips", {{0, 0, 0, 0}, {0.9f, 12, 0, 0}, {1.3f, 12, 0, 0}, {2.2f, 0, 0, 0}})
        .Rotate("Spine", {{0, 0, 0, 0}, {0.9f, 22, 0, 0}, {1.3f, 22, 0, 0}, {2.2f, 0, 0, 0}})
        .Rotate("Head", {{0, 0, 0, 0}, {0.9f, -28, 0, 0}, {1.3f, -28, 0, 0}, {2.2f, 0, 0, 0}})
        .Rotate("LeftUpperLeg", {{0, 0, 0, -6}, {0.9f, -98, -8, -6}, {1.3f, -98, -8, -6}, {2.2f, 0, 0, -6}})
        .Rotate("RightUpperLeg", {{0, 0, 0, 6}, {0.9f, -98, 8, 6}, {1.3f, -98, 8, 6}, {2.2f, 0, 0, 6}})
        .Rotate("LeftLowerLeg", {{0, 0, 0, 0}, {0.9f, 112, 0, 0}, {1.3f, 112, 0, 0}, {2.2f, 0, 0, 0}})
        .Rotate("RightLowerLeg", {{0, 0, 0, 0}, {0.9f, 112, 0, 0}, {1.3f, 112, 0, 0}, {2.2f, 0, 0, 0}})
        .Rotate("LeftFoot", {{0, 0, 0, 6}, {0.9f, -26, 0, 6}, {1.3f, -26, 0, 6}, {2.2f, 0, 0, 6}})
        .Rotate("RightFoot", {{0, 0, 0, -6}, {0.9f, -26, 0, -6}, {1.3f, -26, 0, -6}, {2.2f, 0, 0, -6}})
        .Rotate("LeftUpperArm", {{0, 0, 0, -5}, {0.9f, -100, 4, 0}, {1.3f, -100, 4, 0}, {2.2f, 0, 0, -5}})
        .Rotate("RightUpperArm", {{0, 0, 0, 5}, {0.9f, -100, -4, 0}, {1.3f, -100, -4, 0}, {2.2f, 0, 0, 5}})
        .Event(0, "BusyEvent")
        .Done();
}

// The hips carry the tilt of the whole plank, 66 degrees when raised and 79 when lowered. Raised,
// the arms swing 66 degrees forward and so stand upright on the floor; lowered, -22 and -60
// against 79 leave the forearms within about 3 degrees of upright.
Clip PushUp()
{
    // A plank on the hands and toes, lowered and raised by the elbows.
    return Maker("PushUpGym", 1.8f, true)
        .Move("Hips",
              {{0, 0, -0.52f, 0.35f}, {0.8f, 0, -0.7f, 0.42f}, {1.0f, 0, -0.7f, 0.42f}, {1.8f, 0, -0.52f, 0.35f}})
        .Rotate("Hips", {{0, 66, 0, 0}, {0.8f, 79, 0, 0}, {1.0f, 79, 0, 0}, {1.8f, 66, 0, 0}})
        .Hold("Spine", 0, 0, 0)
        .Rotate("Head", {{0, -45, 0, 0}, {0.8f, -55, 0, 0}, {1.0f, -55, 0, 0}, {1.8f, -45, 0, 0}})
        .Rotate("LeftUpperArm", {{0, -66, 0, -12}, {0.8f, -22, 0, -45}, {1.0f, -22, 0, -45}, {1.8f, -66, 0, -12}})
        .Rotate("RightUpperArm", {{0, -66, 0, 12}, {0.8f, -22, 0, 45}, {1.0f, -22, 0, 45}, {1.8f, -66, 0, 12}})
        .Rotate("LeftLowerArm", {{0, 0, 0, 0}, {0.8f, -60, 0, 20}, {1.0f, -60, 0, 20}, {1.8f, 0, 0, 0}})
        .Rotate("RightLowerArm", {{0, 0, 0, 0}, {0.8f, -60, 0, -20}, {1.0f, -60, 0, -20}, {1.8f, 0, 0, 0}})
        .Rotate("LeftHand", {{0, -60, 0, 0}, {1.8f, -60, 0, 0}})
        .Rotate("RightHand", {{0, -60, 0, 0}, {1.8f, -60, 0, 0}})
        .Hold("LeftFoot", 60, 0, 0)
        .Hold("RightFoot", 60, 0, 0)
        .Hold("LeftUpperLeg", 0, 0, -3)
        .Hold("RightUpperLeg", 0, 0, 3)
        .Event(0, "BusyEvent")
        .Done();
}

} // namespace

namespace {

// Holds the clips, each made once. Members are initialised in the order they are declared, so
// `idle` must stay above `standingBottom`, which is built over it.
struct Library {
    Clip idle = Idle();
    // Serves forwards and, at speed -1 in the controller, backwards.
    Clip walk = Stride("Walk", 1.05f, 0);
    Clip run = Stride("Run", 0.68f, 1);
    Clip turnLeft = Turn("TurnLeft", -1);
    Clip turnRight = Turn("TurnRight", 1);
    std::vector<Clip> standingBottom = StandingBottomPoses(idle);
    std::vector<Clip> standingTop = StandingTopPoses();
    Clip sitDown = SitDown();
    // The event is added here and not in `Seated`, so the numbered sitting poses made from it do
    // not send it.
    Clip seated = Seated("Sitting", 4).Event(0.5f, "IdleEvent").Done();
    Clip standUp = StandUp();
    std::vector<Clip> sittingBottom = SittingBottomPoses();
    std::vector<Clip> sittingTop = SittingTopPoses();
    // Adding an entry here is enough for a new gesture: `MakeController` derives its trigger, its
    // state and its transitions from the list. The name must not clash with another parameter.
    std::vector<std::pair<const char*, Clip>> gestures = {
        {"Wave", Wave()},           {"Clap", Clap()},           {"PointOut1", PointOut(1)},
        {"PointOut2", PointOut(2)}, {"PointOut3", PointOut(3)}, {"HandUp", HandUp()},
    };
    std::vector<std::pair<const char*, Clip>> reactions = Reactions();
    Clip talking = Talking();
    // These run while their bool is true; the ones below start on a trigger and last until
    // something else takes over.
    std::vector<std::pair<const char*, Clip>> boolDances = {{"Dance_Twist", DanceTwist()},
                                                            {"Dance_HandsUp", DanceHandsUp()}};
    std::vector<std::pair<const char*, Clip>> triggeredDances = {{"Dance_YMCA", DanceYmca()},
                                                                 {"Dance_Twist2", DanceTwist2()},
                                                                 {"Dance_MessAround", DanceMessAround()},
                                                                 {"SquatGym", Squat()},
                                                                 {"PushUpGym", PushUp()}};
};

// Built on first use rather than at program start, and shared by the controller and `Clips`.
const Library& TheLibrary()
{
    static const Library library;
    return library;
}

using C = AnimatorController;

// `value` matters to the comparisons; calls with `If` and `IfNot` leave it at 0.
C::Condition Is(const char* parameter, C::Condition::Test test, float value = 0)
{
    return {parameter, test, value};
}

/// Standing still: no walking and no turning.
std::vector<C::Condition> Still()
{
    // Two tests per parameter fence off a range around zero, as a condition compares with one
    // value. `LeaveWhenMoving` uses the same limits and has to be changed together with this, or a
    // pose could be left the moment it is entered.
    return {Is("Speed", C::Condition::Less, 0.05f), Is("Speed", C::Condition::Greater, -0.05f),
            Is("TurningSpeed", C::Condition::Less, 0.1f), Is("TurningSpeed", C::Condition::Greater, -0.1f)};
}

// Takes the list by value, so the caller's is not changed.
std::vector<C::Condition> With(std::vector<C::Condition> conditions, const C::Condition& more)
{
    conditions.push_back(more);
    return conditions;
}

/// The ways out of a still state: starting to walk or to turn.
void LeaveWhenMoving(C::Layer& layer, const QString& from, const QString& to)
{
    // The conditions of one transition must all hold, so four alternatives need four transitions.
    for (const C::Condition& moving :
         {Is("Speed", C::Condition::Greater, 0.05f), Is("Speed", C::Condition::Less, -0.05f),
          Is("TurningSpeed", C::Condition::Greater, 0.1f), Is("TurningSpeed", C::Condition::Less, -0.1f)})
        layer.transitions.push_back({from, to, {moving}, 0.3f, {}});
}

// Creates the parameters first, then the layers from bottom to top. Transitions and conditions
// refer to states and parameters by name, so a misspelling still compiles.
std::shared_ptr<const C> MakeController()
{
    const Library& clips = TheLibrary();
    auto controller = std::make_shared<C>();
    controller->name = "Humanoid";
    controller->parameters = {
        {"Speed", C::Kind::Float, 0},        {"TurningSpeed", C::Kind::Float, 0}, {"StandingTop", C::Kind::Int, 0},
        {"StandingBottom", C::Kind::Int, 0}, {"SittingTop", C::Kind::Int, 0},     {"SittingBottom", C::Kind::Int, 0},
        {"Sit", C::Kind::Bool, 0},
    };
    for (const auto& [name, clip] : clips.gestures)
        controller->parameters.push_back({name, C::Kind::Trigger, 0});
    for (const auto& [name, clip] : clips.reactions)
        controller->parameters.push_back({name, C::Kind::Trigger, 0});
    controller->parameters.push_back({"Talking", C::Kind::Bool, 0});
    for (const auto& [name, clip] : clips.boolDances)
        controller->parameters.push_back({name, C::Kind::Bool, 0});
    for (const auto& [name, clip] : clips.triggeredDances)
        controller->parameters.push_back({name, C::Kind::Trigger, 0});

    // The whole body: moving, standing poses, sitting, dancing and exercising.
    C::Layer body{"Body", {}, {}, {}};
    // First in the list, and so the state the layer starts in. Thresholds rise from backward walk
    // to run: a "Speed" of 0.75 blends walk and run half and half, and -0.25 the idle with the
    // walk played backwards.
    body.states.push_back({"Locomotion",
                           {{clips.walk, -0.5f, -1}, {clips.idle, 0, 1}, {clips.walk, 0.5f, 1}, {clips.run, 1, 1}},
                           "Speed",
                           1});
    // Blends like the state above but by "TurningSpeed": at 0.5 the idle and the right turn have
    // equal shares.
    body.states.push_back(
        {"Turning", {{clips.turnLeft, -1, 1}, {clips.idle, 0, 1}, {clips.turnRight, 1, 1}}, "TurningSpeed", 1});
    // Collects the states from which the figure may sit down or begin a dance. A new standing
    // state that is not added here gets neither transition.
    QStringList standing = {"Locomotion", "Turning"};
    for (std::size_t i = 0; i < clips.standingBottom.size(); ++i) {
        const QString name = "StandingBottom" + QString::number(i + 1);
        body.states.push_back({name, {{clips.standingBottom[i], 0, 1}}, {}, 1});
        standing.append(name);
    }
    // Each state is named exactly after its parameter, so the loops further down can use one name
    // for both.
    for (const auto& [parameter, clip] : clips.boolDances) {
        body.states.push_back({parameter, {{clip, 0, 1}}, {}, 1});
        standing.append(parameter);
    }
    for (const auto& [parameter, clip] : clips.triggeredDances) {
        body.states.push_back({parameter, {{clip, 0, 1}}, {}, 1});
        standing.append(parameter);
    }
    body.states.push_back({"SitDown", {{clips.sitDown, 0, 1}}, {}, 1});
    body.states.push_back({"Sitting", {{clips.seated, 0, 1}}, {}, 1});
    // The seated counterpart of `standing`; its states can all lead to "StandUp".
    QStringList seated = {"Sitting"};
    for (std::size_t i = 0; i < clips.sittingBottom.size(); ++i) {
        const QString name = "SittingBottom" + QString::number(i + 1);
        body.states.push_back({name, {{clips.sittingBottom[i], 0, 1}}, {}, 1});
        seated.append(name);
    }
    body.states.push_back({"StandUp", {{clips.standUp, 0, 1}}, {}, 1});

    // Transitions from one state are tried in the order added, so the sequence below also sets
    // priorities.
    auto& to = body.transitions;
    // Turning on the spot has a state of its own, entered when there is turning without walking.
    // Left and right need a transition each because their tests exclude one another.
    to.push_back({"Locomotion",
                  "Turning",
                  {Is("Speed", C::Condition::Less, 0.05f), Is("Speed", C::Condition::Greater, -0.05f),
                   Is("TurningSpeed", C::Condition::Greater, 0.1f)},
                  0.25f,
                  {}});
    to.push_back({"Locomotion",
                  "Turning",
                  {Is("Speed", C::Condition::Less, 0.05f), Is("Speed", C::Condition::Greater, -0.05f),
                   Is("TurningSpeed", C::Condition::Less, -0.1f)},
                  0.25f,
                  {}});
    // Walking either way wins over turning: in motion the locomotion clips play whatever
    // "TurningSpeed" says.
    to.push_back({"Turning", "Locomotion", {Is("Speed", C::Condition::Greater, 0.05f)}, 0.25f, {}});
    to.push_back({"Turning", "Locomotion", {Is("Speed", C::Condition::Less, -0.05f)}, 0.25f, {}});
    // Without walking, the state ends once the turning is back within the limits that `Still`
    // uses.
    to.push_back({"Turning",
                  "Locomotion",
                  {Is("TurningSpeed", C::Condition::Less, 0.1f), Is("TurningSpeed", C::Condition::Greater, -0.1f)},
                  0.3f,
                  {}});

    for (const QString& from : standing) {
        // Added before the dances, so sitting down wins when both are asked for.
        to.push_back({from, "SitDown", {Is("Sit", C::Condition::If)}, 0.3f, {}});
        for (const auto& [parameter, clip] : clips.boolDances) {
            // Leaving out the state itself keeps a dance from fading into its own start while its
            // parameter is set. The other standing states will do as a source, provided the figure
            // is still, so one dance can follow another directly.
            if (from != parameter)
                to.push_back({from, parameter, With(Still(), Is(parameter, C::Condition::If)), 0.35f, {}});
        }
        for (const auto& [parameter, clip] : clips.triggeredDances) {
            // As above, but the transition uses the trigger up, so nothing is left to call the
            // dance back once it has ended.
            if (from != parameter)
                to.push_back({from, parameter, With(Still(), Is(parameter, C::Condition::If)), 0.35f, {}});
        }
    }
    for (const auto& [parameter, clip] : clips.boolDances) {
        // Clearing the bool ends the dance, and so does moving. If the bool is still set when the
        // figure comes to rest again, the dance starts anew from "Locomotion".
        to.push_back({parameter, "Locomotion", {Is(parameter, C::Condition::IfNot)}, 0.35f, {}});
        LeaveWhenMoving(body, parameter, "Locomotion");
    }
    // There is no test on the trigger here, as it has already been spent: moving, sitting down or
    // another dance is what ends these.
    for (const auto& [parameter, clip] : clips.triggeredDances)
        LeaveWhenMoving(body, parameter, "Locomotion");
    for (std::size_t i = 0; i < clips.standingBottom.size(); ++i) {
        const QString name = "StandingBottom" + QString::number(i + 1);
        // Pose numbers count from 1, list positions from 0; the value 0 matches no state and so
        // means no pose.
        const float pose = float(i + 1);
        // Poses are entered from "Locomotion" and left to it, so a change from pose 2 to pose 5
        // passes through there in two fades, and no transitions between pairs of poses are needed.
        to.push_back({"Locomotion", name, With(Still(), Is("StandingBottom", C::Condition::Equals, pose)), 0.6f, {}});
        // Covers both a return to 0 and a change to another number.
        to.push_back({name, "Locomotion", {Is("StandingBottom", C::Condition::NotEqual, pose)}, 0.5f, {}});
        LeaveWhenMoving(body, name, "Locomotion");
    }

    // Lets the figure turn back on the way down. It precedes the timed transition, so it is
    // preferred when both are due.
    to.push_back({"SitDown", "StandUp", {Is("Sit", C::Condition::IfNot)}, 0.3f, {}});
    // No condition, just time: at 0.95 of the 1.1-second clip, about 1.05 s, the figure has all
    // but reached the seated pose.
    to.push_back({"SitDown", "Sitting", {}, 0.15f, 0.95f});
    for (std::size_t i = 0; i < clips.sittingBottom.size(); ++i) {
        const QString name = "SittingBottom" + QString::number(i + 1);
        const float pose = float(i + 1);
        // "Sitting" is the hub here, as "Locomotion" is for the standing poses.
        to.push_back({"Sitting", name, {Is("SittingBottom", C::Condition::Equals, pose)}, 0.6f, {}});
        to.push_back({name, "Sitting", {Is("SittingBottom", C::Condition::NotEqual, pose)}, 0.5f, {}});
    }
    // A sitting pose can lead to standing up directly, without first returning to "Sitting".
    for (const QString& from : seated)
        to.push_back({from, "StandUp", {Is("Sit", C::Condition::IfNot)}, 0.25f, {}});
    // The reverse of the early exit from "SitDown"; with both, the figure follows "Sit" even when
    // it changes in mid-movement.
    to.push_back({"StandUp", "SitDown", {Is("Sit", C::Condition::If)}, 0.3f, {}});
    // Due at 0.99 s, when the figure is nearly upright.
    to.push_back({"StandUp", "Locomotion", {}, 0.25f, 0.9f});

    // The upper body over it: gestures and upper poses. Its first state plays nothing, so the body shows through.
    C::Layer upper{"UpperBody",
                   {"Spine", "Chest", "Neck", "Head", "LeftShoulder", "LeftUpperArm", "LeftLowerArm", "LeftHand",
                    "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand"},
                   {},
                   {}};
    // Must stay first, since a layer starts in its first state.
    upper.states.push_back({"None", {}, {}, 1});
    // A copy, so that adding the reactions leaves the library's list as it is. Gestures come first
    // and therefore win over reactions when several triggers are waiting.
    std::vector<std::pair<const char*, Clip>> oneShots = clips.gestures;
    oneShots.insert(oneShots.end(), clips.reactions.begin(), clips.reactions.end());
    for (const auto& [parameter, clip] : oneShots) {
        upper.states.push_back({parameter, {{clip, 0, 1}}, {}, 1});
        upper.transitions.push_back({"", parameter, {Is(parameter, C::Condition::If)}, 0.2f, {}});
        // Returns on time alone. Starting at 0.88 leaves part of the clip for the fade: of the
        // 2.6-second wave 0.31 s remain, about the length of the 0.3-second fade.
        upper.transitions.push_back({parameter, "None", {}, 0.3f, 0.88f});
    }
    for (std::size_t i = 0; i < clips.standingTop.size(); ++i) {
        const QString name = "StandingTop" + QString::number(i + 1);
        const float pose = float(i + 1);
        upper.states.push_back({name, {{clips.standingTop[i], 0, 1}}, {}, 1});
        // Needs "Sit" to be false as well, so the standing and sitting poses exclude each other
        // even if both numbers are set. After a gesture the layer is back in "None" and comes
        // through here again to resume the pose.
        upper.transitions.push_back(
            {"None", name, {Is("StandingTop", C::Condition::Equals, pose), Is("Sit", C::Condition::IfNot)}, 0.6f, {}});
        // Either change ends the pose, so each has its own transition; in a single one, both would
        // have to hold.
        upper.transitions.push_back({name, "None", {Is("StandingTop", C::Condition::NotEqual, pose)}, 0.5f, {}});
        upper.transitions.push_back({name, "None", {Is("Sit", C::Condition::If)}, 0.5f, {}});
    }
    for (std::size_t i = 0; i < clips.sittingTop.size(); ++i) {
        const QString name = "SittingTop" + QString::number(i + 1);
        const float pose = float(i + 1);
        upper.states.push_back({name, {{clips.sittingTop[i], 0, 1}}, {}, 1});
        // Looks at the parameter, not at what the body layer is doing, so the upper pose can begin
        // to fade in while the figure is still sitting down.
        upper.transitions.push_back(
            {"None", name, {Is("SittingTop", C::Condition::Equals, pose), Is("Sit", C::Condition::If)}, 0.6f, {}});
        upper.transitions.push_back({name, "None", {Is("SittingTop", C::Condition::NotEqual, pose)}, 0.5f, {}});
        // Clearing "Sit" ends the pose even though its number is unchanged.
        upper.transitions.push_back({name, "None", {Is("Sit", C::Condition::IfNot)}, 0.4f, {}});
    }

    // The head nods along while its owner speaks, whatever the body does.
    C::Layer head{"Head", {"Neck", "Head"}, {}, {}};
    // Without clips, this state leaves the neck and head to the layers below until the figure
    // speaks.
    head.states.push_back({"None", {}, {}, 1});
    head.states.push_back({"Talking", {{clips.talking, 0, 1}}, {}, 1});
    // A bool and no exit time, so the nodding lasts as long as the parameter is set, apart from
    // the fades.
    head.transitions.push_back({"None", "Talking", {Is("Talking", C::Condition::If)}, 0.3f, {}});
    head.transitions.push_back({"Talking", "None", {Is("Talking", C::Condition::IfNot)}, 0.4f, {}});

    // The order decides overlaps: the head layer comes last and so overrides a gesture on the neck
    // and head, and the upper body overrides the whole-body layer.
    controller->layers = {std::move(body), std::move(upper), std::move(head)};
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController> Controller()
{
    // One controller serves all avatars; it can be shared because it is immutable and an animator
    // keeps its own parameter values.
    static const std::shared_ptr<const C> controller = MakeController();
    return controller;
}

std::vector<std::shared_ptr<const AnimationClip>> Clips()
{
    // The library's members are listed by hand, so a new one has to be added here too, while new
    // entries in its lists come along by themselves. The walk appears once although the controller
    // uses it twice.
    const Library& library = TheLibrary();
    std::vector<Clip> all = {library.idle,      library.walk,    library.run,    library.turnLeft,
                             library.turnRight, library.sitDown, library.seated, library.standUp};
    for (const auto* list :
         {&library.standingBottom, &library.standingTop, &library.sittingBottom, &library.sittingTop})
        all.insert(all.end(), list->begin(), list->end());
    all.push_back(library.talking);
    for (const auto* list : {&library.gestures, &library.reactions, &library.boolDances, &library.triggeredDances}) {
        for (const auto& [name, clip] : *list)
            all.push_back(clip);
    }
    return all;
}

} // namespace Humanoid
