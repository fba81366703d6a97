#pragma once

#include "engine/animation/Humanoid.h"
#include "engine/render/SkinnedMeshBuilder.h"

#include <functional>
#include <memory>

/// Gathers closed primitives for one skinned mesh of the avatar art, by material slot and on the shared rig, and
/// marks the features that the head's blend shapes move.
class MeshBuilder {
public:
    using Weights = SkinnedMeshBuilder::Weights;
    using Weigh = SkinnedMeshBuilder::Weigh;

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
    int VertexCount() const { return mesh.VertexCount(); }

    /// A shape: how far a vertex of a feature, at a position relative to the feature's anchor, moves at full weight.
    using Shape = std::function<QVector3D(int feature, QVector3D relative, QVector3D position)>;
    std::shared_ptr<SkinnedMeshData> Finish(const std::vector<std::pair<QString, Shape>>& shapes = {}) const;

private:
    /// The vertices from `first` on, up to the next one's, belong to `feature`.
    struct FeatureStart {
        int first;
        int feature;
        QVector3D anchor;
    };

    SkinnedMeshBuilder mesh;
    std::vector<FeatureStart> featureStarts;
};
