#include "engine/animation/Humanoid.h"

#include <QtMath>

namespace Humanoid {

namespace {

/// Lengths that set the two bodies apart.
struct Proportions {
    float hips;
    float spine;
    float chest;
    float neck;
    float head;
    float shoulderWidth;
    float upperArm;
    float lowerArm;
    float hipWidth;
    float upperLeg;
    float lowerLeg;
    float ankle;
    float torsoTop;
    float torsoBottom;
    float limb;
};

constexpr Proportions kMale{0.98f,  0.12f, 0.18f, 0.22f, 0.09f,  0.19f,  0.28f, 0.26f,
                            0.095f, 0.43f, 0.42f, 0.06f, 0.175f, 0.145f, 1.0f};
constexpr Proportions kFemale{0.92f,  0.11f,  0.17f,  0.205f, 0.085f, 0.165f, 0.26f, 0.24f,
                              0.105f, 0.405f, 0.395f, 0.055f, 0.15f,  0.16f,  0.85f};

std::vector<Joint> MakeJoints(const Proportions& p)
{
    std::vector<Joint> joints;
    const auto add = [&](const char* name, const char* parent, QVector3D offset) {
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
    for (const auto& [side, sign] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
        const QString s = side;
        add(qPrintable(s + "Shoulder"), "Chest", {sign * 0.04f, p.neck - 0.05f, 0});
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

/// Gathers vertices and triangles by material slot.
struct Builder {
    std::vector<SkinVertex> vertices;
    std::array<std::vector<quint32>, kSlotCount> triangles;
    std::vector<std::pair<int, int>> headRanges;

    int Add(QVector3D position, QVector3D normal, std::array<int, 4> joints, std::array<float, 4> weights)
    {
        vertices.push_back({position, normal.normalized(), joints, weights});
        return int(vertices.size()) - 1;
    }

    /// Orients the triangle so that it faces the way its vertices' normals point.
    void Triangle(Slot slot, int a, int b, int c)
    {
        const QVector3D pa = vertices[std::size_t(a)].position;
        const QVector3D pb = vertices[std::size_t(b)].position;
        const QVector3D pc = vertices[std::size_t(c)].position;
        const QVector3D face = QVector3D::crossProduct(pb - pa, pc - pa);
        if (face.lengthSquared() < 1e-14f)
            return;
        const QVector3D outward =
            vertices[std::size_t(a)].normal + vertices[std::size_t(b)].normal + vertices[std::size_t(c)].normal;
        // Our space is left-handed: a face seen from outside winds clockwise, so its cross product points inward.
        if (QVector3D::dotProduct(face, outward) > 0)
            std::swap(b, c);
        auto& list = triangles[std::size_t(slot)];
        list.insert(list.end(), {quint32(a), quint32(b), quint32(c)});
    }
};

using Weigh = std::function<std::pair<std::array<int, 4>, std::array<float, 4>>(float along, QVector3D position)>;

/// A capsule from `a` to `b` with an elliptical section; `radii` are across (x) and deep (z) at each end.
void Capsule(Builder& builder, Slot slot, QVector3D a, QVector3D b, QVector2D radiiA, QVector2D radiiB, int sides,
             int capRings, const Weigh& weigh)
{
    const QVector3D axis = (b - a).normalized();
    const float length = (b - a).length();
    const QVector3D reference = std::abs(axis.z()) < 0.9f ? kForward : kRight;
    const QVector3D across = QVector3D::crossProduct(reference, axis).normalized();
    const QVector3D deep = QVector3D::crossProduct(axis, across).normalized();

    struct Ring {
        QVector3D centre;
        float scale;
        float lift;
        QVector2D radii;
    };
    std::vector<Ring> rings;
    for (int i = capRings; i >= 1; --i) {
        const float angle = float(M_PI_2) * float(i) / float(capRings + 1) + 0.0f;
        rings.push_back({a, std::cos(angle), -std::sin(angle), radiiA});
    }
    rings.push_back({a, 1, 0, radiiA});
    rings.push_back({b, 1, 0, radiiB});
    for (int i = 1; i <= capRings; ++i) {
        const float angle = float(M_PI_2) * float(i) / float(capRings + 1);
        rings.push_back({b, std::cos(angle), std::sin(angle), radiiB});
    }

    const auto vertexAt = [&](QVector3D position, QVector3D normal) {
        const float along = length > 0 ? QVector3D::dotProduct(position - a, axis) / length : 0.5f;
        const auto [joints, weights] = weigh(std::clamp(along, 0.0f, 1.0f), position);
        return builder.Add(position, normal, joints, weights);
    };
    std::vector<std::vector<int>> grid;
    for (const Ring& ring : rings) {
        std::vector<int>& row = grid.emplace_back();
        const float reach = std::max(ring.radii.x(), ring.radii.y());
        for (int s = 0; s < sides; ++s) {
            const float angle = 2 * float(M_PI) * float(s) / float(sides);
            const QVector3D radial =
                across * std::cos(angle) * ring.radii.x() + deep * std::sin(angle) * ring.radii.y();
            const QVector3D position = ring.centre + radial * ring.scale + axis * ring.lift * reach;
            const QVector3D normal =
                (across * std::cos(angle) / ring.radii.x() + deep * std::sin(angle) / ring.radii.y()).normalized()
                    * ring.scale
                + axis * ring.lift;
            row.push_back(vertexAt(position, normal));
        }
    }
    const int bottom = vertexAt(a - axis * std::max(radiiA.x(), radiiA.y()), -axis);
    const int top = vertexAt(b + axis * std::max(radiiB.x(), radiiB.y()), axis);
    for (std::size_t r = 0; r + 1 < grid.size(); ++r) {
        for (int s = 0; s < sides; ++s) {
            const int next = (s + 1) % sides;
            builder.Triangle(slot, grid[r][std::size_t(s)], grid[r + 1][std::size_t(s)],
                             grid[r + 1][std::size_t(next)]);
            builder.Triangle(slot, grid[r][std::size_t(s)], grid[r + 1][std::size_t(next)], grid[r][std::size_t(next)]);
        }
    }
    for (int s = 0; s < sides; ++s) {
        const int next = (s + 1) % sides;
        builder.Triangle(slot, bottom, grid.front()[std::size_t(s)], grid.front()[std::size_t(next)]);
        builder.Triangle(slot, top, grid.back()[std::size_t(s)], grid.back()[std::size_t(next)]);
    }
}

/// An ellipsoid on one joint.
void Ellipsoid(Builder& builder, Slot slot, QVector3D centre, QVector3D radii, int joint, int sides, int rings)
{
    std::vector<std::vector<int>> grid;
    for (int r = 1; r < rings; ++r) {
        const float latitude = float(M_PI) * float(r) / float(rings) - float(M_PI_2);
        std::vector<int>& row = grid.emplace_back();
        for (int s = 0; s < sides; ++s) {
            const float longitude = 2 * float(M_PI) * float(s) / float(sides);
            const QVector3D unit(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                                 std::cos(latitude) * std::cos(longitude));
            const QVector3D position = centre + unit * radii;
            row.push_back(builder.Add(position, unit / radii, {joint, 0, 0, 0}, {1, 0, 0, 0}));
        }
    }
    const int bottom = builder.Add(centre - QVector3D(0, radii.y(), 0), -kUp, {joint, 0, 0, 0}, {1, 0, 0, 0});
    const int top = builder.Add(centre + QVector3D(0, radii.y(), 0), kUp, {joint, 0, 0, 0}, {1, 0, 0, 0});
    for (std::size_t r = 0; r + 1 < grid.size(); ++r) {
        for (int s = 0; s < sides; ++s) {
            const int next = (s + 1) % sides;
            builder.Triangle(slot, grid[r][std::size_t(s)], grid[r + 1][std::size_t(s)],
                             grid[r + 1][std::size_t(next)]);
            builder.Triangle(slot, grid[r][std::size_t(s)], grid[r + 1][std::size_t(next)], grid[r][std::size_t(next)]);
        }
    }
    for (int s = 0; s < sides; ++s) {
        const int next = (s + 1) % sides;
        builder.Triangle(slot, bottom, grid.front()[std::size_t(s)], grid.front()[std::size_t(next)]);
        builder.Triangle(slot, top, grid.back()[std::size_t(s)], grid.back()[std::size_t(next)]);
    }
}

/// A limb that moves rigidly with joint `self`. Its rounded ends overlap its neighbours at the joints, which a blend
/// across a sharp bend would pinch instead.
Weigh Limb(int self)
{
    return [=](float, QVector3D) -> std::pair<std::array<int, 4>, std::array<float, 4>> {
        return {{self, 0, 0, 0}, {1, 0, 0, 0}};
    };
}

} // namespace

const std::vector<Joint>& Joints(Body body)
{
    static const std::vector<Joint> male = MakeJoints(kMale);
    static const std::vector<Joint> female = MakeJoints(kFemale);
    return body == Body::Male ? male : female;
}

QStringList JointNames()
{
    QStringList names;
    for (const Joint& joint : Joints(Body::Male))
        names.append(joint.name);
    return names;
}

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

GameObject BuildSkeleton(GameObject root, Body body)
{
    const GameObject armature = GameObject::Create("Armature", root);
    std::vector<GameObject> nodes;
    for (const Joint& joint : Joints(body)) {
        const GameObject node =
            GameObject::Create(joint.name, joint.parent < 0 ? armature : nodes[std::size_t(joint.parent)]);
        node.SetLocalPosition(joint.offset);
        nodes.push_back(node);
    }
    // The skeleton is the root's first child, as wearables expect when they look for its bones.
    const std::vector<GameObject> children = root.Children();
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
    const int sides = std::array{10, 7, 5}[std::size_t(std::clamp(detail, 0, 2))];
    const int caps = std::array{2, 1, 1}[std::size_t(std::clamp(detail, 0, 2))];
    Builder builder;

    const int hips = index("Hips");
    const int spine = index("Spine");
    const int chest = index("Chest");
    const int neck = index("Neck");
    const int head = index("Head");

    // Torso: shirt from the waist up, skinned by height across hips, spine and chest.
    const float hipsY = at("Hips").y();
    const float spineY = at("Spine").y();
    const float chestY = at("Chest").y();
    const float neckY = at("Neck").y();
    const Weigh torso = [=](float, QVector3D position) -> std::pair<std::array<int, 4>, std::array<float, 4>> {
        const float y = position.y();
        if (y <= spineY) {
            const float t = std::clamp((y - hipsY) / (spineY - hipsY), 0.0f, 1.0f);
            return {{hips, spine, 0, 0}, {1 - t, t, 0, 0}};
        }
        if (y <= chestY + 0.05f) {
            const float t = std::clamp((y - spineY) / (chestY + 0.05f - spineY), 0.0f, 1.0f);
            return {{spine, chest, 0, 0}, {1 - t, t, 0, 0}};
        }
        return {{chest, 0, 0, 0}, {1, 0, 0, 0}};
    };
    Capsule(builder, Top, {0, spineY - 0.04f, 0}, {0, neckY - 0.07f, 0}, {p.torsoBottom * 0.95f, 0.11f},
            {p.torsoTop, 0.115f}, sides + 2, caps, torso);
    // Pelvis, in the trousers.
    Capsule(
        builder, Bottom, at("LeftUpperLeg") + QVector3D(0.035f, 0.035f, 0),
        at("RightUpperLeg") + QVector3D(-0.035f, 0.035f, 0), {0.09f, 0.09f}, {0.09f, 0.09f}, sides, caps,
        [=](float, QVector3D position) {
            const float t = std::clamp((position.y() - (hipsY - 0.1f)) / (spineY - hipsY + 0.1f), 0.0f, 1.0f);
            return std::pair{std::array<int, 4>{hips, spine, 0, 0}, std::array<float, 4>{1 - t * 0.3f, t * 0.3f, 0, 0}};
        });
    Capsule(builder, Skin, at("Neck") - QVector3D(0, 0.05f, 0), at("Head") + QVector3D(0, 0.02f, 0), {0.045f, 0.045f},
            {0.043f, 0.043f}, sides, 0, Limb(neck));

    for (const QString side : {"Left", "Right"}) {
        const int upperArm = index(side + "UpperArm");
        const int lowerArm = index(side + "LowerArm");
        const int hand = index(side + "Hand");
        const int upperLeg = index(side + "UpperLeg");
        const int lowerLeg = index(side + "LowerLeg");
        const int foot = index(side + "Foot");
        const float w = p.limb;
        Capsule(builder, Top, at(side + "UpperArm"), at(side + "LowerArm"), QVector2D(0.052f, 0.052f) * w,
                QVector2D(0.042f, 0.042f) * w, sides, caps, Limb(upperArm));
        Capsule(builder, Skin, at(side + "LowerArm"), at(side + "Hand") + QVector3D(0, 0.02f, 0),
                QVector2D(0.04f, 0.04f) * w, QVector2D(0.032f, 0.032f) * w, sides, caps, Limb(lowerArm));
        Ellipsoid(builder, Skin, at(side + "Hand") + QVector3D(0, -0.06f, 0.005f), QVector3D(0.03f, 0.065f, 0.045f) * w,
                  hand, sides, caps + 3);
        Capsule(builder, Bottom, at(side + "UpperLeg"), at(side + "LowerLeg"),
                QVector2D(0.085f, 0.085f) * (0.5f + 0.5f * w), QVector2D(0.06f, 0.06f), sides, caps, Limb(upperLeg));
        Capsule(builder, Bottom, at(side + "LowerLeg"), at(side + "Foot") + QVector3D(0, 0.02f, 0),
                QVector2D(0.058f, 0.058f), QVector2D(0.045f, 0.045f), sides, caps, Limb(lowerLeg));
        Capsule(builder, Shoes, at(side + "Foot") + QVector3D(0, -0.02f, -0.03f),
                at(side + "Toes") + QVector3D(0, 0.005f, 0), QVector2D(0.04f, 0.048f), QVector2D(0.03f, 0.045f), sides,
                caps, [=](float, QVector3D) {
                    return std::pair{std::array<int, 4>{foot, 0, 0, 0}, std::array<float, 4>{1, 0, 0, 0}};
                });
    }

    // The head, its face and hair: every vertex from here on follows the head and takes part in its shapes.
    const int headStart = int(builder.vertices.size());
    const QVector3D skull = at("Head") + QVector3D(0, 0.1f, 0.005f);
    const int headSides = sides + 4;
    Ellipsoid(builder, Skin, skull, {0.095f, 0.12f, 0.105f}, head, headSides, headSides / 2 + 2);
    Ellipsoid(builder, Skin, skull + QVector3D(0, -0.005f, 0.1f), {0.016f, 0.025f, 0.022f}, head, 6, 4);
    const int mouthStart = int(builder.vertices.size());
    int mouthEnd = mouthStart;
    if (detail < 2) {
        for (const float x : {-0.034f, 0.034f}) {
            Ellipsoid(builder, Features, skull + QVector3D(x, 0.02f, 0.088f), {0.014f, 0.018f, 0.012f}, head, 6, 4);
            Ellipsoid(builder, Features, skull + QVector3D(x, 0.05f, 0.092f), {0.022f, 0.005f, 0.008f}, head, 5, 3);
        }
        Ellipsoid(builder, Features, skull + QVector3D(0, -0.052f, 0.087f), {0.026f, 0.007f, 0.012f}, head, 8, 4);
        mouthEnd = int(builder.vertices.size());
    }
    if (body == Body::Female) {
        Ellipsoid(builder, Hair, skull + QVector3D(0, 0.018f, -0.018f), {0.108f, 0.13f, 0.118f}, head, headSides,
                  headSides / 2 + 2);
        Capsule(builder, Hair, skull + QVector3D(0, -0.02f, -0.07f), skull + QVector3D(0, -0.16f, -0.1f),
                {0.075f, 0.05f}, {0.06f, 0.035f}, sides, caps, [=](float, QVector3D) {
                    return std::pair{std::array<int, 4>{head, 0, 0, 0}, std::array<float, 4>{1, 0, 0, 0}};
                });
    } else {
        Ellipsoid(builder, Hair, skull + QVector3D(0, 0.03f, -0.012f), {0.1f, 0.11f, 0.112f}, head, headSides,
                  headSides / 2 + 2);
    }
    const int headEnd = int(builder.vertices.size());

    auto data = std::make_shared<SkinnedMeshData>();
    data->vertices = std::move(builder.vertices);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const auto& list = builder.triangles[slot];
        data->subsets.push_back({int(data->indices.size()), int(list.size())});
        data->indices.insert(data->indices.end(), list.begin(), list.end());
    }
    for (const Joint& joint : joints) {
        data->jointNames.append(joint.name);
        QMatrix4x4 inverseBind;
        inverseBind.translate(-RestPosition(body, joint.name));
        data->inverseBindPoses.push_back(inverseBind);
    }

    const std::size_t count = data->vertices.size();
    BlendShape wide{"Wide", std::vector<QVector3D>(count), {}};
    BlendShape longer{"Long", std::vector<QVector3D>(count), {}};
    BlendShape smile{"Smile", std::vector<QVector3D>(count), {}};
    for (int i = headStart; i < headEnd; ++i) {
        const QVector3D local = data->vertices[std::size_t(i)].position - skull;
        wide.positionDeltas[std::size_t(i)] = QVector3D(local.x() * 0.18f, 0, local.z() * 0.05f);
        longer.positionDeltas[std::size_t(i)] = QVector3D(0, local.y() < 0 ? local.y() * 0.22f : local.y() * 0.06f, 0);
    }
    const QVector3D mouth = skull + QVector3D(0, -0.052f, 0.087f);
    for (auto v = std::size_t(mouthStart); v < std::size_t(mouthEnd); ++v) {
        const QVector3D local = data->vertices[v].position - mouth;
        if (std::abs(local.y()) > 0.02f || std::abs(local.x()) > 0.04f)
            continue;
        smile.positionDeltas[v] = QVector3D(local.x() * 0.35f, local.x() * local.x() * 14.0f - 0.002f, 0);
    }
    data->blendShapes = {std::move(wide), std::move(longer), std::move(smile)};
    return data;
}

} // namespace Humanoid
