/*
 * Draws a mesh that follows a set of bones: blend shapes are mixed here on the CPU, and the posing
 * is left to the renderer's skin. Mixing turns the data and the weights into packed vertices and
 * one box per joint; binding looks the bones up by name and builds the skin; the late frame step
 * mixes again after a weight has changed and fits the culling bounds to the pose. Data and
 * geometry may come in either order, and whichever is second starts the upload. Mixed positions
 * stay in the data's own space and are mirrored only on the way to the renderer.
 */
#include "engine/render/SkinnedMesh.h"

#include <QQmlListReference>
#include <QtQuick3D/QQuick3DGeometry>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dskin_p.h>

namespace {

// One vertex as the renderer reads it. `Describe` takes stride and offsets from this struct, but
// the component types are named there by hand and must change with the fields.
struct PackedVertex {
    float position[3];
    float normal[3];
    qint32 joints[4];
    float weights[4];
};

/// The space change of `Space.h`, applied to a transform: mirror, transform, mirror back.
QMatrix4x4 MirroredMatrix(const QMatrix4x4& matrix)
{
    // The mirror is its own inverse, so the same matrix serves on both sides: a translation by (1,
    // 2, 3) becomes (1, 2, -3).
    QMatrix4x4 mirror;
    mirror.scale(1, 1, -1);
    return mirror * matrix * mirror;
}

QQuick3DModel& ModelOf(GameObject object)
{
    auto* model = qobject_cast<QQuick3DModel*>(object);
    if (!model)
        throw std::runtime_error("SkinnedMesh needs a Model");
    return *model;
}

} // namespace

SkinnedMesh::SkinnedMesh() = default;
SkinnedMesh::~SkinnedMesh() = default;

void SkinnedMesh::OnCreate()
{
    QQuick3DModel& model = ModelOf(Object());
    // The model is the parent and deletes the geometry with itself.
    geometry = new QQuick3DGeometry(&model);
    model.setGeometry(geometry);
    if (data)
        Upload();
}

void SkinnedMesh::SetData(std::shared_ptr<const SkinnedMeshData> next)
{
    // The data must not be null, as it is read at once. It is shared and const, so mixing works on
    // copies of the positions and normals.
    data = std::move(next);
    weights.assign(data->blendShapes.size(), 0.0f);
    positions.clear();
    normals.clear();
    for (const SkinVertex& vertex : data->vertices) {
        positions.push_back(vertex.position);
        normals.push_back(vertex.normal);
    }
    // The box starts inside out, so that the first vertex sets both corners. These bounds are in
    // the data's space, at rest and without blend shapes.
    QVector3D low(1e9f, 1e9f, 1e9f);
    QVector3D high = -low;
    for (const QVector3D& position : positions) {
        low = QVector3D(std::min(low.x(), position.x()), std::min(low.y(), position.y()),
                        std::min(low.z(), position.z()));
        high = QVector3D(std::max(high.x(), position.x()), std::max(high.y(), position.y()),
                         std::max(high.z(), position.z()));
    }
    boundsCentre = positions.empty() ? QVector3D() : (low + high) / 2;
    boundsSize = positions.empty() ? QVector3D() : high - low;
    // The upload has to precede the binding, because fitting the bounds there needs the joint
    // boxes that mixing fills. An earlier binding is made again since joint names and bind poses
    // belong to the data.
    if (geometry)
        Upload();
    if (rootBone)
        Bind(rootBone);
}

void SkinnedMesh::Upload()
{
    Mix();
    // Until it is bound the model is drawn by its own transform, at rest.
    cullLow = mixedLow;
    cullHigh = mixedHigh;
    Describe();
}

// Describes the geometry from scratch. Subsets carry bounds of their own, so new bounds mean
// adding them all again; the packed vertices are reused without mixing.
void SkinnedMesh::Describe()
{
    geometry->clear();
    geometry->setStride(sizeof(PackedVertex));
    geometry->setPrimitiveType(QQuick3DGeometry::PrimitiveType::Triangles);
    using Attribute = QQuick3DGeometry::Attribute;
    geometry->addAttribute(Attribute::PositionSemantic, offsetof(PackedVertex, position), Attribute::F32Type);
    geometry->addAttribute(Attribute::NormalSemantic, offsetof(PackedVertex, normal), Attribute::F32Type);
    geometry->addAttribute(Attribute::JointSemantic, offsetof(PackedVertex, joints), Attribute::I32Type);
    geometry->addAttribute(Attribute::WeightSemantic, offsetof(PackedVertex, weights), Attribute::F32Type);
    geometry->addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    QByteArray indices(reinterpret_cast<const char*>(data->indices.data()),
                       qsizetype(data->indices.size() * sizeof(quint32)));
    geometry->setIndexData(indices);
    geometry->setVertexData(packed);
    // The renderer culls each subset by its own bounds.
    geometry->setBounds(cullLow, cullHigh);
    for (const SkinnedMeshData::Subset& subset : data->subsets)
        geometry->addSubset(subset.firstIndex, subset.indexCount, cullLow, cullHigh);
    geometry->update();
}

