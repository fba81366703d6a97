/*
 * Loads small QML scenes and checks the life cycle of objects and components, then coordinates,
 * cameras, materials and game time. Most tests compare the notes of Witness components as one
 * string, so the order of callbacks is part of what is checked. Loading already runs the create,
 * enable, loaded and start callbacks; the per-frame ones need a Step(). Witness::Take() empties
 * the notes, which is why some tests call it just to discard those of the setup.
 */
#include "engine/Witness.h"
#include "engine/render/CameraLens.h"
#include "engine/render/Mesh.h"

using testing::Contains;
using testing::SizeIs;
using Scene = EngineTest;

TEST_F(Scene, RunsTheStepsInOrder)
{
    ASSERT_TRUE(LoadQml(R"(
        Node { Witness { name: "a"; frames: true } }
        ScreenCanvas { Item { Witness { name: "b"; frames: true } } }
        Witness { name: "first"; order: -1 })"));
    // Create and enable run as a pair for each component, while loaded and start each wait until
    // the whole scene is through the stage before. Order -1 puts "first" ahead although it is
    // declared last.
    EXPECT_EQ(Witness::Take(), "first.create first.enable a.create a.enable b.create b.enable "
                               "first.loaded a.loaded b.loaded first.start a.start b.start");
    // 0.04 s holds two fixed steps of 0.02 s but counts as one frame, so "fixed" appears twice and
    // "frame" once.
    engine->Step(0.04f);
    EXPECT_EQ(Witness::Take(), "a.fixed b.fixed a.fixed b.fixed a.frame b.frame a.late b.late");
}

TEST_F(Scene, AnInactiveObjectSleepsUntilItIsShownByCodeOrByQml)
{
    ASSERT_TRUE(LoadQml(R"(Node { objectName: "Holder"; visible: false
        ScreenCanvas { Item { objectName: "Panel"; GameObject.tag: "panel"; Witness { name: "w"; frames: true } } } })"));
    Step();
    // Under a hidden parent not even create is called; it comes with the first activation.
    EXPECT_EQ(Witness::Take(), "");
    EXPECT_FALSE(GameObject::Find("Panel") || GameObject::FindWithTag("panel") || FindComponent<Witness>());
    EXPECT_EQ(FindComponent<Witness>(Inactive::Include)->Object(), GameObject::FindWithTag("panel", Inactive::Include));
    // ActiveSelf() ignores the parents: the panel itself is switched on, although its holder hides
    // it.
    EXPECT_TRUE(Find("Panel").ActiveSelf());

    Find("Holder").SetActive(true);
    EXPECT_EQ(Witness::Take(), "w.create w.enable");
    Step();
    EXPECT_EQ(Witness::Take(), "w.start w.fixed w.frame w.late");

    // Hiding through QML counts as deactivation. Once the panel is off, switching the holder off
    // adds no second disable, and switching the panel on under the inactive holder adds no enable.
    Find("Panel").SetProperty("visible", false);
    Find("Holder").SetActive(false);
    Find("Panel").SetActive(true);
    Step();
    EXPECT_EQ(Witness::Take(), "w.disable");
    Find("Holder").SetActive(true);
    // Waking again brings enable alone; create and start are not repeated.
    EXPECT_EQ(Witness::Take(), "w.enable");
    EXPECT_TRUE(Find("Panel").Property("visible").toBool());
}

TEST_F(Scene, DestructionAndLoadsWaitForTheEndOfTheFrame)
{
    ASSERT_TRUE(LoadQml(R"(
        Node { objectName: "Doomed"; Witness { name: "doomed" } }
        Node { objectName: "Kept"; Witness { name: "kept" } }
        Node { objectName: "Rest"; Witness { name: "rest" } })"));
    const GameObject doomed = Find("Doomed");
    const Ref<Witness> witness = WitnessOn("Doomed");
    Find("Kept").KeepAcrossScenes();
    Witness::Take();

    doomed.Destroy();
    // Destroy() merely marks the object, so handles stay valid until the frame ends. After that
    // they test false, and using one throws.
    EXPECT_TRUE(doomed && witness);
    Step();
    EXPECT_FALSE(doomed || witness);
    EXPECT_THROW(witness->Note("x"), MissingReference);
    EXPECT_EQ(Witness::Take(), "doomed.disable doomed.destroy");

    ASSERT_TRUE(LoadQml(R"(Witness { name: "new" })"));
    // The kept object is told of the new scene with "loaded" but is neither created nor started
    // again. The old scene is torn down before the new one is created.
    EXPECT_EQ(Witness::Take(), "rest.disable rest.destroy new.create new.enable kept.loaded new.loaded new.start");
}

TEST_F(Scene, AnAddedComponentWakesAtOnceAndStartsLater)
{
    const Ref<Witness> added = GameObject::Create("Fresh").Add<Witness>();
    EXPECT_EQ(Witness::Take(), ".create .enable");
    Step();
    // Removal also waits for the end of the frame, hence the Step() before the notes are read.
    added->Remove();
    Step();
    EXPECT_EQ(Witness::Take(), ".start .disable .destroy");
    EXPECT_FALSE(WitnessOn("Fresh"));
}

TEST_F(Scene, AFailureEndsItsOwnStepOnly)
{
    ASSERT_TRUE(LoadCanvas(R"(
        Witness { id: bad; failing: true } Witness { id: good; name: "good"; frames: true }
        Button { objectName: "B"; onClicked: { bad.Fail(); good.stays = 7 } }
        Label { objectName: "L"; text: good.stays })"));
    Witness::Take();
    Click("B");
    EXPECT_EQ(Witness::Take(), "good.fixed good.frame good.late");
    EXPECT_EQ(TextOn("L"), "7");
    // One failure comes from the click and three from the fixed, frame and late steps of "bad".
    EXPECT_THAT(TakeDefects(), SizeIs(4));
}

TEST_F(Scene, AnUnsetReferenceFailsTheLoadWithFileAndLine)
{
    ASSERT_TRUE(LoadQml(R"(Node { objectName: "Old" })"));
    EXPECT_FALSE(LoadQml("Witness { }\n\nUIPopup { }"));
    EXPECT_THAT(TakeDefects(), Contains(Mentions("Inline.qml:3 Required property text was not initialized")));
    EXPECT_TRUE(Showing("Old"));
    // A failed load leaves the old scene in place, and the Witness declared before the fault never
    // gets its create call.
    EXPECT_EQ(Witness::Take(), "");
    EXPECT_FALSE(Instantiate("UI/NoSuchTemplate"));
}

TEST_F(Scene, CodeSeesALeftHandedWorldAndAScreenFromTheBottom)
{
    ASSERT_TRUE(LoadQml(R"(
        Node { objectName: "Turned"; z: -2; eulerRotation.y: -90; Node { objectName: "Ahead"; z: -1 } }
        SceneCamera { objectName: "Eye" }
        Witness { objectName: "W"; friends: [turnedAgain] } Node { id: turnedAgain; objectName: "Listed" })"));
    EXPECT_THAT(Find("Turned").Forward(), Near(kRight, 1e-4));
    // Turned stands at (0, 0, 2) and faces right, so a child one unit ahead of it is at (1, 0, 2).
    EXPECT_THAT(Find("Ahead").Position(), Near(QVector3D(1, 0, 2), 1e-4));
    Find("Ahead").SetWorldPose({{0, 1, 5}, Yaw(180)});
    EXPECT_THAT(Find("Ahead").Position(), Near(QVector3D(0, 1, 5), 1e-4));
    EXPECT_THAT(Find("Ahead").Forward(), Near(-kForward, 1e-4));
    EXPECT_EQ(FindComponent<Witness>()->friends.at(0), Find("Listed"));

    const QVector3D onScreen = CameraLens::Main()->WorldToScreen({1, 1, 5});
    // The point lies right of and above the view axis, so both values exceed the centre (640,
    // 360), with y growing upwards.
    EXPECT_TRUE(onScreen.x() > 640 && onScreen.y() > 360);
    // The way back through the screen has to give the direction from the camera at the origin to
    // the same point.
    EXPECT_THAT(CameraLens::Main()->ScreenPointToRay(onScreen.toVector2D()).direction,
                Near(QVector3D(1, 1, 5).normalized(), 1e-4));
}

TEST_F(Scene, TheDeepestCameraShowsOnlyItsLayers)
{
    ASSERT_TRUE(LoadQml(R"(
        SceneCamera { objectName: "Near"; depth: 1; lens.cullingMask: 1 } SceneCamera { objectName: "Far" }
        Node { objectName: "Face"; GameObject.layer: 15 })"));
    // The highest depth wins. This camera's mask of 1 covers layer 0 alone, so the face on layer
    // 15 is hidden by its opacity.
    EXPECT_EQ(CameraLens::Main()->Object(), Find("Near"));
    EXPECT_EQ(Find("Face").Property("opacity"), 0);
    Find("Near").SetActive(false);
    // The change of camera reaches the opacity of objects with the next step.
    Step();
    EXPECT_EQ(Find("Face").Property("opacity"), 1);
}

TEST_F(Scene, AMaterialIsSharedUntilItIsWritten)
{
    ASSERT_TRUE(LoadQml(R"(PrincipledMaterial { id: paint; baseColor: "red"; roughness: 0.25 }
        Model { objectName: "A"; materials: [paint] } Model { objectName: "B"; materials: [paint] })"));
    const Mesh a = Find("A");
    // The first write gives A a material of its own that keeps the other values, such as the
    // roughness; B goes on using the red one.
    a.SetColor("_MainColor", Qt::blue);
    a.SetTexture("_MainTex", QImage(2, 2, QImage::Format_RGB32));
    EXPECT_EQ(a.Color("_MainColor"), QColor(Qt::blue));
    EXPECT_EQ(a.Material()->property("roughness"), 0.25);
    EXPECT_EQ(Mesh(Find("B")).Color("_MainColor"), QColor(Qt::red));
}

TEST_F(Scene, GameTimeDrivesQmlTimersAndAnimations)
{
    ASSERT_TRUE(LoadCanvas(R"(Item { id: box; objectName: "Box"
        NumberAnimation on x { from: 0; to: 100; duration: 1000 }
        Timer { interval: 600; running: true; onTriggered: box.y = 1 } })"));
    RunFor(0.5f);
    // 0.5 s of a 1 s animation from 0 to 100 gives 50; the tolerance of 3 allows for whole steps.
    EXPECT_NEAR(Find("Box").Property("x").toReal(), 50, 3);
    EXPECT_EQ(Find("Box").Property("y"), 0);
    RunFor(0.2f);
    // A QML Timer posts its trigger as an event, so the queue has to be emptied before y is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Find("Box").Property("y"), 1);
}
