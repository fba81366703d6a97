/*
 * Drives the player's side panels, note board, graphics modes, network monitor and holograms
 * through the player's hub, and checks the result in the scene, the stored preferences or the
 * render quality. The fixture loads a scene whose kind comes from a virtual method, joins a room,
 * spawns the player and steps until the hub's action bar is ready; the test bodies then use hub
 * and board without null checks. A derived fixture reruns the same setup as a conference, since
 * holograms depend on that kind. The level-of-detail test at the end stands apart and needs
 * neither room nor player.
 */
#include "services/rooms/RoomsFixture.h"

#include "client/world/actions/UIActionsScript.h"
#include "client/world/lod/LodGroupController3.h"
#include "client/world/monitor/NetworkMonitor.h"
#include "client/world/notes/NoteAreaController.h"
#include "client/world/player/PlayerManager.h"
#include "engine/device/Preferences.h"
#include "engine/render/LodGroup.h"
#include "engine/render/RenderQuality.h"
#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

/// The own player in the foyer, with a note board, the player's side panels and settings.
class Boards : public RoomsTest {
public:
    // Fills the %1 in the scene text and so chooses the scene's kind; HallBoards overrides it.
    virtual const char* Kind() const { return "FUAYE"; }

    // The scene is loaded here and not in a constructor, because a virtual call made while the
    // base is being constructed would reach this class's Kind and not the override in HallBoards.
    void SetUp() override
    {
        ASSERT_TRUE(LoadQml(QString(R"(
            Node {
                objectName: "SceneController"
                SceneController { sceneSettings: settings }
                SceneSettings { id: settings; scene: SceneSettings.%1; isNoteSystemEnabled: true }
                CoroutineQueueActive { }
            }
            Node {
                objectName: "HologramManager"
                HologramManager { zelbo_Holo: right; nubor_Holo: left }
                Node { id: right; objectName: "Right"; visible: false }
                Node { id: left; objectName: "Left"; visible: false }
            }
            Node {
                objectName: "Board"
                NetworkView { id: view; viewId: 70 }
                NoteAreaController { thisPhotonView: view; inputText: note; playerName: author }
                Node { Label { id: note } Label { id: author } }
            }
            Node { objectName: "Floor"; y: -0.5; BoxCollider { size: Qt.vector3d(200, 1, 200) } })")
                                .arg(Kind())));
        Connect(Network::Client(), "ann");
        Enter(Network::Client(), "foyer");
        Network::Instantiate("CharacterPrefab", {{0, 0, 0}, {}});
        // The polling itself stores hub. It goes on until goWave is set as well, because the hub
        // can be found before its action bar is filled in.
        ASSERT_TRUE(StepUntil([this] {
            hub = PlayerManager::Find(Network::Client().UserId());
            return hub && hub->uiActions && hub->uiActions->goWave;
        }));
        board = FindComponent<NoteAreaController>();
    }

    // The quality level is global state, so a mode chosen in one test would otherwise carry over
    // into the next.
    ~Boards() override { RenderQuality::SetLevel(RenderQuality::Authored); }

    bool UserList() const { return hub->UserListShown(); }

    Ref<PlayerManager> hub;
    Ref<NoteAreaController> board;
};

TEST_F(Boards, EachSidePanelClosesTheOthersAndClosesOnASecondPress)
{
    using Open = void (PlayerManager::*)();
    // A null panel marks the user list, whose state is asked from the hub through UserList and not
    // looked up by object name.
    const struct {
        const char* name;
        Open open;
        const char* panel;
    } panels[] = {
        {"location buttons", &PlayerManager::ZoneButtonsOnOff, "PanelZoneButtons"},
        {"notes", &PlayerManager::NotesPanelOnOff, "NotesPanel"},
        {"tips", &PlayerManager::TutorialTopLeftPanelEvemt, "TutorialTopLeftPanel"},
        {"user list", &PlayerManager::UserListOnOff, nullptr},
    };
    for (const auto& opened : panels) {
        SCOPED_TRACE(opened.name);
        // Closes another panel that still shows by pressing its own button. The calls are toggles,
        // so pressing without looking first would open the closed ones.
        for (const auto& other : panels)
            if (&other != &opened && (other.panel ? Showing(other.panel) : UserList()))
                (hub.get()->*other.open)();
        (hub.get()->*opened.open)();
        Step();
        // Rows are told apart by address, which works because the loops bind references; iterating
        // over copies would make the comparison with opened fail for the open panel too.
        for (const auto& panel : panels) {
            SCOPED_TRACE(std::string("looking at ") + panel.name);
            const bool shown = panel.panel ? Showing(panel.panel) : UserList();
            EXPECT_EQ(shown, &panel == &opened);
        }
        (hub.get()->*opened.open)();
        Step();
        EXPECT_FALSE(opened.panel ? Showing(opened.panel) : UserList());
    }
    EXPECT_FLOAT_EQ(hub->userPlayerListPanelGroup.Alpha(), 0) << "a hidden user list is see-through";
}

