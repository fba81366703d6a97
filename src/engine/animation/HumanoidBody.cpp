/*
 * Builds one 21-joint rig in two sets of proportions, and a skinned body mesh around it. The joint
 * tables are made once per body and the rest reads them: rest positions are summed from their
 * offsets, the node tree is created in their order, and vertex weights and bind poses use
 * positions in them as joint numbers. `BodyMesh` adds its pieces to a builder, finishes it, binds
 * the result to the rig and then computes the face shapes from the finished vertices. Both tables
 * must keep the same names in the same order, since clips are shared between the bodies.
 */
#include "engine/animation/Humanoid.h"

#include "engine/render/SkinnedMeshBuilder.h"

#include <QtMath>

namespace Humanoid {

namespace {

/// Lengths that set the two bodies apart.
struct Proportions {
    // Height of the hip joint above the armature; the next four are each the rise from the joint
    // below.
    float hips;
    float spine;
    float chest;
    float neck;
    float head;
    // Distance from the middle to one shoulder joint, so half the full width; `hipWidth` is
    // measured the same way.
    float shoulderWidth;
    float upperArm;
    float lowerArm;
    float hipWidth;
    float upperLeg;
    float lowerLeg;
    // Drop from the foot joint to the toes, less 15 mm. On the male body the foot joint is 0.98 -
    // 0.06 - 0.43 - 0.42 = 0.07 m up, which leaves the toes at 0.025 m.
    float ankle;
    float torsoTop;
    float torsoBottom;
    // Scales the thickness of arms and hands fully and of thighs by half, and the forward reach of
    // the toes; limb lengths have their own fields.
    float limb;
};

constexpr Proportions kMale{0.98f,  0.12f, 0.18f, 0.22f, 0.09f,  0.19f,  0.28f, 0.26f,
                            0.095f, 0.43f, 0.42f, 0.06f, 0.175f, 0.145f, 1.0f};
constexpr Proportions kFemale{0.92f,  0.11f,  0.17f,  0.205f, 0.085f, 0.165f, 0.26f, 0.24f,
                              0.105f, 0.405f, 0.395f, 0.055f, 0.15f,  0.16f,  0.85f};

// Appends the joints so that a parent is present before its children ask for it by name.
std::vector<Joint> MakeJoints(const Proportions& p)
{
    std::vector<Joint> joints;
    const auto add = [&](const char* name, const char* parent, QVector3D offset) {
        // Stays -1 when no joint added so far has the parent's name, as for "Hips", which comes
        // first. A misspelt parent would make a second root in the same way.
        int index = -1;
        for (std::size_t i = 0; i < joints.size(); ++i) {
            if (joints[i].name == QLatin1String(parent))
                index = int(i);
        }
        joints.push_back({name, index, offset});
    };
    add("Hips", "", {0, p.hips, 0});
    add("Spine", "Hips", {0, p.spine, 0});
    add("Chest", "Spine", {0, p.chest, 0});
    add("Neck", "Chest", {0, p.neck, 0});
    add("Head", "Neck", {0, p.head, 0});
    // The left side lies at negative X. Both sides run through the same calls, which keeps them
    // mirror images and gives the left joints indices 5 to 12 and the right ones 13 to 20.
    for (const auto& [side, sign] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
        const QString s = side;
        add(qPrintable(s + "Shoulder"), "Chest", {sign * 0.04f, p.neck - 0.05f, 0});
        // Takes back the 0.04 m that the shoulder joint already moved out, so the arm starts
        // exactly `shoulderWidth` from the middle.
        add(qPrintable(s + "UpperArm"), qPrintable(s + "Shoulder"), {sign * (p.shoulderWidth - 0.04f), 0, 0});
        add(qPrintable(s + "LowerArm"), qPrintable(s + "UpperArm"), {0, -p.upperArm, 0});
        add(qPrintable(s + "Hand"), qPrintable(s + "LowerArm"), {0, -p.lowerArm, 0});
        add(qPrintable(s + "UpperLeg"), "Hips", {sign * p.hipWidth, -0.06f, 0});
        add(qPrintable(s + "LowerLeg"), qPrintable(s + "UpperLeg"), {0, -p.upperLeg, 0});
        add(qPrintable(s + "Foot"), qPrintable(s + "LowerLeg"), {0, -p.lowerLeg, 0});
        add(qPrintable(s + "Toes"), qPrintable(s + "Foot"), {0, -p.ankle + 0.015f, 0.12f * p.limb + 0.02f});
    }
    return joints;
}

const Proportions& ProportionsOf(Body body)
{
    return body == Body::Male ? kMale : kFemale;
}

using Weigh = SkinnedMeshBuilder::Weigh;
using Weights = SkinnedMeshBuilder::Weights;

/// The body's capsules end in full domes, their sections starting on the across side.
constexpr SkinnedMeshBuilder::CapsuleStyle kCapsules{SkinnedMeshBuilder::CapReach::Wider, 0};

/// A limb that moves rigidly with joint `self`. Its rounded ends overlap its neighbours at the joints, which a blend
/// across a sharp bend would pinch instead.
Weigh Limb(int self)
{
    return SkinnedMeshBuilder::Rigid(self);
}

} // namespace

// Both tables are built on first use and live until the program ends, so the returned reference
// stays valid.
const std::vector<Joint>& Joints(Body body)
{
    static const std::vector<Joint> male = MakeJoints(kMale);
    static const std::vector<Joint> female = MakeJoints(kFemale);
    return body == Body::Male ? male : female;
}

QStringList JointNames()
{
    QStringList names;
    // Either body would do, as `MakeJoints` gives both the same names in the same order.
    for (const Joint& joint : Joints(Body::Male))
        names.append(joint.name);
    return names;
}

// Adds up offsets from the joint to the root, which is enough because no joint is rotated at rest:
// the male chest is at 0.18 + 0.12 + 0.98 = 1.28 m. An unknown name yields the zero vector.
QVector3D RestPosition(Body body, const QString& name)
{
    const std::vector<Joint>& joints = Joints(body);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (joints[i].name != name)
            continue;
        QVector3D position;
        for (int at = int(i); at >= 0; at = joints[std::size_t(at)].parent)
            position += joints[std::size_t(at)].offset;
        return position;
    }
    return {};
}

