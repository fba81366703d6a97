#pragma once

#include "engine/render/SkinnedMeshData.h"

#include <QVector2D>

#include <functional>
#include <memory>

/// Gathers the vertices and triangles of one skinned mesh by material slot, and builds the closed primitives that
/// generated figures are made of. Every primitive is closed, so pieces may overlap and no hole can open between them.
/// Triangles are wound to face the way their vertices' normals point. Joint indexes are the caller's; binding them to
/// a skeleton is left to whoever finishes the mesh.
class SkinnedMeshBuilder {
public:
    using Weights = std::pair<std::array<int, 4>, std::array<float, 4>>;
    /// Joints and weights of a vertex, from how far along its primitive it lies (0 to 1) and where it stands.
    using Weigh = std::function<Weights(float along, QVector3D position)>;
    /// Rows of vertex indexes, each row a closed loop of the same length.
    using Grid = std::vector<std::vector<int>>;

    /// Every vertex on one joint.
    static Weigh Rigid(int joint);

    /// How far a capsule's rounded end reaches past the centre of its last section.
    enum class CapReach {
        /// A wide flat section ends in a low dome.
        Narrower,
        /// Each end is at least a half sphere.
        Wider,
    };
    struct CapsuleStyle {
        CapReach reach;
        /// Where each section's first vertex stands, in radians from the across direction toward the deep one.
        float firstAngle;
    };

    explicit SkinnedMeshBuilder(int slotCount);

    int Add(QVector3D position, QVector3D normal, const Weights& weights);
    /// Drops a triangle too thin to face anywhere.
    void Triangle(int slot, int a, int b, int c);
    /// Joins each row to the next with a band of triangles; with `wrap` the last row joins the first as well.
    void Stitch(int slot, const Grid& rows, bool wrap);
    /// Closes the first row of `rows` with a fan to `bottom`, and the last with a fan to `top`.
    void CloseEnds(int slot, const Grid& rows, int bottom, int top);

    /// A capsule from `a` to `b` with an elliptical section: `radiiA` and `radiiB` are across and deep at each end,
    /// where deep leans toward forward (or right, for an axis close to forward). `caps` rings round off each end.
    void Capsule(int slot, QVector3D a, QVector3D b, QVector2D radiiA, QVector2D radiiB, int sides, int caps,
                 const Weigh& weigh, CapsuleStyle style);
    /// An ellipsoid of `rings` bands from pole to pole, weighed by height from its bottom (0) to its top (1).
    void Ellipsoid(int slot, QVector3D centre, QVector3D radii, int sides, int rings, const Weigh& weigh);
    /// A torus around `axis` through `centre`, of tube radius `tube`, whose ring is `radii` across and deep; its
    /// first section stands on the deep side.
    void Torus(int slot, QVector3D centre, QVector3D axis, QVector2D radii, float tube, int sides, int tubeSides,
               const Weigh& weigh);

    int VertexCount() const { return int(vertices.size()); }
    const std::vector<SkinVertex>& Vertices() const { return vertices; }
    /// The vertices, and one subset per slot in slot order.
    std::shared_ptr<SkinnedMeshData> Finish() const;

private:
    std::vector<SkinVertex> vertices;
    std::vector<std::vector<quint32>> triangles;
};
