#include "support/Visits.h"

#include <QImage>

namespace {

constexpr auto kNote = "Coffee by the gym at noon?";

Json Board(Client& client, const QString& name)
{
    for (const Json& board : client.Ask("notes"))
        if (TextOf(board, "name") == name)
            return board;
    return Json::object();
}

/// Clicks the board's face in the world, as a visitor would with the mouse.
void ClickBoard(Client& client, const QString& name)
{
    const Json board = Board(client, name);
    ASSERT_TRUE(board.value("inFront", false)) << name.toStdString() << " is not in view";
    const Json at = {{"x", int(board.at("x").get<double>())}, {"y", int(board.at("y").get<double>())}};
    client.Ask("press", at);
    client.WaitFrames(2);
    client.Ask("release", at);
    client.WaitFrames(2);
}

/// Stands the player before the first note board, a little to its side, so that the camera behind sees the board.
void StandAtBoard(Client& client, const QString& id)
{
    client.Ask("place", {{"path", id}, {"position", {-0.3, 0, 9.4}}, {"degrees", -10}});
    client.WaitFrames(3);
}

bool Opaque(Client& client, const QString& path)
{
    return client.Property(path, "opacity").get<double>() > 0.5 && client.Property(path, "enabled").get<bool>();
}

/// Walks through a gate into the next venue and returns the new user id.
QString WalkThrough(Client& client, const QString& gate)
{
    const QString me = Me(client);
    const QVector3D arch = client.Position(gate);
    const QVector3D ahead = (client.Position("InstantiatePosition_" + gate) - arch).normalized();
    client.Ask("place", {{"path", me},
                         {"position", {arch.x() + ahead.x() * 2.5f, 0, arch.z() + ahead.z() * 2.5f}},
                         {"degrees", qRadiansToDegrees(std::atan2(-ahead.x(), -ahead.z()))}});
    const QString scene = client.Scene();
    client.WaitFrames(80); // the gates arm a moment after the player appears
    client.KeyDown(Qt::Key_W);
    client.WaitUntil("the next venue", [&] { return client.Scene() != scene; });
    client.KeyUp(Qt::Key_W);
    client.WaitUntil("the next room", [&] { return client.Ask("room").value("inRoom", false); });
    const QString arrived = Me(client);
    client.WaitUntil("the own avatar", [&] { return Built(client, arrived); });
    return arrived;
}

/// How far two pictures of the same size differ, as the mean difference of their grey levels.
double Difference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage right = b.convertToFormat(QImage::Format_Grayscale8).scaled(left.size());
    double total = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            total += std::abs(int(left.constScanLine(y)[x]) - int(right.constScanLine(y)[x]));
    return total / (left.width() * left.height());
}

} // namespace

