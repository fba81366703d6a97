#include "client/world/navigation/NavMeshGuide.h"
#include "support/SceneTest.h"

/// A floor with a wall across it (QML's z = -3, so 3 m ahead in C++), and a walker with a guide at the origin.
class NavMeshGuideTest : public SceneTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(LoadQml(R"(
Node { objectName: 'Floor'; y: -0.5; BoxCollider { size: Qt.vector3d(30, 1, 30) } }
Node { objectName: 'Wall'; y: 1; z: -3; BoxCollider { size: Qt.vector3d(8, 2, 0.4) } }
Node {
    objectName: 'Walker'
    NavMeshGuide { line: band }
    GuideLine { id: band }
}
Node { objectName: 'Friend'; z: -6 }
)"));
        Step();
        guide = Find("Walker").Get<NavMeshGuide>();
    }

    static QVariantList Drawn() { return static_cast<QObject*>(Find("Walker/GuideLine"))->property("points").toList(); }

    Ref<NavMeshGuide> guide;
};

TEST_F(NavMeshGuideTest, LeadsRoundTheWallAndStopsOnArrival)
{
    ASSERT_TRUE(guide);
    const GameObject walker = Find("Walker");
    guide->SetPath(Find("Friend"), true);
    Step();
    ASSERT_TRUE(guide->isGuiding);
    ASSERT_GE(guide->path.size(), 3u) << "a corner round the wall";
    for (const QVector3D& corner : guide->path)
        EXPECT_FALSE(std::abs(corner.x()) < 4 && std::abs(corner.z() - 3) < 0.2f) << "a corner inside the wall";
    const std::vector<QVector3D> points = guide->LinePoints();
    EXPECT_EQ(points.front(), walker.Position() + QVector3D(0, 1, 0)) << "the line starts above the walker";
    EXPECT_NEAR(points.back().y(), 0.5f, 0.15f) << "and runs half a metre above the floor";
    EXPECT_EQ(Drawn().size(), qsizetype(points.size()));

    // The friend moves: in continuous mode the way follows within a second.
    Find("Friend").SetPosition({5, 0, 6});
    RunFor(1.3f);
    EXPECT_LT(guide->path.back().distanceToPoint({5, 0, 6}), 0.2f);

    // The walker arrives: guiding stops and the line is emptied.
    walker.SetPosition({5, 0, 5.5f});
    RunFor(0.3f);
    EXPECT_FALSE(guide->isGuiding);
    EXPECT_FALSE(guide->isContinuous);
    EXPECT_TRUE(guide->path.empty());
    EXPECT_TRUE(Drawn().isEmpty());
}
