/*
 * Builds the vertices and index lists of a skinned mesh out of closed shapes. A shape places its
 * vertices in rows that are closed loops, asking the caller's `weigh` for the joints of each
 * vertex, and joins the rows with `Stitch`; capsules and ellipsoids also get a pole at either end
 * through `CloseEnds`. Both go through `Triangle`, which reads positions and normals, so vertices
 * must be added before the triangles that use them. All shapes append to one vertex list and to
 * one triangle list per slot, which `Finish` copies into a mesh.
 */
#include "engine/render/SkinnedMeshBuilder.h"

#include "engine/core/Space.h"

#include <QtMath>

namespace {

/// Two unit directions square to `axis` and to each other: deep leans toward forward, or right for an axis close to
/// forward.
struct Frame {
    QVector3D across;
    QVector3D deep;

    explicit Frame(QVector3D axis)
    {
        // A reference almost parallel to the axis would leave a cross product close to zero. For
        // an axis straight up forward is used, and across comes out as -X and deep as +Z.
        const QVector3D reference = std::abs(axis.z()) < 0.9f ? kForward : kRight;
        across = QVector3D::crossProduct(reference, axis).normalized();
        deep = QVector3D::crossProduct(axis, across).normalized();
    }

    /// The point of an ellipse of `radii` at `angle`, and its outward normal.
    std::pair<QVector3D, QVector3D> On(float angle, QVector2D radii) const
    {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // The normal divides by the radii to stay square to the ellipse: radii 2 and 1 at 45
        // degrees give the point (1.41, 0.71) but the normal (0.45, 0.89). Neither radius may be
        // 0.
        return {across * c * radii.x() + deep * s * radii.y(),
                (across * c / radii.x() + deep * s / radii.y()).normalized()};
    }
};

} // namespace

SkinnedMeshBuilder::Weigh SkinnedMeshBuilder::Rigid(int joint)
{
    return [joint](float, QVector3D) { return Weights{{joint, 0, 0, 0}, {1, 0, 0, 0}}; };
}

SkinnedMeshBuilder::SkinnedMeshBuilder(int slotCount) : triangles(std::size_t(slotCount)) { }

// Weights are stored as given, so they must already sum to 1. The returned index stays valid,
// since vertices are only ever appended.
int SkinnedMeshBuilder::Add(QVector3D position, QVector3D normal, const Weights& weights)
{
    vertices.push_back({position, normal.normalized(), weights.first, weights.second});
    return int(vertices.size()) - 1;
}

void SkinnedMeshBuilder::Triangle(int slot, int a, int b, int c)
{
    const QVector3D pa = vertices[std::size_t(a)].position;
    const QVector3D face =
        QVector3D::crossProduct(vertices[std::size_t(b)].position - pa, vertices[std::size_t(c)].position - pa);
    // The length of the cross product is twice the area, so this drops triangles below about 5e-9
    // square metres, such as those with two corners in one place.
    if (face.lengthSquared() < 1e-16f)
        return;
    // Only the side that the summed normals point to matters, so callers may pass the corners in
    // either order. With normals up, (0,0,0), (0,0,1), (1,0,0) has its cross product up too and is
    // stored as a, c, b.
    const QVector3D outward =
        vertices[std::size_t(a)].normal + vertices[std::size_t(b)].normal + vertices[std::size_t(c)].normal;
    // Our space is left-handed: a face seen from outside winds clockwise, so its cross product points inward.
    if (QVector3D::dotProduct(face, outward) > 0)
        std::swap(b, c);
    auto& list = triangles[std::size_t(slot)];
    list.insert(list.end(), {quint32(a), quint32(b), quint32(c)});
}

void SkinnedMeshBuilder::Stitch(int slot, const Grid& rows, bool wrap)
{
    // Three rows make two bands, or three with `wrap`. `rows` must not be empty, because its size
    // is unsigned and 0 - 1 would wrap round.
    const std::size_t bands = wrap ? rows.size() : rows.size() - 1;
    for (std::size_t r = 0; r < bands; ++r) {
        const std::vector<int>& row = rows[r];
        const std::vector<int>& next = rows[(r + 1) % rows.size()];
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::size_t n = (c + 1) % row.size();
            // One column index serves both rows, so they must be equally long. Each quad is split
            // along the diagonal from `row[c]` to `next[n]`.
            Triangle(slot, row[c], next[c], next[n]);
            Triangle(slot, row[c], next[n], row[n]);
        }
    }
}

void SkinnedMeshBuilder::CloseEnds(int slot, const Grid& rows, int bottom, int top)
{
    const std::size_t sides = rows.front().size();
    for (std::size_t c = 0; c < sides; ++c) {
        const std::size_t n = (c + 1) % sides;
        // The two fans face opposite ways yet list their corners alike; `Triangle` turns each by
        // its normals.
        Triangle(slot, bottom, rows.front()[c], rows.front()[n]);
        Triangle(slot, top, rows.back()[c], rows.back()[n]);
    }
}

