/*
 * Builds a dome by splitting the faces of an icosahedron on the unit sphere, dropping those that
 * lie wholly in the lower half and scaling the rest by the radius. The constructor and each setter
 * that changes a value run Rebuild, which replaces the whole vertex buffer and then emits the
 * change signal.
 */
#include "engine/render/GeodesicDome.h"

#include <QVector3D>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Triangle = std::array<QVector3D, 3>;

std::vector<Triangle> Icosahedron()
{
    // The golden ratio, which makes all edges of the solid equally long.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    const std::array<QVector3D, 12> v = {{{-1, t, 0},
                                          {1, t, 0},
                                          {-1, -t, 0},
                                          {1, -t, 0},
                                          {0, -1, t},
                                          {0, 1, t},
                                          {0, -1, -t},
                                          {0, 1, -t},
                                          {t, 0, -1},
                                          {t, 0, 1},
                                          {-t, 0, -1},
                                          {-t, 0, 1}}};
    const int faces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    std::vector<Triangle> triangles;
    // Corners are brought to unit length here, so the radius is applied only when the vertices are
    // written.
    for (const auto& face : faces)
        triangles.push_back({v[face[0]].normalized(), v[face[1]].normalized(), v[face[2]].normalized()});
    return triangles;
}

// Splits each triangle into four at the middles of its edges, moved out onto the sphere. All four
// keep the winding of the original, on which Rebuild relies.
std::vector<Triangle> Subdivide(const std::vector<Triangle>& triangles)
{
    std::vector<Triangle> finer;
    for (const auto& [a, b, c] : triangles) {
        const QVector3D ab = (a + b).normalized();
        const QVector3D bc = (b + c).normalized();
        const QVector3D ca = (c + a).normalized();
        finer.insert(finer.end(),
                     {Triangle{a, ab, ca}, Triangle{b, bc, ab}, Triangle{c, ca, bc}, Triangle{ab, bc, ca}});
    }
    return finer;
}

} // namespace

GeodesicDome::GeodesicDome()
{
    Rebuild();
}

void GeodesicDome::SetRadius(float value)
{
    if (value != radius) {
        radius = value;
        Rebuild();
    }
}

void GeodesicDome::SetSubdivisions(int value)
{
    // Facets grow fourfold each time: 3 subdivisions make 20 * 64 = 1280 before the lower half is
    // dropped.
    value = std::clamp(value, 0, 3);
    if (value != subdivisions) {
        subdivisions = value;
        Rebuild();
    }
}

void GeodesicDome::Rebuild()
{
    std::vector<Triangle> triangles = Icosahedron();
    for (int i = 0; i < subdivisions; ++i)
        triangles = Subdivide(triangles);

    // Each facet has vertices of its own, so that it is lit flat; the winding is reversed to face the centre.
    std::vector<float> data;
    for (const auto& [a, b, c] : triangles) {
        // Facets across the rim are kept whole, so that the rim reaches below the floor instead of leaving gaps.
        if (std::max({a.y(), b.y(), c.y()}) < 1e-4f)
            continue;
        // One normal for all three corners, from the facet's middle towards the centre.
        const QVector3D inward = -(a + b + c).normalized();
        for (const QVector3D& corner : {a, c, b})
            data.insert(data.end(), {corner.x() * radius, corner.y() * radius, corner.z() * radius, inward.x(),
                                     inward.y(), inward.z()});
    }

    clear();
    // Position and normal take three floats each, 24 bytes a vertex, in the order in which the
    // loop above writes them.
    setStride(6 * sizeof(float));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    // This QByteArray constructor copies the bytes, so `data` may end with the function.
    setVertexData(QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size() * sizeof(float))));
    setBounds({-radius, -radius / 2, -radius}, {radius, radius, radius});
    update();
    emit changed();
}
