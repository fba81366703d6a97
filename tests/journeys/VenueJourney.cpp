#include "support/Client.h"
#include "support/LocalServices.h"

// Each venue of the sample event, downloaded from the content service: its gates, spawn points and the empty anchors
// where later features go, and how it looks at a visitor's eye height.
TEST(journey, venues)
{
    // The services serve the bundles from a process of their own, so that they answer while the test waits.
    LocalServices services;
    Json deployment = services.Deployment();
    deployment["trustedCertificate"] = services.DataFolder() + "/" + TextOf(deployment, "trustedCertificate");
    Client guest("guest", deployment);
    // The first run greets, and the public world leads on to the start scene.
    guest.WaitForScene("QorMobileGreetScene");
    guest.Click("BTN_QorLive");
    guest.WaitForText("Welcome", "Welcome to Quorlin");

    const struct {
        const char* label;
        const char* scene;
        std::vector<const char*> gates;
        std::vector<const char*> anchors;
        // A second look, from a place in the room (QML's axes) along a heading.
        float x, z, yaw;
    } venues[] = {
        {"foyer",
         "Foyer",
         {"gate_hall", "gate_workshop", "gate_dome", "gate_expo"},
         {"DanceFloor", "AreaMusic", "NoteBoard_1", "NoteBoard_2", "MapBoard", "ShowcaseArea", "GymArea", "SilentZone",
          "AICorner", "AchievementSpot", "CharacterSpot_1"},
         0,
         -9,
         180},
        {"hall",
         "ConferenceHall",
         {"gate_foyer"},
         {"Stage", "PdfViewerCanvas", "AnnouncerCanvasTrigger", "Seat_01", "Seat_50", "SpeakingAreas/SpeakingArea_1",
          "HologramManager", "Hologram_Left", "Hologram_Right", "CountdownBoard", "QuizBoard", "WorldVideoScreen",
          "POS_PresentationCamera", "POS_PresentationWideCamera"},
         -9,
         8,
         -35},
        {"0",
         "Workshop",
         {"gate_foyer"},
         {"Whiteboard", "WorkshopArea", "DrawingChair_01", "DrawingChair_06", "Stage", "PdfViewerCanvas",
          "AnnouncerCanvasTrigger"},
         -8,
         4,
         -45},
        {"1",
         "Dome",
         {"gate_foyer"},
         {"Stage", "PresentationPanelPdf", "DomeScreen_1", "DomeScreen_2", "Seat_27"},
         0,
         -5,
         180},
        {"expo",
         "Expo",
         {"gate_foyer"},
         {"Booth_1", "Booth_4", "Catalogue_1", "Catalogue_4", "MeetingArea_1", "MeetingArea_2", "AllSilentZone",
          "AllSilentZone/SilentStage", "InfoDesk"},
         13,
         6,
         55},
    };
    for (const auto& venue : venues) {
        SCOPED_TRACE(venue.scene);
        guest.Ask("loadVenue", {{"label", venue.label}});
        guest.WaitForScene(venue.scene);
        EXPECT_TRUE(guest.Showing("InstantiatePosition"));
        EXPECT_TRUE(guest.Showing("SceneController"));
        for (const char* gate : venue.gates) {
            EXPECT_TRUE(guest.Showing(gate)) << gate;
            EXPECT_TRUE(guest.Showing(QString("InstantiatePosition_") + gate)) << gate;
        }
        for (const char* anchor : venue.anchors)
            EXPECT_TRUE(guest.Showing(anchor)) << anchor;
        guest.WaitFrames(3);
        guest.Picture(venue.label + QString("-entrance"));
        // Rooms are lit and furnished within about a hundred draw calls, which the software renderer can afford.
        const Json calls = guest.Ask("drawCalls");
        std::cout << venue.scene << " draws " << calls.dump() << std::endl;
        EXPECT_LT(calls.value("calls", 1000), 110);
        guest.Ask("lookFrom", {{"x", venue.x}, {"y", 1.6}, {"z", venue.z}, {"yaw", venue.yaw}, {"pitch", -6}});
        guest.WaitFrames(3);
        guest.Picture(venue.label + QString("-inside"));
    }
    guest.Quit();
}