// Carries each joint's box along with its bone into the model's space and takes the box around
// them all. The geometry is described again only when the present bounds fail to hold that box or
// are far too large; `always` skips this test for a fresh binding.
void SkinnedMesh::FitBounds(bool always)
{
    if (!skin || !geometry || jointBoxes.empty())
        return;
    auto* model = qobject_cast<QQuick3DNode*>(Object());
    bool invertible = false;
    // A model scaled to zero has no inverse; the last bounds then stay.
    const QMatrix4x4 toModel = model->sceneTransform().inverted(&invertible);
    if (!invertible)
        return;
    // A vertex is a weighted mean of where its joints put it, so the union of the joints' posed boxes holds it.
    QVector3D low(1e9f, 1e9f, 1e9f);
    QVector3D high = -low;
    for (std::size_t joint = 0; joint < jointBoxes.size(); ++joint) {
        const auto& [boxLow, boxHigh] = jointBoxes[joint];
        // A box still inside out belongs to a joint that moves no vertex.
        if (boxLow.x() > boxHigh.x())
            continue;
        // The root stands in for a missing bone, as it does in the skin's joint list.
        QQuick3DNode* bone = joint < bones.size() && bones[joint] ? bones[joint].data() : boundRoot.data();
        if (!bone)
            continue;
        const QMatrix4x4 toPosed = toModel * bone->sceneTransform();
        // The three bits of the number choose low or high on each axis: corner 5 is high x, low y,
        // high z.
        for (int corner = 0; corner < 8; ++corner) {
            const QVector3D point(corner & 1 ? boxHigh.x() : boxLow.x(), corner & 2 ? boxHigh.y() : boxLow.y(),
                                  corner & 4 ? boxHigh.z() : boxLow.z());
            const QVector3D posed = toPosed.map(point);
            low = QVector3D(std::min(low.x(), posed.x()), std::min(low.y(), posed.y()), std::min(low.z(), posed.z()));
            high =
                QVector3D(std::max(high.x(), posed.x()), std::max(high.y(), posed.y()), std::max(high.z(), posed.z()));
        }
    }
    // No joint contributed a box, so there is nothing to fit.
    if (low.x() > high.x())
        return;
    const bool inside = low.x() >= cullLow.x() && low.y() >= cullLow.y() && low.z() >= cullLow.z()
                        && high.x() <= cullHigh.x() && high.y() <= cullHigh.y() && high.z() <= cullHigh.z();
    // Far too loose bounds, as after the model moved away from its bones, are drawn in again.
    const QVector3D slack = (cullHigh - cullLow) - (high - low);
    // A fresh fit leaves a slack of 0.3 per axis, twice the margin, so the box must shrink by more
    // than 0.7 on some axis before this holds.
    const bool loose = slack.x() > 1 || slack.y() > 1 || slack.z() > 1;
    if (inside && !loose && !always)
        return;
    // A margin, so that a limb on its way out and the frame that the pose may lag behind cost no new bounds.
    const QVector3D margin(0.15f, 0.15f, 0.15f);
    cullLow = low - margin;
    cullHigh = high + margin;
    Describe();
}

