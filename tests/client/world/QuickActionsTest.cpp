/*
 * Checks the quick action bar of the local player: which buttons a scene gets, and how camera
 * views, music and selfies respond to them. Visit does the set-up for each test: it loads a scene
 * with the wanted features, lets the caller prepare stored settings, joins a room, creates the
 * player and waits until the bar is built. The members hub and bar are filled there, so a test may
 * touch them only afterwards. Two small fakes take the place of the drawing tablet and the
 * device's gallery.
 */
#include "services/rooms/RoomsFixture.h"

#include "client/world/actions/UIActionsScript.h"
#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "client/world/seats/DrawingSeat.h"
#include "engine/device/Preferences.h"
#include "engine/media/AudioSource.h"
#include "net/rooms/Network.h"

#include <QImage>

namespace {

// Everything is off by default, so a test names only the features it turns on, as in
// {.presentation = true}, and {} gives a plain scene.
struct SceneSwitches {
    bool presentation = false;
    bool dancing = false;
    bool gym = false;
    bool showcase = false;
};

/// A drawing tablet that counts what the hub asks of it.
class CountingTablet : public QObject, public DrawingSeat {
public:
    // The overrides only count, so a test can tell hiding the drawing apart from giving up the
    // chair.
    void HideDrawing() override { ++hidden; }
    void ReleaseChair() override { ++released; }
    int hidden = 0, released = 0;
};

/// A desktop whose pictures folder cannot be written.
class FullGallery : public FakeDevice {
public:
    // The empty path reports that nothing was written; the hub is expected to take it as a
    // failure.
    QString SaveToGallery(const QImage&, const QString&) override { return {}; }
};

} // namespace

/// The own player in a scene with the given switches, its bar built.
class QuickActions : public RoomsTest {
public:
    // The hook beforeEntering runs after the scene has loaded but before the player exists. The
    // bar is built with the player, so stored settings written in the hook are in place when the
    // bar reads them. Without a hook the empty function is skipped.
    void Visit(SceneSwitches switches, const std::function<void()>& beforeEntering = {})
    {
        ASSERT_TRUE(LoadQml(QString(R"(
            Node {
                objectName: "SceneController"
                SceneController { sceneSettings: settings }
                SceneSettings {
                    id: settings
                    scene: SceneSettings.FUAYE
                    isPresentationSystemEnabled: %1
                    isDancingSystemEnabled: %2
                    isGymSystemEnabled: %3
                    isShowcaseSystemEnabled: %4
                }
                CoroutineQueueActive { }
            }
            Node { objectName: "Floor"; y: -0.5; BoxCollider { size: Qt.vector3d(200, 1, 200) } })")
                                .arg(switches.presentation ? "true" : "false")
                                .arg(switches.dancing ? "true" : "false")
                                .arg(switches.gym ? "true" : "false")
                                .arg(switches.showcase ? "true" : "false")));
        if (beforeEntering)
            beforeEntering();
        Connect(Network::Client(), "ann");
        Enter(Network::Client(), "foyer");
        Network::Instantiate("CharacterPrefab", {{0, 0, 0}, {}});
        // The hub alone is not enough: its bar may still be missing or have no buttons, so the
        // wait goes on until goWave exists.
        ASSERT_TRUE(StepUntil([this] {
            hub = PlayerManager::Find(Network::Client().UserId());
            return hub && hub->uiActions && hub->uiActions->goWave;
        }));
        bar = hub->uiActions;
    }

    // Finds a button whether or not it is visible, which sets one that is created but hidden apart
    // from one that the scene does not have.
    bool Created(const QString& name) const { return bool(Find(name)); }
    bool Shown(const QString& name) const { return Showing(name); }
    Ref<AudioSource> Music() const { return bar->backgroundMusicSource; }

    Ref<PlayerManager> hub;
    Ref<UIActionsScript> bar;
};

// The expected state of the bar in one scene. Buttons in none of the three lists are not checked:
// the Foyer row says nothing of BTN_Wave.
struct BarCase {
    const char* scene;
    SceneSwitches switches;
    QStringList shown, hidden, absent;
};

class QuickActionsByScene : public QuickActions, public testing::WithParamInterface<BarCase> { };

TEST_P(QuickActionsByScene, CreatesTheButtonsOfTheScenesFeatures)
{
    const BarCase& c = GetParam();
    Visit(c.switches);
    for (const QString& name : c.shown)
        EXPECT_TRUE(Shown(name)) << name.toStdString();
    // Both halves are needed: a button that was never created is not showing either and would
    // otherwise pass as hidden.
    for (const QString& name : c.hidden)
        EXPECT_TRUE(Created(name) && !Shown(name)) << name.toStdString();
    for (const QString& name : c.absent)
        EXPECT_FALSE(Created(name)) << name.toStdString();
}