TEST_F(Boards, AClickPinsThePersonalNoteAndASecondTakesItDownButKeepsTheBoard)
{
    const int me = Network::Client().LocalActor();
    EXPECT_EQ(board->playerName.Text(), "NoteArea");
    // The first click fills the board, marks it taken and moves the network ownership of its view
    // to the clicking player.
    EXPECT_EQ(board->Clicked("See you at the stage", "Ann"), NoteAreaController::Click::Took);
    EXPECT_TRUE(board->ownerActive);
    EXPECT_EQ(board->inputText.Text(), "See you at the stage");
    EXPECT_EQ(board->playerName.Text(), "Ann");
    EXPECT_EQ(board->thisPhotonView->OwnerActor(), me);

    // The text passed with the second click is ignored: the board ends up empty under its default
    // name. Ownership stays where it was, so the owner's number does not tell whether a board is
    // free; ownerActive does.
    EXPECT_EQ(board->Clicked("Another note", "Ann"), NoteAreaController::Click::Freed);
    EXPECT_FALSE(board->ownerActive);
    EXPECT_EQ(board->inputText.Text(), "");
    EXPECT_EQ(board->playerName.Text(), "NoteArea");
    EXPECT_EQ(board->thisPhotonView->OwnerActor(), me) << "the board stays with its last taker";
}

TEST_F(Boards, TheNoteTypedIsKeptForTheNextVisit)
{
    // Nothing is called between setting the text and reading the preference, so the change of text
    // itself has to do the saving.
    hub->noteInputText.SetText("Booth 4 after lunch");
    EXPECT_EQ(Preferences::GetString("playerNote"), "Booth 4 after lunch");
}

TEST_F(Boards, AGraphicsModeSetsTheQualityAndItsToggleAndIsKept)
{
    const Ref<UIActionsScript> bar = hub->uiActions;
    // The first three rows pair a stored number with its toggle and level. The last one, 7,
    // matches no named mode: it is used unchanged as the level, while the quality toggle stands
    // for it.
    const struct {
        int stored;
        Toggle UIActionsScript::*toggle;
        int level;
    } modes[] = {
        {1, &UIActionsScript::ultraperformanceMode, RenderQuality::UltraPerformance},
        {2, &UIActionsScript::performanceMode, RenderQuality::Performance},
        {3, &UIActionsScript::qualityMode, RenderQuality::Quality},
        {7, &UIActionsScript::qualityMode, 7},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.stored);
        bar->ChangeGraphicsMode(mode.stored);
        EXPECT_EQ(Preferences::GetInt("GraphicMode"), mode.stored);
        EXPECT_EQ(RenderQuality::CurrentLevel(), mode.level);
        // Brings the toggles in line with the stored mode, which is why it runs before the toggle
        // is checked.
        bar->GetGraphicsMode();
        EXPECT_TRUE((bar.get()->*mode.toggle).IsOn());
    }
    // The loop ended with mode 7 and the quality toggle on, so this change must both store 2 and
    // switch the quality toggle off.
    bar->performanceMode.SetOn(true);
    EXPECT_EQ(Preferences::GetInt("GraphicMode"), 2) << "a toggle turned on chooses its mode";
    EXPECT_FALSE(bar->qualityMode.IsOn());
    EXPECT_LT(RenderQuality::Current().renderScale, 1);
}

