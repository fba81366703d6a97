/*
 * Checks how meshes follow bones, blend shapes, distance and camera, from a three-vertex strip up
 * to the full humanoid. The strip's tests pose named nodes and compare the mesh's own skinned
 * positions and bounds with values worked out by hand. The humanoid tests go through its animator
 * and LodGroup instead. Much of the state is refreshed by the frame, so a change is followed by
 * Step or RunFor before such results are read.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidFigure.h"
#include "engine/render/Billboard.h"
#include "engine/render/CameraLens.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMesh.h"
#include "support/SceneTest.h"

#include <QSignalSpy>
#include <QtQuick3D/QQuick3DGeometry>

namespace {

/// Three vertices: one on each of two bones and one shared half and half, with two blend shapes.
std::shared_ptr<SkinnedMeshData> Strip()
{
    auto data = std::make_shared<SkinnedMeshData>();
    data->vertices = {
        {{0, 0, 0}, kUp, {0, 0, 0, 0}, {1, 0, 0, 0}},
        {{0, 1, 0}, kUp, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {{0, 0.5f, 0}, kUp, {0, 1, 0, 0}, {0.5f, 0.5f, 0, 0}},
    };
    data->indices = {0, 1, 2};
    data->jointNames = {"Root", "Tip"};
    QMatrix4x4 tipInverse;
    // Tip rests at y = 1, so its inverse bind pose moves a vertex down by 1 into the bone's own
    // space, where vertex 1 lands on the origin.
    tipInverse.translate(0, -1, 0);
    data->inverseBindPoses = {QMatrix4x4(), tipInverse};
    // Each shape lists one offset per vertex, to be added to the rest position in proportion to
    // the shape's weight.
    data->blendShapes = {{"Lift", {{0, 1, 0}, {0, 0, 0}, {2, 0, 0}}, {}},
                         {"Push", {{0, 0, 4}, {1, 1, 1}, {0, 0, 0}}, {}}};
    return data;
}

struct Skinning : SceneTest {
    void SetUp() override
    {
        ASSERT_TRUE(LoadQml(R"(
            Node { objectName: 'Rig'; x: 2
                   Node { objectName: 'Root'; Node { objectName: 'Tip'; y: 1 } }
                   Model { objectName: 'Skin'; SkinnedMesh { }
                           materials: PrincipledMaterial { } } })"));
        mesh = Find("Rig/Skin").Get<SkinnedMesh>();
        mesh->rootBone = Find("Rig/Root");
        mesh->SetData(Strip());
    }

    Ref<SkinnedMesh> mesh;
};

} // namespace

TEST_F(Skinning, AVertexMovesWithItsJointAndASharedOneHalfway)
{
    EXPECT_THAT(mesh->SkinnedPosition(1), Near(QVector3D(2, 1, 0), 1e-4));
    const GameObject tip = Find("Rig/Root/Tip");
    tip.SetLocalPosition({0, 1, 1});
    // The turn must not show: the vertices bound to Tip lie on its y axis, and a yaw leaves that
    // axis where it is.
    tip.SetLocalRotation(Yaw(90));
    EXPECT_THAT(mesh->SkinnedPosition(0), Near(QVector3D(2, 0, 0), 1e-4));
    EXPECT_THAT(mesh->SkinnedPosition(1), Near(QVector3D(2, 1, 1), 1e-4));
    // Root alone would leave the vertex at z = 0 and Tip alone would carry it to z = 1; equal
    // weights put it at 0.5.
    EXPECT_THAT(mesh->SkinnedPosition(2), Near(QVector3D(2, 0.5f, 0.5f), 1e-4));

    Find("Rig").SetPosition({0, 0, 0});
    // Tip's offset (0, 1, 1) is turned a quarter round the forward axis, which lays its height
    // over sideways and leaves y at 0.
    Find("Rig/Root").SetLocalRotation(QQuaternion::fromAxisAndAngle(kForward, 90));
    EXPECT_THAT(mesh->SkinnedPosition(1).y(), testing::FloatNear(0, 1e-4));
}

// A skinned model is drawn where its bones put it but culled by its bounds placed by the model's own transform.
TEST_F(SceneTest, TheCulledBoundsHoldThePosedMeshWhereverTheModelSits)
{
    ASSERT_TRUE(LoadQml(R"(
        Node { objectName: 'Rig'; x: 2
               Node { objectName: 'Root'; Node { objectName: 'Tip'; y: 1 } }
               Node { objectName: 'Holder'
                      Model { objectName: 'Skin'; SkinnedMesh { }
                              materials: [PrincipledMaterial { }, PrincipledMaterial { }] } } })"));
    auto data = Strip();
    // The strip's own vertices all lie on the y axis. This one, on Tip, gives the mesh width and
    // depth, so its bounds have an extent on each axis at rest.
    data->vertices.push_back({{0.2f, 1, 0.5f}, kUp, {1, 0, 0, 0}, {1, 0, 0, 0}});
    data->indices = {0, 1, 2, 1, 3, 2};
    // Each subset is an offset and a count into the indices: one triangle for each of the two
    // materials.
    data->subsets = {{0, 3}, {3, 3}};
    const Ref<SkinnedMesh> mesh = Find("Rig/Holder/Skin").Get<SkinnedMesh>();
    mesh->rootBone = Find("Rig/Root");
    mesh->SetData(data);
    auto* geometry = qobject_cast<QQuick3DGeometry*>(mesh->Object().Property("geometry").value<QObject*>());
    ASSERT_TRUE(geometry);

    const GameObject holder = Find("Rig/Holder");
    const GameObject tip = Find("Rig/Root/Tip");
    // The poses build on each other. The holder stays turned and moved away while the bone swings,
    // and the last case resets only the bone and the blend shape.
    const struct {
        const char* what;
        std::function<void()> pose;
    } cases[] = {
        {"at rest", [] {}},
        {"the model a head's height above its bones",
         [&] {
             holder.SetLocalPosition({0, 1.6f, 0});
         }},
        {"the model turned round and away",
         [&] {
             holder.SetLocalPosition({0.5f, -0.3f, -2});
             holder.SetLocalRotation(Yaw(180));
         }},
        {"a bone swung out",
         [&] {
             tip.SetLocalPosition({0, 1, 1.5f});
             tip.SetLocalRotation(Yaw(90) * QQuaternion::fromAxisAndAngle(kRight, 70));
         }},
        {"a blend shape pushed forward", [&] { mesh->SetBlendShapeWeight(1, 100); }},
        {"the bone back home",
         [&] {
             tip.SetLocalPosition({0, 1, 0});
             tip.SetLocalRotation({});
             mesh->SetBlendShapeWeight(1, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.pose();
        // The bounds are read after a frame with the new pose; before it they could still describe
        // the last one.
        Step();
        const QVector3D low = geometry->boundsMin();
        const QVector3D high = geometry->boundsMax();
        EXPECT_EQ(low, mesh->CulledLow());
        EXPECT_EQ(high, mesh->CulledHigh());
        ASSERT_EQ(geometry->subsetCount(), 2);
        // Both subsets carry the bounds of the whole mesh, so neither is culled on its own while
        // the other is in view.
        for (int subset = 0; subset < 2; ++subset) {
            EXPECT_EQ(geometry->subsetBoundsMin(subset), low);
            EXPECT_EQ(geometry->subsetBoundsMax(subset), high);
        }
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LT(low[axis], high[axis]) << "axis " << axis;
        for (int vertex = 0; vertex < 4; ++vertex) {
            // The bounds are in Qt's axes, in the model's own space.
            const QVector3D local = Mirrored(mesh->Object().InverseTransformPoint(mesh->SkinnedPosition(vertex)));
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(local[axis], low[axis]) << "vertex " << vertex << " axis " << axis;
                EXPECT_LE(local[axis], high[axis]) << "vertex " << vertex << " axis " << axis;
            }
        }
    }
    // Bounds that a pose widened shrink again once it is over.
    EXPECT_LT((mesh->CulledHigh() - mesh->CulledLow()).length(), 2.0f);
}

TEST_F(Skinning, BlendShapesMixToTheWeightedSumOnceAfterAChange)
{
    // Counts how often new vertices are announced, which shows whether changes are gathered into
    // one upload.
    QSignalSpy uploads(mesh.get(), &SkinnedMesh::verticesChanged);
    EXPECT_EQ(mesh->BlendShapeIndex("Push"), 1);
    EXPECT_EQ(mesh->BlendShapeIndex("Nothing"), -1);

    mesh->SetBlendShapeWeight(0, 50);
    mesh->SetBlendShapeWeight(1, 25);
    // Setting a weight does not mix at once: the rest position is still there until the next
    // frame.
    EXPECT_THAT(mesh->MixedPosition(0), Near(QVector3D(0, 0, 0), 0));
    Step();
    EXPECT_EQ(uploads.size(), 1);
    // Weights are percentages. Half of Lift gives y = 0.5 and a quarter of Push gives z = 4 * 0.25
    // = 1. These fractions are exact in binary, so the results can be compared for equality.
    EXPECT_EQ(mesh->MixedPosition(0), QVector3D(0, 0.5f, 1));
    EXPECT_EQ(mesh->MixedPosition(1), QVector3D(0.25f, 1.25f, 0.25f));
    EXPECT_EQ(mesh->MixedPosition(2), QVector3D(1, 0.5f, 0));

    // Neither an unchanged weight nor an index without a shape may cause an upload, even over
    // several frames.
    mesh->SetBlendShapeWeight(0, 50);
    mesh->SetBlendShapeWeight(7, 100);
    Step(3);
    EXPECT_EQ(uploads.size(), 1);

    mesh->SetBlendShapeWeight(1, 0);
    Step();
    EXPECT_EQ(uploads.size(), 2);
    // The mix starts again from the rest position, so no trace of Push is left in z.
    EXPECT_EQ(mesh->MixedPosition(0), QVector3D(0, 0.5f, 0));
}

TEST_F(Skinning, AMissingBoneFollowsTheRootAndIsLoggedOnce)
{
    Find("Rig/Root/Tip").SetName("Renamed");
    // Bones are looked up by name when bound, so the new name takes effect only with this call.
    mesh->Bind(Find("Rig/Root"));
    EXPECT_FALSE(mesh->Bone(1));
    // The vertex keeps Tip's inverse bind pose but takes the root's transform: y = 1 goes down to
    // 0, then out to the rig at x = 2.
    EXPECT_THAT(mesh->SkinnedPosition(1), Near(QVector3D(2, 0, 0), 1e-4));
    // Binding again meets the same missing bone, and the log must still hold one line for it.
    mesh->Bind(Find("Rig/Root"));
    EXPECT_EQ(Logged().filter("no bone named Tip").size(), 1);
}

TEST_F(SceneTest, TheHumanoidsHandFollowsTheWave)
{
    ASSERT_TRUE(LoadQml("Node { objectName: 'Figure'; HumanoidFigure { } }"));
    const Ref<HumanoidFigure> figure = Find("Figure").Get<HumanoidFigure>();
    const Ref<SkinnedMesh> body = figure->Body(0);
    const int hand = body->Data()->jointNames.indexOf("RightHand");
    int vertex = -1;
    // Finds the first vertex whose first joint is the right hand; the condition on `vertex` ends
    // the search there.
    for (std::size_t i = 0; i < body->Data()->vertices.size() && vertex < 0; ++i) {
        if (body->Data()->vertices[i].joints[0] == hand)
            vertex = int(i);
    }
    // Stops the test if no vertex matched, before -1 could be used as an index.
    ASSERT_GE(vertex, 0);
    Step();
    const float headHeight = Humanoid::RestPosition(Humanoid::Body::Male, "Head").y();
    EXPECT_LT(body->SkinnedPosition(vertex).y(), 1.0f);
    figure->Motion()->SetTrigger("Wave");
    RunFor(0.8f);
    // The head's rest height is the mark: the hand starts below 1 m and must be above the head
    // while waving.
    EXPECT_GT(body->SkinnedPosition(vertex).y(), headHeight);
    EXPECT_GT(body->SkinnedPosition(vertex).x(), 0.3f);
}

TEST_F(SceneTest, LevelsOfDetailFollowTheScreenHeightDownToTheBillboard)
{
    ASSERT_TRUE(LoadQml(R"(
        SceneCamera { objectName: 'Eye'; fieldOfView: 40 }
        Node { objectName: 'Figure'; z: -10; HumanoidFigure { } })"));
    const GameObject eye = Find("Eye");
    const Ref<HumanoidFigure> figure = Find("Figure").Get<HumanoidFigure>();
    const Ref<LodGroup> lod = figure->Levels();
    // The covered fraction falls with the distance from the bounds' centre: `reference` at one metre.
    const QVector3D centre = figure->Body(0)->Object().TransformPoint(figure->Body(0)->BoundsCentre());
    // The field of view must equal the camera's 40 degrees, or the distances worked out from this
    // would give other heights.
    const float reference = lod->ScreenHeightFrom(centre + kForward, 40);

    // The pairs straddle the switches: 0.36 and 0.34 lie on either side of the first, 0.26 and
    // 0.24 of the second, 0.06 and 0.04 of the third. Level 3 is the billboard, and -1 means
    // nothing is drawn.
    const struct {
        float screenHeight;
        int level;
    } cases[] = {{0.6f, 0}, {0.36f, 0}, {0.34f, 1}, {0.26f, 1}, {0.24f, 2}, {0.06f, 2}, {0.04f, 3}, {0.02f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        // Height falls as one over the distance, so dividing the reference by the wanted height
        // gives the metres: 0.5 would need twice the reference.
        eye.SetPosition(centre + kForward * (reference / c.screenHeight));
        Step();
        EXPECT_NEAR(lod->ScreenHeight(), c.screenHeight, 0.005);
        EXPECT_EQ(lod->CurrentLevel(), c.level);
        for (int level = 0; level < 3; ++level) {
            const GameObject body = figure->Body(level)->Object();
            EXPECT_EQ(body.ActiveSelf(), level == c.level) << "body " << level;
            // Only the body shown follows the bones.
            EXPECT_EQ(body.Property("skin").value<QObject*>() != nullptr, level == c.level) << "body " << level;
        }
        EXPECT_EQ(figure->BillboardQuad().ActiveSelf(), c.level == 3);
    }
}

TEST_F(SceneTest, ABillboardStandsUprightFacingTheCameraAndFadesOnItsOwn)
{
    ASSERT_TRUE(LoadQml(R"(
        SceneCamera { objectName: 'Eye'; y: 5 }
        PrincipledMaterial { id: shared }
        Model { objectName: 'Quad'; source: '#Rectangle'; z: 5; x: 5
                materials: shared; Billboard { width: 0.5; height: 2 } }
        Model { objectName: 'Other'; source: '#Rectangle'; materials: shared })"));
    Step();
    const GameObject quad = Find("Quad");
    Mesh(quad).SetFloat("_Opacity", 0.25f);
    // A name the material does not have is passed over without harm to the opacity just set.
    Mesh(quad).SetFloat("_NoSuchThing", 1);
    EXPECT_FLOAT_EQ(Mesh(quad).Material()->property("opacity").toFloat(), 0.25f);
    // Both models name the same material, so the fade has to act on a copy belonging to the quad.
    EXPECT_FLOAT_EQ(Mesh(Find("Other")).Material()->property("opacity").toFloat(), 1);
    // Qt's built-in rectangle is 100 units wide, so 0.5 m becomes a scale of 0.005 and 2 m becomes
    // 0.02.
    EXPECT_THAT(quad.LocalScale(), Near(QVector3D(0.005f, 0.02f, 0.01f), 1e-5));
    // The camera stands 5 m higher. Dropping y from the direction keeps the quad upright instead
    // of tilting it towards the camera.
    const QVector3D away = quad.Position() - Find("Eye").Position();
    EXPECT_THAT(quad.Forward(), Near(QVector3D(away.x(), 0, away.z()).normalized(), 1e-4));
}