// Starts from the rest shape each time, so that deltas never pile up from one mix to the next,
// then refills the packed vertices, the rest box and the joint boxes together.
void SkinnedMesh::Mix()
{
    dirty = false;
    const auto count = data->vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        positions[i] = data->vertices[i].position;
        normals[i] = data->vertices[i].normal;
    }
    for (std::size_t shape = 0; shape < weights.size(); ++shape) {
        // Weights are percentages: 50 adds half of each delta.
        const float factor = weights[shape] / 100.0f;
        if (factor == 0)
            continue;
        const BlendShape& blend = data->blendShapes[shape];
        // A shape may hold fewer deltas than there are vertices, or no normals; the vertices
        // beyond keep what they have.
        for (std::size_t i = 0; i < std::min(count, blend.positionDeltas.size()); ++i)
            positions[i] += blend.positionDeltas[i] * factor;
        for (std::size_t i = 0; i < std::min(count, blend.normalDeltas.size()); ++i)
            normals[i] += blend.normalDeltas[i] * factor;
    }
    const QVector3D none(1e9f, 1e9f, 1e9f);
    const auto widen = [](std::pair<QVector3D, QVector3D>& box, QVector3D point) {
        box.first = QVector3D(std::min(box.first.x(), point.x()), std::min(box.first.y(), point.y()),
                              std::min(box.first.z(), point.z()));
        box.second = QVector3D(std::max(box.second.x(), point.x()), std::max(box.second.y(), point.y()),
                               std::max(box.second.z(), point.z()));
    };
    std::pair<QVector3D, QVector3D> rest{none, -none};
    // Joints that no vertex uses keep this inside-out box, which `FitBounds` looks for.
    jointBoxes.assign(std::size_t(data->jointNames.size()), {none, -none});
    std::vector<QMatrix4x4> inverseBinds;
    // The inverse bind pose takes a vertex into its joint's own space. A box kept there stays
    // right while the bone moves and needs only the bone's transform later. A joint without a pose
    // gets the identity.
    for (std::size_t joint = 0; joint < jointBoxes.size(); ++joint)
        inverseBinds.push_back(
            MirroredMatrix(joint < data->inverseBindPoses.size() ? data->inverseBindPoses[joint] : QMatrix4x4()));
    packed.resize(qsizetype(count * sizeof(PackedVertex)));
    auto* vertices = reinterpret_cast<PackedVertex*>(packed.data());
    for (std::size_t i = 0; i < count; ++i) {
        const QVector3D position = Mirrored(positions[i]);
        // Added deltas change a normal's length, so it is brought back to one.
        const QVector3D normal = Mirrored(normals[i]).normalized();
        const SkinVertex& source = data->vertices[i];
        vertices[i] = {{position.x(), position.y(), position.z()},
                       {normal.x(), normal.y(), normal.z()},
                       {source.joints[0], source.joints[1], source.joints[2], source.joints[3]},
                       {source.weights[0], source.weights[1], source.weights[2], source.weights[3]}};
        widen(rest, position);
        for (std::size_t slot = 0; slot < 4; ++slot) {
            const auto joint = std::size_t(source.joints[slot]);
            // Unused slots have weight 0 and are left out, or the joint they happen to name would
            // get too large a box. A negative joint becomes a huge number in the cast above and
            // fails the range test.
            if (source.weights[slot] != 0 && joint < jointBoxes.size())
                widen(jointBoxes[joint], inverseBinds[joint].map(position));
        }
    }
    mixedLow = count ? rest.first : QVector3D();
    mixedHigh = count ? rest.second : QVector3D();
    if (!geometry)
        return;
    // Only the vertices are replaced; attributes, indices and bounds stay as `Describe` left them.
    geometry->setVertexData(packed);
    geometry->update();
    emit verticesChanged();
}

void SkinnedMesh::SetRendered(bool rendered)
{
    // The renderer leaves out a model without opacity.
    ModelOf(Object()).setLocalOpacity(rendered ? 1 : 0);
}

bool SkinnedMesh::Rendered() const
{
    return ModelOf(Object()).localOpacity() > 0;
}

void SkinnedMesh::OnEnable()
{
    // Builds anew the skin that `OnDisable` dropped, from the root remembered by the last binding.
    if (data && boundRoot && !skin)
        Bind(boundRoot.data());
}

void SkinnedMesh::OnDisable()
{
    // A skin recomputes its joints' transforms whenever one moves, shown or not.
    if (skin) {
        // The model lets go of the skin before it is deleted.
        ModelOf(Object()).setSkin(nullptr);
        delete std::exchange(skin, nullptr);
    }
}

void SkinnedMesh::OnLateFrame()
{
    // Mixing comes first because it renews the joint boxes that the fitting reads. However many
    // weights were set since the last call, they cost one mix. The fitting runs regardless, as
    // bones move without any weight changing.
    if (dirty && data)
        Mix();
    FitBounds();
}