// Appends to `data`, so its joint lists must be empty beforehand for the joint numbers in the
// vertex weights to line up with them.
void BindToRig(SkinnedMeshData& data, Body body)
{
    for (const Joint& joint : Joints(body)) {
        data.jointNames.append(joint.name);
        QMatrix4x4 inverseBind;
        inverseBind.translate(-RestPosition(body, joint.name));
        data.inverseBindPoses.push_back(inverseBind);
    }
}

// The returned function copies the joint numbers and heights it needs, so it can outlive this
// call. On the male body hips blend into spine between 0.98 and 1.10 m, and spine into chest up to
// 1.33 m; at 1.215 m spine and chest weigh half each.
SkinnedMeshBuilder::Weigh TrunkWeights(Body body)
{
    const std::vector<Joint>& joints = Joints(body);
    const auto index = [&](const char* name) {
        return int(std::find_if(joints.begin(), joints.end(), [&](const Joint& j) { return j.name == name; })
                   - joints.begin());
    };
    const int hips = index("Hips");
    const int spine = index("Spine");
    const int chest = index("Chest");
    const float hipsY = RestPosition(body, "Hips").y();
    const float spineY = RestPosition(body, "Spine").y();
    // A little past the chest joint, the trunk follows the chest alone.
    const float chestY = RestPosition(body, "Chest").y() + 0.05f;
    return [=](float, QVector3D position) -> Weights {
        const float y = position.y();
        if (y <= spineY) {
            const float t = std::clamp((y - hipsY) / (spineY - hipsY), 0.0f, 1.0f);
            return {{hips, spine, 0, 0}, {1 - t, t, 0, 0}};
        }
        if (y <= chestY) {
            const float t = std::clamp((y - spineY) / (chestY - spineY), 0.0f, 1.0f);
            return {{spine, chest, 0, 0}, {1 - t, t, 0, 0}};
        }
        return {{chest, 0, 0, 0}, {1, 0, 0, 0}};
    };
}

GameObject BuildSkeleton(GameObject root, Body body)
{
    const GameObject armature = GameObject::Create("Armature", root);
    std::vector<GameObject> nodes;
    // Parents precede children in the table, so `nodes` already holds the parent when it is looked
    // up.
    for (const Joint& joint : Joints(body)) {
        const GameObject node =
            GameObject::Create(joint.name, joint.parent < 0 ? armature : nodes[std::size_t(joint.parent)]);
        node.SetLocalPosition(joint.offset);
        nodes.push_back(node);
    }
    // The skeleton is the root's first child, as wearables expect when they look for its bones.
    const std::vector<GameObject> children = root.Children();
    // Detaching and reattaching the other children, in their order, puts them behind the armature.
    // The loop works on a copied list, as reparenting changes the root's own.
    for (GameObject child : children) {
        if (child != armature) {
            child.SetParent(GameObject());
            child.SetParent(root);
        }
    }
    return armature;
}

