/*
 * Builds navigation meshes from boxes and checks the paths found across them: round a wall, over a
 * low step, and towards a place that is shut off. Room supplies the floor, and the path's length
 * and crossings tell a detour from a straight way.
 */
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

namespace {

/// A floor 20 m square with its top at y = 0, and what stands on it.
std::unique_ptr<NavMesh> Room(std::vector<NavMesh::Box> furniture)
{
    // The box is given by centre and full size, so a centre at -0.5 with a height of 1 puts the
    // top at 0.
    furniture.push_back(NavMesh::AxisBox({0, -0.5f, 0}, {20, 1, 20}));
    auto mesh = std::make_unique<NavMesh>();
    // A failed build is reported here but the mesh is still returned, since ASSERT_TRUE cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(mesh->Build(furniture, {}));
    return mesh;
}

float Length(const std::vector<QVector3D>& path)
{
    float length = 0;
    // Starting at 1 gives 0 for an empty path or a single point.
    for (size_t i = 1; i < path.size(); ++i)
        length += path[i].distanceToPoint(path[i - 1]);
    return length;
}

/// Whether the segment from `a` to `b` crosses the wall along x at z = 0 that spans |x| < `half`.
bool Crosses(QVector3D a, QVector3D b, float half)
{
    if ((a.z() < 0) == (b.z() < 0))
        return false;
    // The signs of z differ here, so the divisor is not zero. From (0.5, -4) to (0, 4), t is 0.5
    // and x is 0.25, inside the wall.
    const float t = a.z() / (a.z() - b.z());
    return std::abs(a.x() + t * (b.x() - a.x())) < half;
}

TEST(NavMesh, APathLeadsRoundAWallAndKeepsClearOfIt)
{
    const auto mesh = Room({NavMesh::AxisBox({0, 1, 0}, {6, 2, 0.4f})});
    const std::vector<QVector3D> path = mesh->FindPath({0.5f, 0, -4}, {0, 0, 4});
    ASSERT_GE(path.size(), 3u) << "a corner at least, to get round";
    EXPECT_LT(path.front().distanceToPoint({0.5f, 0, -4}), 0.1f);
    EXPECT_LT(path.back().distanceToPoint({0, 0, 4}), 0.1f);
    // The wall reaches 3 m to each side; the other 0.2 m is the clearance asked of the path.
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_FALSE(Crosses(path[i - 1], path[i], 3.2f)) << "segment " << i << " goes through the wall";
    for (const QVector3D& corner : path)
        EXPECT_NEAR(corner.y(), 0, 0.15f) << "on the floor";
    // The straight way is about 8 m, while touching the wall's nearer end at x = 3 already takes
    // 4.7 + 5 = 9.7 m.
    EXPECT_GT(Length(path), 9.5f);
}

TEST(NavMesh, AStepLowEnoughToClimbLeavesTheWayStraight)
{
    const auto mesh = Room({NavMesh::AxisBox({0, 0.05f, 0}, {6, 0.1f, 1})});
    const std::vector<QVector3D> path = mesh->FindPath({0, 0, -4}, {0, 0, 4});
    ASSERT_GE(path.size(), 2u);
    // Going round the 6 m slab would take about 10 m, so 8.3 admits only a path over it.
    EXPECT_LT(Length(path), 8.3f);
}

TEST(NavMesh, NoPathIntoAClosedRoomOrWithoutAMesh)
{
    // Four walls close a 2 m square in the middle of the floor.
    const auto mesh =
        Room({NavMesh::AxisBox({0, 1, -1}, {2.4f, 2, 0.2f}), NavMesh::AxisBox({0, 1, 1}, {2.4f, 2, 0.2f}),
              NavMesh::AxisBox({-1, 1, 0}, {0.2f, 2, 2.4f}), NavMesh::AxisBox({1, 1, 0}, {0.2f, 2, 2.4f})});
    const std::vector<QVector3D> path = mesh->FindPath({0, 0, -6}, {0, 0, 0});
    // A path that stops outside the walls is accepted as well as no path at all.
    EXPECT_TRUE(path.empty() || path.back().distanceToPoint({0, 0, 0}) > 0.5f) << "the closed room is out of reach";
    EXPECT_TRUE(NavMesh().FindPath({0, 0, 0}, {1, 0, 1}).empty());
    EXPECT_FALSE(NavMesh().Build({}, {}));
}

} // namespace