void SkinnedMesh::Bind(GameObject root)
{
    // Without data the root is not remembered either, so the data has to be set before this call.
    if (!data)
        return;
    auto* rootNode = qobject_cast<QQuick3DNode*>(root);
    if (!rootNode)
        throw MissingReference();
    rootBone = root;
    boundRoot = rootNode;
    QHash<QString, QQuick3DNode*> byName;
    // The root itself can be a joint. Where two nodes share a name, the one visited last wins.
    // Nodes below a child that is not a node are not reached.
    const std::function<void(QQuick3DNode*)> collect = [&](QQuick3DNode* node) {
        byName.insert(node->objectName(), node);
        for (QObject* child : node->children()) {
            if (auto* childNode = qobject_cast<QQuick3DNode*>(child))
                collect(childNode);
        }
    };
    collect(rootNode);

    bones.clear();
    delete skin;
    skin = new QQuick3DSkin(&ModelOf(Object()));
    QQmlListReference joints(skin, "joints");
    QList<QMatrix4x4> inverseBindPoses;
    for (qsizetype i = 0; i < data->jointNames.size(); ++i) {
        QQuick3DNode* bone = byName.value(data->jointNames[i]);
        if (!bone)
            Log::Once(Object().Name() + ": no bone named " + data->jointNames[i]);
        // Vertices refer to joints by number, so both lists need an entry for each joint. `bones`
        // records a gap as null, while the skin gets the root in its place.
        bones.emplace_back(bone);
        joints.append(bone ? bone : rootNode);
        const std::size_t index = std::size_t(i);
        inverseBindPoses.append(
            MirroredMatrix(index < data->inverseBindPoses.size() ? data->inverseBindPoses[index] : QMatrix4x4()));
    }
    skin->setInverseBindPoses(inverseBindPoses);
    ModelOf(Object()).setSkin(skin);
    // The bounds so far may fit the unposed mesh, so they are replaced without a test.
    FitBounds(true);
}

GameObject SkinnedMesh::Bone(int joint) const
{
    return joint >= 0 && std::size_t(joint) < bones.size() ? GameObject(bones[std::size_t(joint)].data())
                                                           : GameObject();
}

int SkinnedMesh::BlendShapeCount() const
{
    return int(weights.size());
}

int SkinnedMesh::BlendShapeIndex(const QString& name) const
{
    // Without data the loop does not start and the answer is -1, as for an unknown name.
    for (std::size_t i = 0; data && i < data->blendShapes.size(); ++i) {
        if (data->blendShapes[i].name == name)
            return int(i);
    }
    return -1;
}

float SkinnedMesh::BlendShapeWeight(int index) const
{
    return index >= 0 && index < BlendShapeCount() ? weights[std::size_t(index)] : 0.0f;
}

void SkinnedMesh::SetBlendShapeWeight(int index, float weight)
{
    // Setting the weight it already has does not cause a new mix.
    if (index < 0 || index >= BlendShapeCount() || weights[std::size_t(index)] == weight)
        return;
    weights[std::size_t(index)] = weight;
    dirty = true;
}

// In the data's space, before any bone acts. A weight set since the last mix does not show yet.
QVector3D SkinnedMesh::MixedPosition(int vertex) const
{
    return positions.at(std::size_t(vertex));
}

// Repeats on the CPU what the skin does to one vertex: inverse bind pose, then the bone's scene
// transform, weighted over four slots. The result is in scene space, mirrored back, and the
// model's own transform plays no part. Weights of 0.75 and 0.25 on bones that put the vertex at x
// 1 and x 3 give 1.5. The weights are not normalised here, so they should add up to one.
QVector3D SkinnedMesh::SkinnedPosition(int vertex) const
{
    const SkinVertex& source = data->vertices.at(std::size_t(vertex));
    const QVector3D rest = Mirrored(positions.at(std::size_t(vertex)));
    QVector3D posed;
    for (std::size_t slot = 0; slot < 4; ++slot) {
        if (source.weights[slot] == 0)
            continue;
        const auto joint = std::size_t(source.joints[slot]);
        QQuick3DNode* bone = joint < bones.size() && bones[joint] ? bones[joint].data() : boundRoot.data();
        // With neither the bone nor the root left there is no pose to give, so this throws where
        // `FitBounds` would skip the joint.
        if (!bone)
            throw MissingReference();
        const QMatrix4x4 inverseBind =
            MirroredMatrix(joint < data->inverseBindPoses.size() ? data->inverseBindPoses[joint] : QMatrix4x4());
        posed += source.weights[slot] * bone->sceneTransform().map(inverseBind.map(rest));
    }
    return Mirrored(posed);
}