std::shared_ptr<const SkinnedMeshData> BodyMesh(Body body, int detail)
{
    const Proportions& p = ProportionsOf(body);
    const std::vector<Joint>& joints = Joints(body);
    const auto index = [&](const QString& name) {
        for (std::size_t i = 0; i < joints.size(); ++i) {
            if (joints[i].name == name)
                return int(i);
        }
        return -1;
    };
    const auto at = [&](const QString& name) { return RestPosition(body, name); };
    // Details outside 0 to 2 are clamped to the nearest level.
    const int sides = std::array{10, 7, 5}[std::size_t(std::clamp(detail, 0, 2))];
    const int caps = std::array{2, 1, 1}[std::size_t(std::clamp(detail, 0, 2))];
    SkinnedMeshBuilder builder(kSlotCount);

    const int hips = index("Hips");
    const int spine = index("Spine");
    const int neck = index("Neck");
    const int head = index("Head");

    // Torso: shirt from the waist up, skinned by height across hips, spine and chest.
    const float hipsY = at("Hips").y();
    const float spineY = at("Spine").y();
    const float neckY = at("Neck").y();
    builder.Capsule(Top, {0, spineY - 0.04f, 0}, {0, neckY - 0.07f, 0}, {p.torsoBottom * 0.95f, 0.11f},
                    {p.torsoTop, 0.115f}, sides + 2, caps, TrunkWeights(body), kCapsules);
    // Pelvis, in the trousers.
    builder.Capsule(
        Bottom, at("LeftUpperLeg") + QVector3D(0.035f, 0.035f, 0), at("RightUpperLeg") + QVector3D(-0.035f, 0.035f, 0),
        {0.09f, 0.09f}, {0.09f, 0.09f}, sides, caps,
        [=](float, QVector3D position) {
            // Reaches 1 at the spine joint, yet the spine gets at most 30 per cent, so the
            // trousers mostly stay with the hips as the trunk bends. At the male hip joint t is
            // 0.1 / 0.22, about 0.45, giving the spine 14 per cent.
            const float t = std::clamp((position.y() - (hipsY - 0.1f)) / (spineY - hipsY + 0.1f), 0.0f, 1.0f);
            return Weights{{hips, spine, 0, 0}, {1 - t * 0.3f, t * 0.3f, 0, 0}};
        },
        kCapsules);
    builder.Capsule(Skin, at("Neck") - QVector3D(0, 0.05f, 0), at("Head") + QVector3D(0, 0.02f, 0), {0.045f, 0.045f},
                    {0.043f, 0.043f}, sides, 0, Limb(neck), kCapsules);

    for (const QString side : {"Left", "Right"}) {
        const int upperArm = index(side + "UpperArm");
        const int lowerArm = index(side + "LowerArm");
        const int hand = index(side + "Hand");
        const int upperLeg = index(side + "UpperLeg");
        const int lowerLeg = index(side + "LowerLeg");
        const int foot = index(side + "Foot");
        // 1 for the male body and 0.85 for the female; the thighs take half the effect, 0.925, and
        // the lower legs none.
        const float w = p.limb;
        builder.Capsule(Top, at(side + "UpperArm"), at(side + "LowerArm"), QVector2D(0.052f, 0.052f) * w,
                        QVector2D(0.042f, 0.042f) * w, sides, caps, Limb(upperArm), kCapsules);
        builder.Capsule(Skin, at(side + "LowerArm"), at(side + "Hand") + QVector3D(0, 0.02f, 0),
                        QVector2D(0.04f, 0.04f) * w, QVector2D(0.032f, 0.032f) * w, sides, caps, Limb(lowerArm),
                        kCapsules);
        builder.Ellipsoid(Skin, at(side + "Hand") + QVector3D(0, -0.06f, 0.005f), QVector3D(0.03f, 0.065f, 0.045f) * w,
                          sides, caps + 3, SkinnedMeshBuilder::Rigid(hand));
        builder.Capsule(Bottom, at(side + "UpperLeg"), at(side + "LowerLeg"),
                        QVector2D(0.085f, 0.085f) * (0.5f + 0.5f * w), QVector2D(0.06f, 0.06f), sides, caps,
                        Limb(upperLeg), kCapsules);
        builder.Capsule(Bottom, at(side + "LowerLeg"), at(side + "Foot") + QVector3D(0, 0.02f, 0),
                        QVector2D(0.058f, 0.058f), QVector2D(0.045f, 0.045f), sides, caps, Limb(lowerLeg), kCapsules);
        // The tip is placed by the toes joint, but the whole shoe is weighted to the foot, so
        // bending the toes does not deform it.
        builder.Capsule(Shoes, at(side + "Foot") + QVector3D(0, -0.02f, -0.03f),
                        at(side + "Toes") + QVector3D(0, 0.005f, 0), QVector2D(0.04f, 0.048f), QVector2D(0.03f, 0.045f),
                        sides, caps, SkinnedMeshBuilder::Rigid(foot), kCapsules);
    }

    // The head, its face and hair: every vertex from here on follows the head and takes part in its shapes.
    const int headStart = builder.VertexCount();
    const QVector3D skull = at("Head") + QVector3D(0, 0.1f, 0.005f);
    const int headSides = sides + 4;
    builder.Ellipsoid(Skin, skull, {0.095f, 0.12f, 0.105f}, headSides, headSides / 2 + 2,
                      SkinnedMeshBuilder::Rigid(head));
    builder.Ellipsoid(Skin, skull + QVector3D(0, -0.005f, 0.1f), {0.016f, 0.025f, 0.022f}, 6, 4,
                      SkinnedMeshBuilder::Rigid(head));
    // Opens the range searched for the smile. It also takes in the eyes and brows, which the
    // distance test further down leaves out; at detail 2 it stays empty and the smile shape moves
    // nothing.
    const int mouthStart = builder.VertexCount();
    int mouthEnd = mouthStart;
    if (detail < 2) {
        for (const float x : {-0.034f, 0.034f}) {
            builder.Ellipsoid(Features, skull + QVector3D(x, 0.02f, 0.088f), {0.014f, 0.018f, 0.012f}, 6, 4,
                              SkinnedMeshBuilder::Rigid(head));
            builder.Ellipsoid(Features, skull + QVector3D(x, 0.05f, 0.092f), {0.022f, 0.005f, 0.008f}, 5, 3,
                              SkinnedMeshBuilder::Rigid(head));
        }
        builder.Ellipsoid(Features, skull + QVector3D(0, -0.052f, 0.087f), {0.026f, 0.007f, 0.012f}, 8, 4,
                          SkinnedMeshBuilder::Rigid(head));
        mouthEnd = builder.VertexCount();
    }
    if (body == Body::Female) {
        builder.Ellipsoid(Hair, skull + QVector3D(0, 0.018f, -0.018f), {0.108f, 0.13f, 0.118f}, headSides,
                          headSides / 2 + 2, SkinnedMeshBuilder::Rigid(head));
        builder.Capsule(Hair, skull + QVector3D(0, -0.02f, -0.07f), skull + QVector3D(0, -0.16f, -0.1f),
                        {0.075f, 0.05f}, {0.06f, 0.035f}, sides, caps, SkinnedMeshBuilder::Rigid(head), kCapsules);
    } else {
        builder.Ellipsoid(Hair, skull + QVector3D(0, 0.03f, -0.012f), {0.1f, 0.11f, 0.112f}, headSides,
                          headSides / 2 + 2, SkinnedMeshBuilder::Rigid(head));
    }
    const int headEnd = builder.VertexCount();

    // The ranges noted above index the finished vertices directly, so vertices must come out in
    // the order they were added.
    const std::shared_ptr<SkinnedMeshData> data = builder.Finish();
    BindToRig(*data, body);

    const std::size_t count = data->vertices.size();
    // One delta per vertex of the whole body, zero outside the head.
    BlendShape wide{"Wide", std::vector<QVector3D>(count), {}};
    BlendShape longer{"Long", std::vector<QVector3D>(count), {}};
    BlendShape smile{"Smile", std::vector<QVector3D>(count), {}};
    for (int i = headStart; i < headEnd; ++i) {
        const QVector3D local = data->vertices[std::size_t(i)].position - skull;
        wide.positionDeltas[std::size_t(i)] = QVector3D(local.x() * 0.18f, 0, local.z() * 0.05f);
        // Stretches the lower half far more: the chin, 0.12 m below the centre, drops by 26 mm
        // while the crown rises by 7 mm.
        longer.positionDeltas[std::size_t(i)] = QVector3D(0, local.y() < 0 ? local.y() * 0.22f : local.y() * 0.06f, 0);
    }
    const QVector3D mouth = skull + QVector3D(0, -0.052f, 0.087f);
    for (auto v = std::size_t(mouthStart); v < std::size_t(mouthEnd); ++v) {
        const QVector3D local = data->vertices[v].position - mouth;
        if (std::abs(local.y()) > 0.02f || std::abs(local.x()) > 0.04f)
            continue;
        // Pulls the corners out and up along a parabola: at x = 0.026 the corner moves 9 mm out
        // and 7.5 mm up, while the middle sinks 2 mm.
        smile.positionDeltas[v] = QVector3D(local.x() * 0.35f, local.x() * local.x() * 14.0f - 0.002f, 0);
    }
    data->blendShapes = {std::move(wide), std::move(longer), std::move(smile)};
    return data;
}

} // namespace Humanoid