// An organiser and a visitor in the foyer: the visitor pins a note to a board that the organiser sees and takes it
// down again; the side panels take turns; the organiser's network monitor shows live figures; and the visitor's
// lighter graphics mode changes the picture and is still chosen after a restart.
TEST(journey, boards)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    SignIn(ada, "admin@quorlin.test", services.Password());
    SignIn(bora, visitors[0], services.Password());
    const QString adaId = Enter(ada);
    const QString boraId = Enter(bora);

    // The organiser's monitor counts both of them and the room's rates, and measures the round trip.
    ada.WaitFor("NetworkMonitorPanel");
    ada.WaitUntil("live figures", [&] {
        return ada.Text("PersonCountText") == "PersonCountText: 2" && ada.Text("PingText").startsWith("Ping: ")
               && ada.Text("PingText").mid(6).toInt() > 0;
    });
    EXPECT_EQ(ada.Text("SendRateText"), "SendRate: 3");
    EXPECT_EQ(ada.Text("SerializationRateText"), "SerializationRate: 3");
    EXPECT_EQ(ada.Text("PacketLossText"), "Packet Loss: 0");
    EXPECT_TRUE(ada.Text("InterestGroupText").startsWith("InterestGroup: "));
    EXPECT_EQ(ada.Text("SceneNameText"), "Scene: Foyer");
    EXPECT_GT(ada.Text("FpsMeter").mid(5).toInt(), 0);
    EXPECT_FALSE(bora.Showing("NetworkMonitorPanel"));
    ada.Picture("network-monitor");

    // The side panels take turns: each one opened closes the one before, and the user list lets touches through.
    EXPECT_TRUE(Opaque(bora, "UserListPanel"));
    bora.Click("BTN_Notes");
    bora.WaitFor("NotesPanel");
    EXPECT_FALSE(Opaque(bora, "UserListPanel"));
    bora.Type("InputNote", kNote);
    bora.Picture("notes-panel");
    bora.Click("BTN_UserList");
    bora.WaitUntil("the user list", [&] { return Opaque(bora, "UserListPanel"); });
    EXPECT_FALSE(bora.Showing("NotesPanel"));
    bora.Click("BTN_TutorialTopLeft");
    bora.WaitFor("TutorialTopLeftPanel");
    EXPECT_FALSE(Opaque(bora, "UserListPanel"));
    bora.Picture("tips");
    bora.Click("TutorialOpenBut");
    bora.WaitFor("TutorialCanvas");
    bora.Picture("guide");
    bora.Click("TutorialCloseBut");
    bora.WaitUntilGone("TutorialCanvas");
    bora.Click("BTN_Locations");
    bora.WaitFor("PanelZoneButtons");
    EXPECT_FALSE(bora.Showing("TutorialTopLeftPanel"));
    bora.Click("BTN_Locations");
    bora.WaitUntilGone("PanelZoneButtons");
    bora.Click("BTN_Notes");
    bora.WaitFor("NotesPanel");
    EXPECT_EQ(bora.Text("InputNote"), kNote);
    bora.Click("BTN_Notes");
    bora.WaitUntilGone("NotesPanel");

    // Bora pins the note to a board; Ada, elsewhere in the foyer, sees it under Bora's name.
    StandAtBoard(bora, boraId);
    ada.Ask("place", {{"path", adaId}, {"position", {1.8, 0, 8.6}}, {"degrees", -14}});
    ClickBoard(bora, "NoteBoard_1");
    ada.WaitUntil("the note on the board", [&] {
        const Json board = Board(ada, "NoteBoard_1");
        return TextOf(board, "note") == kNote && board.value("taken", false);
    });
    const QString author = TextOf(Board(ada, "NoteBoard_1"), "author");
    EXPECT_FALSE(author.isEmpty());
    EXPECT_NE(author, "NoteArea");
    EXPECT_EQ(author, TextOf(Board(bora, "NoteBoard_1"), "author"));
    bora.Picture("note-pinned");
    ada.Picture("note-seen");

    // A board taken by someone else ignores Ada's click; Bora's own click frees it for everyone.
    StandAtBoard(ada, adaId);
    ClickBoard(ada, "NoteBoard_1");
    ada.WaitFrames(10);
    EXPECT_EQ(TextOf(Board(ada, "NoteBoard_1"), "note"), kNote);
    ClickBoard(bora, "NoteBoard_1");
    ada.WaitUntil("the board free again", [&] {
        const Json board = Board(ada, "NoteBoard_1");
        return TextOf(board, "author") == "NoteArea" && TextOf(board, "note").isEmpty() && !board.value("taken", true);
    });

    // Bora's lightest graphics mode draws fewer pixels, without multisampling or shadows, and looks different.
    bora.Click("BTN_Settings");
    bora.WaitFor("PanelSettings");
    Json quality = bora.Ask("quality");
    EXPECT_EQ(quality.at("level"), 3);
    EXPECT_TRUE(quality.at("shadows").get<bool>());
    EXPECT_EQ(bora.Property("ToggleQualityMode", "checked"), true);
    bora.Click("BTN_CloseSettings");
    bora.WaitUntilGone("PanelSettings");
    const QImage sharp = bora.Picture("quality-mode");
    bora.Click("BTN_Settings");
    bora.Click("ToggleUltraPerformanceMode");
    bora.WaitUntil("the light mode", [&] { return bora.Ask("quality").at("level") == 1; });
    quality = bora.Ask("quality");
    EXPECT_NEAR(quality.at("viewWidth").get<double>(), 640, 1);
    EXPECT_FALSE(quality.at("shadows").get<bool>());
    bora.Picture("light-mode-settings");
    bora.Click("BTN_CloseSettings");
    bora.WaitUntilGone("PanelSettings");
    bora.WaitFrames(3);
    const QImage light = bora.Picture("light-mode");
    EXPECT_GT(Difference(sharp, light), 1.0);

    bora.Restart();
    SignIn(bora, visitors[0], services.Password());
    Enter(bora);
    bora.WaitUntil("the kept mode", [&] { return bora.Ask("quality").at("level") == 1; });
    bora.Click("BTN_Settings");
    bora.WaitFor("PanelSettings");
    EXPECT_EQ(bora.Property("ToggleUltraPerformanceMode", "checked"), true);
    EXPECT_EQ(bora.Property("ToggleQualityMode", "checked"), false);

    // In the hall the organiser shows a hologram to the visitor; the visitor cannot do the same to the organiser.
    const QString boraInHall = WalkThrough(bora, "gate_hall");
    const QString adaInHall = WalkThrough(ada, "gate_hall");
    EXPECT_FALSE(bora.Showing("Hologram_Right_Figure"));
    ada.Ask("call", {{"target", boraInHall}, {"call", "RightHoloAction"}, {"arguments", {true}}});
    bora.WaitFor("Hologram_Right_Figure");
    EXPECT_FALSE(bora.Showing("Hologram_Left_Figure"));
    bora.Ask("place", {{"path", boraInHall}, {"position", {3.4, 0, 7.2}}, {"degrees", 2}});
    bora.WaitFrames(5);
    bora.Picture("hologram");
    bora.Ask("call", {{"target", adaInHall}, {"call", "LeftHoloAction"}, {"arguments", {true}}});
    ada.WaitFrames(20);
    EXPECT_FALSE(ada.Showing("Hologram_Left_Figure")) << "only stage staff switch holograms for others";

    // The bar and the side panels read well on a desktop window and on a phone in landscape.
    ada.Click("BTN_Notes");
    ada.WaitFor("NotesPanel");
    ada.Picture("desktop");
    ada.Resize(844, 390);
    ada.WaitFrames(5);
    ada.Picture("phone");
    ada.Click("BTN_Notes");
    ada.WaitUntilGone("NotesPanel");
    ada.Click("BTN_UserList");
    ada.WaitUntil("the user list", [&] { return Opaque(ada, "UserListPanel"); });
    ada.Picture("phone-user-list");
}