TEST_F(Boards, TheMonitorRefreshesOnceASecondWithTheRoomsFigures)
{
    const GameObject panel = Find("NetworkMonitorPanel");
    panel.SetActive(true);
    const Ref<NetworkMonitor> monitor = panel.Get<NetworkMonitor>();
    Step();
    // The emptied text serves as a marker that lasts until the next refresh overwrites it. It is
    // still empty after 0.5 s and filled after 1.1 s; emptied again, it stays so for another 0.5
    // s, because the next refresh is not yet due.
    monitor->pingText.SetText("");
    Step(int(0.5f / kFrame));
    EXPECT_EQ(monitor->pingText.Text(), "") << "not yet a second";
    Step(int(0.6f / kFrame));
    EXPECT_TRUE(monitor->pingText.Text().startsWith("Ping: "));
    EXPECT_EQ(monitor->personCountText.Text(), "PersonCountText: 1");
    EXPECT_EQ(monitor->sendRateText.Text(), "SendRate: 3");
    EXPECT_EQ(monitor->SerializationRateText.Text(), "SerializationRate: 3");
    monitor->pingText.SetText("");
    Step(int(0.5f / kFrame));
    EXPECT_EQ(monitor->pingText.Text(), "");
}

TEST_F(Boards, HologramsShowOnlyInTheConference)
{
    hub->RightHoloAction(true);
    hub->LeftHoloAction(true);
    EXPECT_FALSE(Showing("Right"));
    EXPECT_FALSE(Showing("Left"));
}

// The same scene, room and player as the base fixture, with the scene's kind switched to the one
// that shows holograms.
class HallBoards : public Boards {
    const char* Kind() const override { return "CONFERENCE"; }
};

TEST_F(HallBoards, TheModeratorsOwnPanelShowsAndHidesEachHologram)
{
    hub->RightHoloAction(true);
    EXPECT_TRUE(Showing("Right"));
    EXPECT_FALSE(Showing("Left"));
    // Both are on at this point, so switching the right one off also shows that the two are
    // controlled separately.
    hub->LeftHoloAction(true);
    hub->RightHoloAction(false);
    EXPECT_FALSE(Showing("Right"));
    EXPECT_TRUE(Showing("Left"));
}

class LevelsOfDetail : public SceneTest { };

TEST_F(LevelsOfDetail, APresetKeepsEachLevelsRenderersAndTheLightModeTakesCoarserLevelsNearer)
{
    ASSERT_TRUE(LoadQml(R"(
        Node {
            SceneCamera { objectName: "Eye"; z: 2.5; fieldOfView: 60 }
            Node {
                LodGroup { id: lod; size: 1; level0: [a]; level1: [b]; level2: [c]; level3: [d]; screenHeights: [0.9, 0.5, 0.2, 0.01] }
                LodGroupController3 { objectLODGroup: lod }
                Node { id: a; objectName: "A" }
                Node { id: b; objectName: "B" }
                Node { id: c; objectName: "C" }
                Node { id: d; objectName: "D" }
            }
        })"));
    Step();
    const Ref<LodGroup> group = FindComponent<LodGroup>();
    ASSERT_EQ(group->Levels().size(), 4u);
    // These are the controller's heights, which replace the 0.9, 0.5, 0.2 and 0.01 written in the
    // scene; the renderer lists from the scene must survive the replacement.
    const float heights[] = {1, 0.4f, 0.3f, 0.05f};
    const char* renderers[] = {"A", "B", "C", "D"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(group->Levels()[i].screenHeight, heights[i]);
        ASSERT_EQ(group->Levels()[i].renderers.size(), 1u);
        EXPECT_EQ(group->Levels()[i].renderers.front().Name(), renderers[i]);
    }
    // At 2.5 m a metre covers about a third of the screen's height: the third level, or the last in the light mode.
    EXPECT_EQ(group->CurrentLevel(), 2);
    // The view is 2 * 2.5 * tan(30°), about 2.89 m high, so an object of size 1 covers about 0.35,
    // between 0.4 and 0.3, which gives index 2. The camera does not move, so the mode alone must
    // make the object count as smaller than 0.3 to reach index 3.
    RenderQuality::SetLevel(RenderQuality::UltraPerformance);
    Step();
    EXPECT_EQ(group->CurrentLevel(), 3);
    // This fixture does not derive from Boards, whose destructor resets the level, so the test
    // does it here.
    RenderQuality::SetLevel(RenderQuality::Authored);
}
