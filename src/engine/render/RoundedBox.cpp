/*
 * Generates the mesh of a rounded box on the CPU. A setter that really changes a value rebuilds
 * everything: each face is laid out as a grid on the sharp box, its points are pulled onto the
 * rounded shape, and the new vertices and indices replace the old ones.
 */
#include "engine/render/RoundedBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Copied byte for byte into the vertex buffer, so the stride and the attribute offsets in
// `Rebuild` must match this layout.
struct Vertex {
    QVector3D position;
    QVector3D normal;
};

/// Where the grid lines of one axis lie, from -half to half: dense across the rounded edges, none across the flat.
std::vector<float> GridLines(float half, float radius, int segments)
{
    std::vector<float> lines;
    // Even steps of angle give uneven steps of length: half 0.5, radius 0.1 and 3 segments put
    // lines at about -0.5, -0.487, -0.45 and -0.4. The second loop mirrors them, which makes 2 *
    // (segments + 1) lines.
    for (int i = 0; i <= segments; ++i)
        lines.push_back(-half + radius * (1 - std::cos(float(M_PI_2) * float(i) / float(segments))));
    for (int i = segments; i >= 0; --i)
        lines.push_back(half - radius * (1 - std::cos(float(M_PI_2) * float(i) / float(segments))));
    return lines;
}

/// Pulls a point of the box's surface onto the rounded shape: the nearest point of the inner box, pushed out by the
/// radius along the direction to the original point.
Vertex Round(QVector3D point, QVector3D inner, QVector3D faceNormal, float radius)
{
    const QVector3D core(std::clamp(point.x(), -inner.x(), inner.x()), std::clamp(point.y(), -inner.y(), inner.y()),
                         std::clamp(point.z(), -inner.z(), inner.z()));
    QVector3D normal = point - core;
    // With radius 0 a point is its own core and gives no direction; the face's normal then keeps
    // the box sharp.
    normal = normal.lengthSquared() > 1e-12f ? normal.normalized() : faceNormal;
    return {core + normal * radius, normal};
}

} // namespace

RoundedBox::RoundedBox()
{
    Rebuild();
}

void RoundedBox::SetSize(QVector3D value)
{
    if (value != size) {
        size = value;
        Rebuild();
    }
}

void RoundedBox::SetRadius(float value)
{
    if (value != radius) {
        radius = value;
        Rebuild();
    }
}

void RoundedBox::SetSegments(int value)
{
    // The cap also keeps the indices within 16 bits: 8 segments give 18 lines an axis, so 6 * 18 *
    // 18 = 1944 vertices.
    value = std::clamp(value, 1, 8);
    if (value != segments) {
        segments = value;
        Rebuild();
    }
}

void RoundedBox::Rebuild()
{
    const QVector3D half = size / 2;
    // A larger radius would turn the inner box inside out, and the clamps in `Round` need its
    // bounds in order.
    const float r = std::clamp(radius, 0.0f, std::min({half.x(), half.y(), half.z()}));
    const QVector3D inner = half - QVector3D(r, r, r);
    const std::array<std::vector<float>, 3> lines = {GridLines(half.x(), r, segments), GridLines(half.y(), r, segments),
                                                     GridLines(half.z(), r, segments)};

    std::vector<Vertex> vertices;
    std::vector<quint16> indices;
    // Each face is a grid over the two axes other than its normal's, wound counter-clockwise from outside.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            // Swapping the two axes on the negative side turns the grid over, so one index order
            // faces outwards on both: y then z for +x, z then y for -x.
            const int u = sign > 0 ? (axis + 1) % 3 : (axis + 2) % 3;
            const int v = sign > 0 ? (axis + 2) % 3 : (axis + 1) % 3;
            QVector3D faceNormal;
            faceNormal[axis] = sign;
            const auto first = quint16(vertices.size());
            const int columns = int(lines[u].size());
            const int rows = int(lines[v].size());
            for (int j = 0; j < rows; ++j) {
                for (int i = 0; i < columns; ++i) {
                    QVector3D point;
                    point[axis] = sign * half[axis];
                    point[u] = lines[u][i];
                    point[v] = lines[v][j];
                    vertices.push_back(Round(point, inner, faceNormal, r));
                }
            }
            for (int j = 0; j + 1 < rows; ++j) {
                for (int i = 0; i + 1 < columns; ++i) {
                    const auto a = quint16(first + j * columns + i);
                    const auto b = quint16(a + 1);
                    const auto c = quint16(a + columns);
                    const auto d = quint16(c + 1);
                    // With 8 columns the first cell of the first face gives the triangles 0, 1, 9
                    // and 0, 9, 8.
                    indices.insert(indices.end(), {a, b, d, a, d, c});
                }
            }
        }
    }

    QByteArray vertexData(reinterpret_cast<const char*>(vertices.data()), qsizetype(vertices.size() * sizeof(Vertex)));
    QByteArray indexData(reinterpret_cast<const char*>(indices.data()), qsizetype(indices.size() * sizeof(quint16)));
    // Drops the attributes of the previous build, which would otherwise be added a second time.
    clear();
    setStride(sizeof(Vertex));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, sizeof(QVector3D), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U16Type);
    setVertexData(vertexData);
    setIndexData(indexData);
    // Rounding only pulls points inwards, so the sharp box holds them all.
    setBounds(-half, half);
    update();
    emit changed();
}
