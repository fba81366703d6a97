/*
 * Assembles a skinned mesh for one body from capsules, ellipsoids and rings, leaving the geometry
 * to a SkinnedMeshBuilder. The weighing functions made here turn joint names into indexes of the
 * body's joint list, and the primitives pass them on. Feature marks are recorded by vertex count
 * while primitives are added; `Finish` then binds the mesh to the rig and walks the marks to build
 * the blend shapes.
 */
#include "client/avatar/art/MeshBuilder.h"

#include <QtMath>

namespace {

/// The art's capsules end in low domes on wide flat sections, their sections starting on the deep side.
constexpr SkinnedMeshBuilder::CapsuleStyle kCapsules{SkinnedMeshBuilder::CapReach::Narrower, float(M_PI_2)};

} // namespace

MeshBuilder::MeshBuilder(Humanoid::Body body, int slotCount) : body(body), mesh(slotCount) { }

// A name that the body lacks gives 0, the same as its first joint, so a misspelt joint shows up as
// wrong weights and not as an error.
int MeshBuilder::Joint(const QString& name) const
{
    const std::vector<Humanoid::Joint>& joints = Humanoid::Joints(body);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (joints[i].name == name)
            return int(i);
    }
    return 0;
}

MeshBuilder::Weigh MeshBuilder::On(const QString& joint) const
{
    return SkinnedMeshBuilder::Rigid(Joint(joint));
}

MeshBuilder::Weigh MeshBuilder::Limb(const QString& parent, const QString& self, const QString& child) const
{
    const int p = parent.isEmpty() ? -1 : Joint(parent);
    const int s = Joint(self);
    const int c = child.isEmpty() ? -1 : Joint(child);
    // The lambda copies the indexes, so it can outlive this call. An end with an empty joint name
    // has index -1 and stays wholly on `self`.
    return [=](float along, QVector3D) -> Weights {
        constexpr float kBlend = 0.3f;
        if (along < kBlend && p >= 0) {
            // The neighbour's share falls from a half at the very end to nothing at 0.3: at 0.15
            // it is 0.25. Two limbs that meet and name each other thus both weigh the shared end
            // half and half, and bend together there.
            const float share = 0.5f * (kBlend - along) / kBlend;
            return {{s, p, 0, 0}, {1 - share, share, 0, 0}};
        }
        if (along > 1 - kBlend && c >= 0) {
            const float share = 0.5f * (along - (1 - kBlend)) / kBlend;
            return {{s, c, 0, 0}, {1 - share, share, 0, 0}};
        }
        return {{s, 0, 0, 0}, {1, 0, 0, 0}};
    };
}

MeshBuilder::Weigh MeshBuilder::Trunk() const
{
    return Humanoid::TrunkWeights(body);
}

void MeshBuilder::BeginFeature(int feature, QVector3D anchor)
{
    // Only the current vertex count is kept, so the mark has to be set before the feature's
    // primitives are added.
    featureStarts.push_back({mesh.VertexCount(), feature, anchor});
}

void MeshBuilder::Capsule(int slot, QVector3D a, QVector3D b, QVector2D radiiA, QVector2D radiiB, int sides, int caps,
                          const Weigh& weigh)
{
    mesh.Capsule(slot, a, b, radiiA, radiiB, sides, caps, weigh, kCapsules);
}

void MeshBuilder::Ellipsoid(int slot, QVector3D centre, QVector3D radii, const Weigh& weigh, int sides, int rings)
{
    mesh.Ellipsoid(slot, centre, radii, sides, rings, weigh);
}

void MeshBuilder::Ring(int slot, QVector3D centre, QVector3D axis, QVector2D radii, float tube, const Weigh& weigh,
                       int sides, int tubeSides)
{
    mesh.Torus(slot, centre, axis, radii, tube, sides, tubeSides, weigh);
}

std::shared_ptr<SkinnedMeshData> MeshBuilder::Finish(const std::vector<std::pair<QString, Shape>>& shapes) const
{
    const std::shared_ptr<SkinnedMeshData> data = mesh.Finish();
    Humanoid::BindToRig(*data, body);
    const std::vector<SkinVertex>& vertices = data->vertices;
    for (const auto& [name, shape] : shapes) {
        BlendShape blend{name, std::vector<QVector3D>(vertices.size()), {}};
        // Vertices added before the first mark count as feature 0 with its anchor at the origin,
        // so their relative position equals their position.
        FeatureStart current{0, 0, {}};
        auto next = featureStarts.begin();
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // The marks are in rising vertex order, so one pass is enough. Where two marks share a
            // vertex count, the later one wins. The walk relies on the finished vertices keeping
            // the order in which they were added.
            while (next != featureStarts.end() && std::size_t(next->first) <= i)
                current = *next++;
            const QVector3D position = vertices[i].position;
            blend.positionDeltas[i] = shape(current.feature, position - current.anchor, position);
        }
        data->blendShapes.push_back(std::move(blend));
    }
    return data;
}
