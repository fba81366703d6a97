/*
 * Joins a foyer as the own player, with or without the headset mark, and checks what that player's
 * rig, pointer, cameras, menu keys and tablet seat do. Visit has to come first in a test, because
 * it builds the scene, enters the room and fills the shared handles to the player, its controller
 * and the headset pose source. Input then goes in through the pose source, through simulated mouse
 * events or by calling a button's handler. Frames are stepped before the results are read, since
 * the components react while the scene runs.
 */
#include "services/rooms/RoomsFixture.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/control/CameraLookScript.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/headset/HeadsetPoseSource.h"
#include "client/world/headset/VRPlayerController.h"
#include "client/world/locations/UILocationButtonController.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "client/world/seats/DrawingSeat.h"
#include "net/rooms/Network.h"
#include "support/User.h"

namespace {

/// A drawing tablet that remembers what the hub asked of it.
class FakeTablet : public QObject, public DrawingSeat {
public:
    // Both calls go into one list, so comparing it checks their order as well as their presence.
    void HideDrawing() override { calls << "hide"; }
    void ReleaseChair() override { calls << "release"; }
    QStringList calls;
};

} // namespace

/// The own player in a foyer, made as a headset session or a desktop one makes it.
class RigTest : public RoomsTest {
public:
    void Visit(bool headset)
    {
        ASSERT_TRUE(LoadQml(R"(
            Node {
                objectName: "SceneController"
                SceneController { sceneSettings: settings }
                SceneSettings { id: settings; scene: SceneSettings.FUAYE }
                CoroutineQueueActive { }
            }
            Node { objectName: "Floor"; y: -0.5; BoxCollider { size: Qt.vector3d(200, 1, 200) } })"));
        Connect(Network::Client(), "ann");
        Enter(Network::Client(), "foyer");
        // The session kind travels as the last argument of the instantiation. An empty value makes
        // a desktop player.
        Network::Instantiate("CharacterPrefab", {{0, 0, 0}, {}}, 0,
                             headset ? Value(PlayerManager::kHeadsetMark) : Value());
        // The player and its parts appear over several frames. Waiting for goWave too lets the
        // tests use the menu right after Visit.
        ASSERT_TRUE(StepUntil([this] {
            hub = PlayerManager::Find(Network::Client().UserId());
            return hub && hub->personControllerScript && hub->uiActions && hub->uiActions->goWave;
        }));
        control = hub->personControllerScript;
        // Null in a desktop session, so PointAndPull and direct uses of source need Visit(true).
        source = HeadsetPoseSource::Local();
    }

    /// Points the right controller at an object of the headset menu and pulls the trigger.
    void PointAndPull(const QString& name)
    {
        // The search starts at the rig, so a key of the same name elsewhere in the scene is not
        // picked up.
        const GameObject target = control->cameraRigVR.FindChild(name);
        ASSERT_TRUE(target) << name.toStdString();
        // The position is read at the time of the call, so a menu that has moved is still hit. The
        // aim gets two frames to take effect before the pull, and the click gets two more before
        // the caller looks at its outcome.
        source->AimAt(target.Position());
        Step(2);
        source->PressTrigger();
        Step(2);
    }

    // Degrees from Euler angles, which may wrap round. Compare differences modulo 360, not raw
    // values.
    float RigYaw() const { return control->cameraRigVR.Rotation().toEulerAngles().y(); }

    Ref<PlayerManager> hub;
    Ref<ThirdPersonControllerScript> control;
    Ref<HeadsetPoseSource> source;
};

TEST_F(RigTest, AHeadsetSessionsPlayerStandsInTheRig)
{
    Visit(true);
    EXPECT_TRUE(hub->isVRPlayer);
    EXPECT_TRUE(control->cameraRigVR.ActiveInHierarchy());
    ASSERT_TRUE(source);
    // The avatar stands under the calibrator once it is built, and the name plate travels with it.
    ASSERT_TRUE(StepUntil([this] { return bool(hub->avatar); }));
    Step(2);
    EXPECT_EQ(hub->avatar.Parent().Name(), "PositionCalibrator");
    EXPECT_EQ(hub->avatar.FindChild("NamePlate").Parent(), hub->avatar);
    // Standing, the calibrator follows the head about the room.
    source->SetHeadPose({0.4f, 1.62f, 0.3f}, {});
    Step(2);
    const QVector3D head = control->cameraRigVR.FindChild("VRCamera").Position();
    const QVector3D calibrator = control->cameraRigVR.FindChild("PositionCalibrator").Position();
    // Compared on the floor plan alone: the head is 1.62 up, and the height of the calibrator is
    // not part of this check.
    EXPECT_NEAR(calibrator.x(), head.x(), 1e-3);
    EXPECT_NEAR(calibrator.z(), head.z(), 1e-3);
}

TEST_F(RigTest, ADesktopSessionsPlayerHasNoRig)
{
    Visit(false);
    EXPECT_FALSE(hub->isVRPlayer);
    EXPECT_FALSE(control->cameraRigVR.ActiveInHierarchy());
    EXPECT_FALSE(source);
}

TEST_F(RigTest, SnapTurnsNeedAPushOrAHoldPastTheCoolDown)
{
    Visit(true);
    const float start = RigYaw();
    // Adding 720 keeps the difference positive before the remainder is taken. With a start of 170,
    // a turn of 45 may read as -145: -145 - 170 + 720 = 405, which leaves 45.
    const auto turned = [&] { return std::lround(std::fmod(RigYaw() - start + 720.0f, 360.0f)); };

    source->SetThumbstick(1);
    Step(2);
    EXPECT_EQ(turned(), 45);
    // This falls inside the cool-down of the first turn. The next wait brings the total to about
    // 0.75 s, which is past it, and the held stick turns again.
    RunFor(0.3f);
    EXPECT_EQ(turned(), 45) << "a stick held through the cool-down does not turn again";
    RunFor(0.45f);
    EXPECT_EQ(turned(), 90) << "a stick still held after the cool-down turns once more";

    source->SetThumbstick(0);
    RunFor(0.1f);
    // The second turn came during the last 0.45 s, so 0.1 s later its cool-down is still running
    // and this push must be lost.
    source->SetThumbstick(-1);
    Step(2);
    EXPECT_EQ(turned(), 90) << "a push during the cool-down is ignored";
    source->SetThumbstick(0);
    // The stick rests in the middle while the cool-down runs out, so the turn that follows comes
    // from a fresh push. It goes left, from 90 back to 45.
    RunFor(0.7f);
    source->SetThumbstick(-1);
    Step(2);
    EXPECT_EQ(turned(), 45);
}

TEST_F(RigTest, ThePointerShowsWhereItHitsAndClicksWhatItHits)
{
    Visit(true);
    // Nothing in front of the head: no end point, no beam, and a pull clicks nothing.
    source->AimAt(control->cameraRigVR.Position() + QVector3D(0, 1.6f, 50));
    Step(2);
    source->PressTrigger();
    Step(2);
    EXPECT_FALSE(control->endPointSphere.ActiveSelf());
    EXPECT_FALSE(control->lineRenderer.ActiveSelf());
    EXPECT_TRUE(control->lastPointerClick.isEmpty());

    PointAndPull("BTN_Sit");
    EXPECT_TRUE(control->endPointSphere.ActiveSelf());
    EXPECT_TRUE(control->lineRenderer.ActiveSelf());
    // The end point lies on the key: within half its diagonal of the key's middle.
    EXPECT_LT((control->endPointSphere.Position() - control->cameraRigVR.FindChild("BTN_Sit").Position()).length(),
              0.036f);
    // The click is recorded under the name of the object that was hit, which ties the trigger to
    // the pointer's target.
    EXPECT_EQ(control->lastPointerClick, "BTN_Sit");

    ASSERT_TRUE(hub->zoneButtonsPanel);
    // The key toggles the list, so the check compares with the state before the click and does not
    // depend on how the panel starts.
    const bool listShown = hub->zoneButtonsPanel.ActiveSelf();
    PointAndPull("PFB_UI_Button_Location_List");
    EXPECT_NE(hub->zoneButtonsPanel.ActiveSelf(), listShown);

    control->CameraMoveToPrePos();
    PointAndPull("BTN_ThirdPersonCam");
    EXPECT_FALSE(control->playerCameraToPresentationPos);

    // The menu's keys go where the player goes.
    hub->Object().SetPosition({4, 0, -3});
    hub->Object().SetRotation(Yaw(90));
    // The menu needs frames to follow the moved and turned player before PointAndPull reads where
    // the key is.
    Step(2);
    PointAndPull("BTN_Wave");
    EXPECT_EQ(control->lastPointerClick, "BTN_Wave");
}

TEST_F(RigTest, LookingSeatedTurnsTheViewWithoutMovingItAndStandingLooksFromTheEyes)
{
    Visit(false);
    const GameObject zoom = control->zoomCamera;
    const QPoint middle(640, 300);
    // The mouse is placed and a frame passes before the press, so the later move of 120 pixels is
    // the whole drag.
    User::MoveTo(middle);
    Step();

    // Set directly, because the camera's choice of view depends on the flag and this scene has no
    // seat.
    hub->isSitting = true;
    Step(3);
    ASSERT_TRUE(zoom.ActiveSelf()) << "a seated player looks through the zoom camera";
    const QVector3D seatedAt = zoom.Position();
    User::Press(middle, Qt::RightButton);
    Step();
    User::MoveTo(middle + QPoint(120, 0));
    Step(2);
    const QQuaternion turned = zoom.Rotation();
    // Shows that the drag really turned the view. Without it, the check below that the camera
    // stayed in place could pass with nothing happening.
    EXPECT_GT(std::abs(hub->personControllerScript->cameraLookScript->currentRotation.x()), 1);
    EXPECT_LT((zoom.Position() - seatedAt).length(), 1e-4);
    User::Release(middle + QPoint(120, 0), Qt::RightButton);
    Step(2);
    // The absolute value is needed because a quaternion and its negative are the same rotation. A
    // product of 0.9999 is the cosine of half the angle, so the view may differ by about 1.6
    // degrees.
    EXPECT_GT(std::abs(QQuaternion::dotProduct(zoom.Rotation(), turned)), 0.9999) << "letting go keeps the view";

    hub->isSitting = false;
    RunFor(1);
    User::Press(middle, Qt::RightButton);
    Step(2);
    EXPECT_EQ(control->ViewName(), "zoom");
    // Standing, a right press brings up the same zoom camera, now at the first-person position
    // instead of the seat's view.
    EXPECT_LT((zoom.Position() - control->firstPersonCameraPos.Position()).length(), 1e-3);
    User::Release(middle, Qt::RightButton);
    Step(2);
    EXPECT_EQ(control->ViewName(), "third");
}

TEST_F(RigTest, AGuestOfADynamicRoomIsToldThatTheRoomCannotBeLeft)
{
    Visit(false);
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::isGuestMode = true;
    // Includes inactive objects, so the controller is found even while its list is hidden.
    const Ref<UILocationButtonController> list = FindComponent<UILocationButtonController>(Inactive::Include);
    ASSERT_TRUE(list);
    list->Travel("some-area");
    Step();
    EXPECT_TRUE(Showing("PFB_Panel_Popup_GuestWarning"));
    EXPECT_TRUE(PlayerInfoClass::isDynamicRoomSystemActivated) << "the guest stays in the room";
    // These flags are static and outlive the player, so they are put back for the tests that run
    // later in the same process.
    PlayerInfoClass::isDynamicRoomSystemActivated = false;
    PlayerInfoClass::isGuestMode = false;
}

TEST_F(RigTest, StandingUpAtADrawingTabletEndsTheDrawingAndGivesTheChairBackExceptInAHeadset)
{
    Visit(false);
    for (const bool headset : {false, true}) {
        SCOPED_TRACE(headset ? "headset" : "desktop");
        // Both passes use the same desktop player. Switching this flag alone shows that the stand
        // handler decides by it.
        hub->isVRPlayer = headset;
        hub->sceneSettings->isDrawingSystemEnabled = true;
        hub->sceneSettings->isDrawingSystemActive = true;
        FakeTablet tablet;
        hub->drawManager = &tablet;
        hub->isSitting = true;
        hub->ButStandClickEvent();
        EXPECT_EQ(tablet.calls, headset ? QStringList() : QStringList({"hide", "release"}));
        // On the desktop the drawing ends and the flag drops to false. In a headset it stays true,
        // and the tablet is not called.
        EXPECT_EQ(hub->sceneSettings->isDrawingSystemActive, headset);
        // The tablet lives for one pass of the loop, so the player must let go of the pointer
        // before it is destroyed.
        hub->drawManager = nullptr;
        // Lets the stand-up finish, so that it cannot clear isSitting after the next pass has set
        // it.
        RunFor(2.5f);
    }
}

TEST_F(RigTest, TheFreeCameraKeepsTheLookAndTheSwitchesOffAndLeavingItShowsTheFollowCamera)
{
    Visit(false);
    const QPoint middle(640, 300);
    control->FreeCameraButtonEvent();
    Step(2);
    EXPECT_EQ(control->ViewName(), "free");
    User::Press(middle, Qt::RightButton);
    Step();
    User::MoveTo(middle + QPoint(80, 0));
    Step(2);
    // From the follow view a right press would switch to the zoom camera. In the free view it must
    // not, even while dragging.
    EXPECT_EQ(control->ViewName(), "free");
    EXPECT_FALSE(control->zoomCamera.ActiveSelf());
    User::Release(middle + QPoint(80, 0), Qt::RightButton);
    Step();
    // The same button event enters and leaves the free view.
    control->FreeCameraButtonEvent();
    Step();
    EXPECT_EQ(control->ViewName(), "third");
    EXPECT_TRUE(control->thirdPersonCamera.ActiveSelf());
}
