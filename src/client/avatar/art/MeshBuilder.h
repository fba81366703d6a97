#pragma once

#include "engine/animation/Humanoid.h"
#include "engine/render/SkinnedMeshData.h"

#include <functional>
#include <memory>

/// Gathers closed primitives for one skinned mesh of the avatar art, by material slot and on the shared rig.
/// Every primitive is closed, so pieces may overlap and no hole can open between them.
class MeshBuilder {
public:
    using Weights = std::pair<std::array<int, 4>, std::array<float, 4>>;
    /// Joints and weights of a vertex, from how far along its primitive it lies (0 to 1) and where it stands.
    using Weigh = std::function<Weights(float along, QVector3D position)>;

    MeshBuilder(Humanoid::Body body, int slotCount);

    Humanoid::Body body;
    int Joint(const QString& name) const;
    QVector3D At(const QString& joint) const { return Humanoid::RestPosition(body, joint); }

    /// Every vertex on one joint.
    Weigh On(const QString& joint) const;
    /// A limb on `self`, blending into `parent` at its start and `child` at its end.
    Weigh Limb(const QString& parent, const QString& self, const QString& child) const;
    /// Weighed by height across the hips, spine and chest.
    Weigh Trunk() const;

    /// A capsule from `a` to `b` with an elliptical section: `radiiA` and `radiiB` are across and deep.
    void Capsule(int slot, QVector3D a, QVector3D b, QVector2D radiiA, QVector2D radiiB, int sides, int caps,
                 const Weigh& weigh);
    void Ellipsoid(int slot, QVector3D centre, QVector3D radii, const Weigh& weigh, int sides, int rings);
    /// A ring around `axis` through `centre`: a torus of tube radius `tube` whose ring is `radii` across and deep.
    void Ring(int slot, QVector3D centre, QVector3D axis, QVector2D radii, float tube, const Weigh& weigh, int sides,
              int tubeSides);

    /// Marks the vertices added from now on as one feature, whose shapes move them about `anchor`.
    void BeginFeature(int feature, QVector3D anchor);
    int VertexCount() const { return int(vertices.size()); }

    /// A shape: how far a vertex of a feature, at a position relative to the feature's anchor, moves at full weight.
    using Shape = std::function<QVector3D(int feature, QVector3D relative, QVector3D position)>;
    std::shared_ptr<SkinnedMeshData> Finish(const std::vector<std::pair<QString, Shape>>& shapes = {}) const;

private:
    int Add(QVector3D position, QVector3D normal, const Weights& weights);
    void Triangle(int slot, int a, int b, int c);

    std::vector<SkinVertex> vertices;
    std::vector<int> features;
    std::vector<QVector3D> anchors;
    std::vector<std::vector<quint32>> triangles;
    int feature = 0;
    QVector3D anchor;
};