void SkinnedMeshBuilder::Capsule(int slot, QVector3D a, QVector3D b, QVector2D radiiA, QVector2D radiiB, int sides,
                                 int caps, const Weigh& weigh, CapsuleStyle style)
{
    const QVector3D axis = (b - a).normalized();
    const float length = (b - a).length();
    const Frame frame(axis);
    // Radii of 0.2 and 0.05 give a dome 0.05 high with `Narrower` and 0.2 high with `Wider`.
    const auto reachOf = [&](QVector2D radii) {
        return style.reach == CapReach::Narrower ? std::min(radii.x(), radii.y()) : std::max(radii.x(), radii.y());
    };

    struct Section {
        QVector3D centre;
        float scale;
        float lift;
        QVector2D radii;
    };
    // Sections run from the bottom dome to the top one, as `Stitch` joins neighbours. With `caps`
    // 2 the dome rings stand at 60 and 30 degrees, scaled to 0.5 and 0.87; 90 degrees is left to
    // the pole vertex, where a ring would shrink to a point.
    std::vector<Section> sections;
    for (int i = caps; i >= 1; --i) {
        const float angle = float(M_PI_2) * float(i) / float(caps + 1);
        sections.push_back({a, std::cos(angle), -std::sin(angle), radiiA});
    }
    sections.push_back({a, 1, 0, radiiA});
    sections.push_back({b, 1, 0, radiiB});
    for (int i = 1; i <= caps; ++i) {
        const float angle = float(M_PI_2) * float(i) / float(caps + 1);
        sections.push_back({b, std::cos(angle), std::sin(angle), radiiB});
    }
    const auto vertexAt = [&](QVector3D position, QVector3D normal) {
        // Dome vertices lie beyond `a` or `b`, so the clamp gives them the weights of the nearer
        // end. Ends that coincide have no length to divide by and count as halfway.
        const float along = length > 0 ? QVector3D::dotProduct(position - a, axis) / length : 0.5f;
        return Add(position, normal, weigh(std::clamp(along, 0.0f, 1.0f), position));
    };
    Grid grid;
    for (const Section& section : sections) {
        std::vector<int>& row = grid.emplace_back();
        const float reach = reachOf(section.radii);
        for (int s = 0; s < sides; ++s) {
            const auto [radial, outward] =
                frame.On(style.firstAngle + 2 * float(M_PI) * float(s) / float(sides), section.radii);
            row.push_back(vertexAt(section.centre + radial * section.scale + axis * section.lift * reach,
                                   outward * section.scale + axis * section.lift));
        }
    }
    const int bottom = vertexAt(a - axis * reachOf(radiiA), -axis);
    const int top = vertexAt(b + axis * reachOf(radiiB), axis);
    Stitch(slot, grid, false);
    CloseEnds(slot, grid, bottom, top);
}

void SkinnedMeshBuilder::Ellipsoid(int slot, QVector3D centre, QVector3D radii, int sides, int rings,
                                   const Weigh& weigh)
{
    Grid grid;
    // The poles are left out here and added below as single vertices, so `rings` must be at least
    // 2. Four rings give rows at -45, 0 and 45 degrees.
    for (int r = 1; r < rings; ++r) {
        const float latitude = float(M_PI) * float(r) / float(rings) - float(M_PI_2);
        std::vector<int>& row = grid.emplace_back();
        for (int s = 0; s < sides; ++s) {
            const float longitude = 2 * float(M_PI) * float(s) / float(sides);
            const QVector3D unit(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                                 std::cos(latitude) * std::cos(longitude));
            const QVector3D position = centre + unit * radii;
            // Dividing by the radii component by component gives the ellipsoid's normal direction,
            // which `Add` brings to unit length. A row at 45 degrees is weighed at about 0.85.
            row.push_back(Add(position, unit / radii, weigh(0.5f + unit.y() * 0.5f, position)));
        }
    }
    const QVector3D down = centre - QVector3D(0, radii.y(), 0);
    const QVector3D up = centre + QVector3D(0, radii.y(), 0);
    const int bottom = Add(down, -kUp, weigh(0, down));
    const int top = Add(up, kUp, weigh(1, up));
    Stitch(slot, grid, false);
    CloseEnds(slot, grid, bottom, top);
}

void SkinnedMeshBuilder::Torus(int slot, QVector3D centre, QVector3D axis, QVector2D radii, float tube, int sides,
                               int tubeSides, const Weigh& weigh)
{
    // The tube's offsets and normals below use the axis as a unit vector, so any other length
    // would flatten or stretch the tube.
    axis.normalize();
    const Frame frame(axis);
    Grid grid;
    for (int s = 0; s < sides; ++s) {
        const auto [radial, outward] = frame.On(float(M_PI_2) + 2 * float(M_PI) * float(s) / float(sides), radii);
        std::vector<int>& row = grid.emplace_back();
        for (int t = 0; t < tubeSides; ++t) {
            const float turn = 2 * float(M_PI) * float(t) / float(tubeSides);
            // The tube is swept around the ring's outward normal, not its radial direction, which
            // keeps its sections square to an elliptical ring.
            const QVector3D normal = outward * std::cos(turn) + axis * std::sin(turn);
            const QVector3D position = centre + radial + normal * tube;
            row.push_back(Add(position, normal, weigh(0.5f, position)));
        }
    }
    Stitch(slot, grid, true);
}

std::shared_ptr<SkinnedMeshData> SkinnedMeshBuilder::Finish() const
{
    auto data = std::make_shared<SkinnedMeshData>();
    data->vertices = vertices;
    for (const auto& list : triangles) {
        // A slot without triangles still gets a subset, with a count of 0, so that subset and slot
        // numbers agree. Lists of 30 and 12 indices become {0, 30} and {30, 12}.
        data->subsets.push_back({int(data->indices.size()), int(list.size())});
        data->indices.insert(data->indices.end(), list.begin(), list.end());
    }
    return data;
}
