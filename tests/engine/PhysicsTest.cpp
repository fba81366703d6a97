/*
 * Moves a walker through a small fixed scene and checks contacts and ray hits. The Witness
 * components on the zone and the walker note their callbacks, and the tests compare those notes.
 * QML positions have z negated against the coordinates used in code, so the wall at z: -5 stands
 * at z = 5 here.
 */
#include "engine/physics/Physics.h"
#include "engine/Witness.h"
#include "engine/physics/CharacterBody.h"

namespace {

struct Contacts : EngineTest {
    void SetUp() override
    {
        ASSERT_TRUE(LoadQml(R"(
            Node { objectName: "Floor"; y: -0.5; BoxCollider { size: Qt.vector3d(40, 1, 40) } }
            Node { objectName: "Wall"; z: -5; BoxCollider { size: Qt.vector3d(4, 6, 0.1) } }
            Node { objectName: "Step"; x: 5; BoxCollider { size: Qt.vector3d(2, 0.4, 2) } }
            Node { objectName: "Zone"; z: -2; GameObject.layer: 9
                   BoxCollider { isTrigger: true; size: Qt.vector3d(1, 4, 1) } Witness { name: "zone" } }
            Node { objectName: "Walker"; CharacterBody { } Witness { name: "walker" } })"));
        walker = Find("Walker");
        // Drops the notes made while loading, so that each test sees just its own contacts.
        Witness::Take();
    }

    // Writes the position directly and lets the following Step() resolve it, so a solid body may
    // end up short of the full stride.
    void Walk(QVector3D stride, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            walker.SetPosition(walker.Position() + stride);
            Step();
        }
    }

    GameObject walker;
};

} // namespace

TEST_F(Contacts, TriggersFollowPositionsThatAreWrittenDirectly)
{
    walker.SetPosition({0, 0, 2});
    Step(3);
    // The frame of entry counts as a stay too, so three steps give three.
    EXPECT_EQ(WitnessOn("Zone")->stays, 3);
    walker.SetPosition({});
    Step();
    EXPECT_EQ(Witness::Take(), "zone.enter:Walker walker.enter:Zone zone.exit:Walker walker.exit:Zone");
}

TEST_F(Contacts, ATriggerEnabledAroundSomeoneFiresAndDestructionGivesNoExit)
{
    Find("Zone").Get<Collider>()->SetEnabled(false);
    walker.SetPosition({0, 0, 2});
    Step();
    EXPECT_EQ(Witness::Take(), "");
    Find("Zone").Get<Collider>()->SetEnabled(true);
    Step();
    Find("Zone").Destroy();
    Step(2);
    // The walker gets no exit note, because the zone was destroyed and not left.
    EXPECT_EQ(Witness::Take(), "zone.enter:Walker walker.enter:Zone zone.disable zone.destroy");
}

TEST_F(Contacts, ASolidCharacterFallsClimbsStepsAndStopsAtThinWalls)
{
    walker.Get<CharacterBody>()->solid = true;
    walker.SetPosition({0, 3, 0});
    RunFor(1.5f);
    EXPECT_NEAR(walker.Position().y(), 0, 0.01);

    // A stride of 1.2 could jump right over a wall 0.1 thick. The walker must stop 0.28 before the
    // near face, which lies at 5 - 0.05 = 4.95.
    Walk(kForward * 1.2f, 10);
    EXPECT_THAT(walker.Position(), Near(QVector3D(0, 0, 4.67f), 0.05));
    EXPECT_THAT(Witness::Take(), Mentions("walker.bump:Wall"));

    walker.Get<CharacterBody>()->Teleport({3, 0, 0});
    Walk(kRight * 0.1f, 20);
    // The step is 0.4 high and centred on y = 0, so its top is at 0.2; 20 strides of 0.1 lead from
    // x = 3 to 5.
    EXPECT_THAT(walker.Position(), Near(QVector3D(5, 0.2f, 0), 0.02));
}

TEST_F(Contacts, RaysRespectReachLayersAndTriggers)
{
    const Ray ray{{0, 1, 1}, kForward};
    EXPECT_EQ(Physics::Raycast(ray)->object, Find("Zone"));
    EXPECT_EQ(Physics::Raycast(ray, 10, MaskOf(0))->object, Find("Wall"));
    // Scenery leaves out triggers even with all layers allowed, so the ray passes the zone and
    // meets the wall at 4.95 - 1 = 3.95.
    EXPECT_NEAR(Physics::Raycast(ray, 10, kAllLayers, Physics::Hits::Scenery)->distance, 3.95, 0.02);
    // A reach of 3 ends at z = 4, before the wall.
    EXPECT_FALSE(Physics::Raycast(ray, 3, MaskOf(0)));
}