// The lambda at the end names each case after its scene, so a failure ends in /Plain rather than
// /0. GoogleTest needs these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Scenes, QuickActionsByScene,
                         testing::Values(BarCase{"Plain",
                                                 {},
                                                 {"BTN_Wave", "BTN_Clap", "BTN_PointOut"},
                                                 {"BTN_Sit", "BTN_Stand", "BTN_ThirdPersonCam", "BTN_TakeSelfie",
                                                  "BTN_SelfieBack", "BTN_AgoraRecordStart"},
                                                 {"BTN_RaiseHand", "BTN_PresentationCam", "BTN_PresentationWideCam",
                                                  "BTN_BUYNFT", "BTN_DANCE1", "BTN_SQUAT"}},
                                         BarCase{"Stage",
                                                 {.presentation = true},
                                                 {"BTN_Wave"},
                                                 {"BTN_RaiseHand", "BTN_PresentationCam", "BTN_PresentationWideCam",
                                                  "BTN_ThirdPersonCam"},
                                                 {"BTN_DANCE1", "BTN_PUSHUP"}},
                                         BarCase{"Foyer",
                                                 {.dancing = true, .gym = true, .showcase = true},
                                                 {"BTN_DANCE1", "BTN_DANCE2", "BTN_DANCE3", "BTN_DANCE4", "BTN_DANCE5",
                                                  "BTN_SQUAT", "BTN_PUSHUP"},
                                                 {"BTN_BUYNFT"},
                                                 {"BTN_RaiseHand"}}),
                         [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.scene); });

TEST_F(QuickActions, PressingBuyChangesNothingAndTheStageViewsSwapTheirButtons)
{
    Visit({.presentation = true, .showcase = true});
    // The buy button starts hidden, so it is switched on by hand before the click.
    bar->goNftBuy.SetActive(true);
    Click("BTN_BUYNFT");
    EXPECT_EQ(hub->personControllerScript->ViewName(), "third");

    for (const char* button : {"BTN_PresentationCam", "BTN_PresentationWideCam"})
        Find(button).SetActive(true);
    // Each view hides its own button and shows the other two: after this click the wide and
    // third-person buttons are visible. The two stage flags exclude each other, and the return to
    // third person clears the one that is left.
    Click("BTN_PresentationCam");
    EXPECT_TRUE(hub->personControllerScript->playerCameraToPresentationPos);
    EXPECT_FALSE(Shown("BTN_PresentationCam"));
    EXPECT_TRUE(Shown("BTN_PresentationWideCam") && Shown("BTN_ThirdPersonCam"));
    Click("BTN_PresentationWideCam");
    EXPECT_TRUE(hub->personControllerScript->playerCameraToPresentationWidePos);
    EXPECT_FALSE(hub->personControllerScript->playerCameraToPresentationPos);
    EXPECT_TRUE(Shown("BTN_PresentationCam") && !Shown("BTN_PresentationWideCam"));
    Click("BTN_ThirdPersonCam");
    EXPECT_FALSE(hub->personControllerScript->playerCameraToPresentationWidePos);
    EXPECT_TRUE(Shown("BTN_PresentationCam") && Shown("BTN_PresentationWideCam") && !Shown("BTN_ThirdPersonCam"));
}

TEST_F(QuickActions, AStageViewEndsTheDrawingButKeepsTheChair)
{
    Visit({.presentation = true});
    CountingTablet tablet;
    hub->drawManager = &tablet;
    // Marks a drawing as under way by hand. The first click clears the flag, so the second view
    // finds nothing to end and the count stays at 1.
    hub->sceneSettings->isDrawingSystemActive = true;
    Find("BTN_PresentationCam").SetActive(true);
    Click("BTN_PresentationCam");
    EXPECT_FALSE(hub->sceneSettings->isDrawingSystemActive);
    EXPECT_EQ(tablet.hidden, 1);
    EXPECT_EQ(tablet.released, 0);

    // Without a drawing under way the tablet is left alone.
    Click("BTN_PresentationWideCam");
    EXPECT_EQ(tablet.hidden, 1);
    // The tablet lives on this function's stack while the hub belongs to the fixture, so the
    // pointer is cleared before the tablet is destroyed.
    hub->drawManager = nullptr;
}

TEST_F(QuickActions, AFirstVisitPlaysASongAtHalfVolume)
{
    Visit({});
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_TRUE(Music()->clip.fileName().startsWith("Song"));
    EXPECT_FLOAT_EQ(Music()->volume, 0.5f);
    EXPECT_EQ(Preferences::GetInt(UIActionsScript::kAmbientMusic), UIActionsScript::MusicOn);
}

