/*
 * Turns boxes into a navigation mesh with Recast and answers path questions on it with Detour.
 * Build makes triangles of the boxes, rasterizes them into a grid of cells, strips what a
 * character cannot stand on, and turns the rest into regions, contours and polygons, which are
 * packed into a single Detour tile. FindPath snaps both ends to that mesh, finds the polygons
 * between them and pulls the way through them straight. Mesh and query are stored only when every
 * stage has succeeded, so a query that exists is ready for use.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kCellSize = 0.1f;
constexpr float kCellHeight = 0.05f;
// Limits both the polygons and the corners of one path, whose buffers are on the stack in
// FindPath.
constexpr int kMaxPolygons = 512;
constexpr unsigned short kWalkable = 1;

// The six faces of a box, as two triangles each, by corner index.
constexpr int kFaces[12][3] = {
    {0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
    {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3},
};

// Frees a Recast object on every way out of Build, early returns included. A copy would free it
// twice.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    ~Owned() { Free(p); }
};

} // namespace

void NavMesh::Freer::operator()(dtNavMesh* m) const
{
    dtFreeNavMesh(m);
}

void NavMesh::Freer::operator()(dtNavMeshQuery* q) const
{
    dtFreeNavMeshQuery(q);
}

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

NavMesh::Box NavMesh::AxisBox(QVector3D centre, QVector3D size)
{
    Box box;
    // Bit 4 of the index picks x, bit 2 picks y and bit 1 picks z, so corner 6 is high x, high y,
    // low z. `kFaces` relies on this numbering.
    for (int i = 0; i < 8; ++i)
        box.corners[i] = centre + QVector3D(i & 4 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 1 ? 0.5f : -0.5f) * size;
    return box;
}

bool NavMesh::Build(const std::vector<Box>& boxes, Agent agent)
{
    // The query points into the mesh, so it goes first. A failed rebuild leaves neither, and
    // Built() then says false.
    query.reset();
    mesh.reset();
    if (boxes.empty())
        return false;

    // Every face goes in with both windings, so that whichever way a box's corners turn its top faces up.
    std::vector<float> vertices;
    std::vector<int> triangles;
    for (const Box& box : boxes) {
        // Corner numbers in `kFaces` start at 0 for each box; for the third box `base` is 16.
        const int base = int(vertices.size() / 3);
        for (const QVector3D& corner : box.corners)
            vertices.insert(vertices.end(), {corner.x(), corner.y(), corner.z()});
        for (const auto& face : kFaces) {
            triangles.insert(triangles.end(), {base + face[0], base + face[1], base + face[2]});
            triangles.insert(triangles.end(), {base + face[0], base + face[2], base + face[1]});
        }
    }
    const int vertexCount = int(vertices.size() / 3);
    const int triangleCount = int(triangles.size() / 3);

    rcConfig config{};
    config.cs = kCellSize;
    config.ch = kCellHeight;
    config.walkableSlopeAngle = 45;
    // Recast wants these in cells. Height and radius round up and climb rounds down, so that the
    // grid never allows more than the character can do: 1.8 m is 36 cells high, a 0.3 m climb is 6
    // and a 0.3 m radius is 3.
    config.walkableHeight = int(std::ceil(agent.height / kCellHeight));
    config.walkableClimb = int(std::floor(agent.climb / kCellHeight));
    config.walkableRadius = int(std::ceil(agent.radius / kCellSize));
    config.maxEdgeLen = int(12 / kCellSize);
    config.maxSimplificationError = 1.3f;
    // Counted in cells: separate patches below 64 cells, 0.64 square metres, are dropped, and
    // regions below 400 are merged into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6 * kCellSize;
    config.detailSampleMaxError = kCellHeight;
    rcCalcBounds(vertices.data(), vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    if (!solid.p
        || !rcCreateHeightfield(&context, *solid.p, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch))
        return false;
    std::vector<unsigned char> areas(size_t(triangleCount), 0);
    // Only triangles that face up and slope less than 45 degrees are marked, so at most one of a
    // face's two windings counts; the other keeps area 0.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), vertexCount, triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices.data(), vertexCount, triangles.data(), areas.data(), triangleCount,
                              *solid.p, config.walkableClimb))
        return false;
    // This filter makes low obstacles within the climb walkable and would undo the ledge filter,
    // so it runs first. The next two take away spans beside too deep a drop and spans with too
    // little headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid.p);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid.p);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid.p);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact{rcAllocCompactHeightfield()};
    // Eroding by the radius lets the path search treat the character as a point. It must come
    // before the regions are made, and these in turn are grown from the distance field.
    if (!compact.p
        || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid.p, *compact.p)
        || !rcErodeWalkableArea(&context, config.walkableRadius, *compact.p)
        || !rcBuildDistanceField(&context, *compact.p)
        || !rcBuildRegions(&context, *compact.p, 0, config.minRegionArea, config.mergeRegionArea))
        return false;
    Owned<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    if (!contours.p
        || !rcBuildContours(&context, *compact.p, config.maxSimplificationError, config.maxEdgeLen, *contours.p))
        return false;
    Owned<rcPolyMesh, rcFreePolyMesh> polygons{rcAllocPolyMesh()};
    if (!polygons.p || !rcBuildPolyMesh(&context, *contours.p, config.maxVertsPerPoly, *polygons.p))
        return false;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
    if (!detail.p
        || !rcBuildPolyMeshDetail(&context, *polygons.p, *compact.p, config.detailSampleDist,
                                  config.detailSampleMaxError, *detail.p))
        return false;
    if (polygons.p->npolys == 0)
        return false;
    // Detour's default filter passes only polygons with some flag set, and Recast leaves the flags
    // at 0; without this FindPath would find nothing.
    for (int i = 0; i < polygons.p->npolys; ++i)
        polygons.p->flags[i] = kWalkable;

    dtNavMeshCreateParams params{};
    params.verts = polygons.p->verts;
    params.vertCount = polygons.p->nverts;
    params.polys = polygons.p->polys;
    params.polyAreas = polygons.p->areas;
    params.polyFlags = polygons.p->flags;
    params.polyCount = polygons.p->npolys;
    params.nvp = polygons.p->nvp;
    params.detailMeshes = detail.p->meshes;
    params.detailVerts = detail.p->verts;
    params.detailVertsCount = detail.p->nverts;
    params.detailTris = detail.p->tris;
    params.detailTriCount = detail.p->ntris;
    // In world units, unlike the cell counts in `config`.
    params.walkableHeight = agent.height;
    params.walkableRadius = agent.radius;
    params.walkableClimb = agent.climb;
    rcVcopy(params.bmin, polygons.p->bmin);
    rcVcopy(params.bmax, polygons.p->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return false;
    std::unique_ptr<dtNavMesh, Freer> built(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds; on failure it is still ours
    // to free.
    if (!built || dtStatusFailed(built->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, Freer> asking(dtAllocNavMeshQuery());
    // The query keeps a plain pointer to the mesh, which stays valid when the `unique_ptr` is
    // moved below. 2048 limits the nodes one search can hold.
    if (!asking || dtStatusFailed(asking->init(built.get(), 2048)))
        return false;
    mesh = std::move(built);
    query = std::move(asking);
    Log::Info(QString("Navigation mesh: %1 polygons").arg(polygons.p->npolys));
    return true;
}

// Although const, this writes to the query's own node pool, so two threads must not search the
// same mesh at once.
std::vector<QVector3D> NavMesh::FindPath(QVector3D from, QVector3D to) const
{
    if (!query)
        return {};
    dtQueryFilter filter;
    // Half sizes of the search box: an end may be up to 2 metres off along x and z, and 4 above or
    // below. A reference left at 0 means no polygon was found there.
    const float extents[3] = {2, 4, 2};
    const float start[3] = {from.x(), from.y(), from.z()};
    const float end[3] = {to.x(), to.y(), to.z()};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float startOn[3];
    float endOn[3];
    query->findNearestPoly(start, extents, &filter, &startRef, startOn);
    query->findNearestPoly(end, extents, &filter, &endRef, endOn);
    if (!startRef || !endRef)
        return {};
    dtPolyRef polygons[kMaxPolygons];
    int polygonCount = 0;
    // A way cut off by the full buffer is not a failure to Detour; its first 512 polygons are
    // used.
    if (dtStatusFailed(
            query->findPath(startRef, endRef, startOn, endOn, &filter, polygons, &polygonCount, kMaxPolygons))
        || polygonCount == 0)
        return {};
    // A way that stops short of an unreachable end ends where it stopped.
    float corners[kMaxPolygons * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(startOn, endOn, polygons, polygonCount, corners, nullptr, nullptr,
                                               &cornerCount, kMaxPolygons)))
        return {};
    std::vector<QVector3D> path;
    for (int i = 0; i < cornerCount; ++i)
        path.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    return path;
}
