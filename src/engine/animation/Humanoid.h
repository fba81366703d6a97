#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/render/SkinnedMeshBuilder.h"
#include "engine/scene/GameObject.h"

#include <memory>

/// The humanoid rig that every avatar shares, in a male and a female set of proportions, with a plain generated
/// body for it and the animator controller that plays its clips.
///
/// The skeleton is a tree of nodes under a node named "Armature"; its root bone is "Hips". At rest the figure
/// stands straight on the origin facing +Z with its arms hanging, and every joint's rest rotation is the identity,
/// so a clip's rotations read the same on both bodies.
namespace Humanoid {

enum class Body { Male, Female };

struct Joint {
    QString name;
    /// Index in `Joints`; -1 for the root bone.
    int parent = -1;
    /// Rest position relative to the parent joint; the root bone's is relative to the armature.
    QVector3D offset;
};

/// Parents come before their children.
const std::vector<Joint>& Joints(Body body);
QStringList JointNames();
/// Rest position of a joint relative to the armature.
QVector3D RestPosition(Body body, const QString& joint);

/// Names the rig's joints in `data` in the order of `Joints`, each bound at its rest position.
void BindToRig(SkinnedMeshData& data, Body body);

/// Weighs a piece of the trunk by height across the hips, spine and chest.
SkinnedMeshBuilder::Weigh TrunkWeights(Body body);

/// Creates "Armature" with every joint below it as the first child of `root`, and returns the armature.
GameObject BuildSkeleton(GameObject root, Body body);

/// Material slots of the generated body, in subset order.
enum Slot { Skin, Top, Bottom, Shoes, Hair, Features, kSlotCount };

/// A capsule-limbed body skinned to the rig. Detail 0 is the finest; 1 and 2 have fewer vertices and 2 no face.
/// The head carries the blend shapes "Wide", "Long" and "Smile".
std::shared_ptr<const SkinnedMeshData> BodyMesh(Body body, int detail = 0);

/// The controller named "Humanoid". It offers every avatar parameter:
/// floats "Speed" (-0.5 to 1) and "TurningSpeed" (-1 to 1); integers "StandingTop" and "StandingBottom" (0 to 6),
/// "SittingTop" (0 to 2) and "SittingBottom" (0 to 8), 0 meaning no pose; bools "Sit", "Dance_Twist" and
/// "Dance_HandsUp"; triggers "Wave", "Clap", "PointOut1", "PointOut2", "PointOut3", "HandUp", "Dance_YMCA",
/// "Dance_Twist2", "Dance_MessAround", "SquatGym" and "PushUpGym"; the emoticon reactions "Smile", "Like", "Love",
/// "Laugh" and "Surprised" (triggers), "Talking" (bool), and for drawing at a tablet while seated "Draw" (bool) with
/// "SittingDraw" (integer, 1 to 7). Triggered dances and exercises go on until the figure
/// moves. Gestures and reactions play on the upper body over whatever the legs do; talking nods the head on top. Clips
/// send "BusyEvent" as a gesture, dance or walk begins and "IdleEvent" as the figure comes to rest.
std::shared_ptr<const AnimatorController> Controller();

/// Every clip of the controller by name, for inspection.
std::vector<std::shared_ptr<const AnimationClip>> Clips();

} // namespace Humanoid