TEST_F(QuickActions, NextAndPreviousWrapAroundTheList)
{
    Visit({});
    // With three songs the last index would be 2: next goes from 2 to 0, and previous from 0 back
    // to 2. The clip is compared too, so moving the index alone is not enough.
    const int last = int(bar->ambientMusicClipsSelected.size()) - 1;
    bar->backgroundClipIndex = last;
    bar->AmbientMusicNextBtnEvent();
    EXPECT_EQ(bar->backgroundClipIndex, 0);
    EXPECT_EQ(Music()->clip.fileName(), bar->ambientMusicClipsSelected[0]);
    bar->AmbientMusicPreviousBtnEvent();
    EXPECT_EQ(bar->backgroundClipIndex, last);
    EXPECT_TRUE(Music()->IsPlaying());
}

TEST_F(QuickActions, MusicTurnedOffStaysOffAndIgnoresNextAndPrevious)
{
    Visit({}, [] {
        // These settings are written as an earlier visit could have left them. The slider must
        // show the stored 0.8 even though the music is off.
        Preferences::SetInt(UIActionsScript::kAmbientMusic, UIActionsScript::MusicOff);
        Preferences::SetFloat(UIActionsScript::kAmbientMusicValue, 0.8f);
    });
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_FALSE(bar->ambientMusicToggle.IsOn());
    EXPECT_FLOAT_EQ(bar->ambientMusicSlider.Value(), 0.8f);
    const int index = bar->backgroundClipIndex;
    bar->AmbientMusicNextBtnEvent();
    bar->AmbientMusicPreviousBtnEvent();
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_EQ(bar->backgroundClipIndex, index);

    // The slider is moved while the music is still off: the new volume is stored all the same, and
    // it is the toggle that starts the playing.
    bar->ambientMusicSlider.SetValue(0.3f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(UIActionsScript::kAmbientMusicValue), 0.3f);
    bar->ambientMusicToggle.SetOn(true);
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(Preferences::GetInt(UIActionsScript::kAmbientMusic), UIActionsScript::MusicOn);
}

TEST_F(QuickActions, ASelfieIsAPictureFileWithANumberOfItsOwn)
{
    Visit({});
    QStringList saved;
    // Two shots are taken because a clash of file names can show only with the second.
    for (int shot = 0; shot < 2; ++shot) {
        hub->TakeSelfieButtonEvent();
        Step();
        EXPECT_EQ(hub->personControllerScript->ViewName(), "selfie");
        EXPECT_TRUE(Shown("BTN_TakeSelfie") && Shown("BTN_SelfieBack"));
        Click("BTN_TakeSelfie");
        ASSERT_FALSE(hub->lastSelfiePath.isEmpty());
        // Loading the file back proves that a readable picture was written, not just that a path
        // was returned.
        EXPECT_FALSE(QImage(hub->lastSelfiePath).isNull());
        saved.append(QFileInfo(hub->lastSelfiePath).fileName());
        ASSERT_TRUE(StepUntil([&] { return Showing("ToastText"); }));
        EXPECT_EQ(TextOn("ToastText"), "Your picture has been saved in your phone gallery.");
        EXPECT_EQ(hub->personControllerScript->ViewName(), "third");
        EXPECT_FALSE(Shown("BTN_TakeSelfie"));
        // The message must be gone before the next round, whose wait for it would otherwise be met
        // by the old one.
        ASSERT_TRUE(StepUntil([&] { return !Showing("ToastText"); }));
    }
    EXPECT_TRUE(saved[0].startsWith("QuorlinSeflie") && saved[0].endsWith(".png"));
    EXPECT_NE(saved[0], saved[1]);
}

TEST_F(QuickActions, ASelfieThatCouldNotBeSavedIsNotCalledSaved)
{
    // Installed before Visit, so that the failing gallery is in place before the player exists.
    Device::Install(std::make_unique<FullGallery>());
    Visit({});
    hub->TakeSelfieButtonEvent();
    Step();
    Click("BTN_TakeSelfie");
    EXPECT_TRUE(hub->lastSelfiePath.isEmpty());
    // The return of BTN_SelfieMode marks the end of the attempt. Ten more steps give a late
    // message time to appear, so that its absence means something.
    ASSERT_TRUE(StepUntil([&] { return Shown("BTN_SelfieMode"); }));
    Step(10);
    EXPECT_FALSE(Showing("ToastText"));
    EXPECT_EQ(hub->personControllerScript->ViewName(), "third");
}
