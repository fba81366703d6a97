#include "support/Visits.h"

#include <QImage>
#include <QtMath>

namespace {

/// Walks from the foyer through the workshop's gate into its first room, and returns the new user id.
QString ToWorkshop(Client& client)
{
    const QString me = Me(client);
    const QVector3D arch = client.Position("gate_workshop");
    const QVector3D ahead = (client.Position("InstantiatePosition_gate_workshop") - arch).normalized();
    const QVector3D start = arch + ahead * 2.5f;
    client.Ask("place", {{"path", me},
                         {"position", {start.x(), start.y(), start.z()}},
                         {"degrees", qRadiansToDegrees(std::atan2(-ahead.x(), -ahead.z()))}});
    client.WaitFrames(80);
    client.KeyDown(Qt::Key_W);
    client.WaitFor("AreaInstanceSelector/BTN_Area_workshop");
    client.KeyUp(Qt::Key_W);
    client.Click("AreaInstanceSelector/BTN_Area_workshop");
    client.WaitForScene("Workshop");
    client.WaitUntil("the workshop's room", [&] { return client.Ask("room").value("inRoom", false); });
    const QString arrived = Me(client);
    client.WaitUntil("the own avatar", [&] { return Built(client, arrived); });
    return arrived;
}

Json Board(Client& client)
{
    return client.Ask("board");
}

Json Strokes(Client& client)
{
    return Board(client).at("strokes");
}

/// A point of the draw area, as shares of its width and height from its top left, in window pixels.
QPoint On(Client& client, double across, double down)
{
    const Json area = Board(client).at("area");
    return QPoint(int(double(area[0]) + across * double(area[2])), int(double(area[1]) + down * double(area[3])));
}

/// Draws with the mouse through the given points (shares of the draw area).
void Draw(Client& client, const std::vector<QPointF>& path)
{
    std::vector<QPoint> points;
    for (const QPointF& share : path)
        points.push_back(On(client, share.x(), share.y()));
    client.Ask("press", {{"x", points.front().x()}, {"y", points.front().y()}});
    client.WaitFrames(2);
    for (size_t i = 1; i < points.size(); ++i) {
        client.Ask("move", {{"x", points[i].x()}, {"y", points[i].y()}});
        client.WaitFrames(1);
    }
    client.Ask("release", {{"x", points.back().x()}, {"y", points.back().y()}});
    client.WaitFrames(3);
}

/// A wave across the board from `left` to `right` at height `down`.
std::vector<QPointF> Wave(double left, double right, double down, double height = 0.06)
{
    std::vector<QPointF> path;
    for (int i = 0; i <= 16; ++i)
        path.emplace_back(left + (right - left) * i / 16, down + height * std::sin(i * 0.8));
    return path;
}

void Tap(Client& client, double across, double down)
{
    Draw(client, {QPointF(across, down)});
}

/// Pixels of the wall board in a picture of the window that are clearly red, as Ada's red pen is.
int RedOnTheWall(Client& client, const QString& label)
{
    const Json wall = Board(client).at("wall");
    const QImage picture = client.Picture(label);
    const Json rect = wall.at("rect");
    const QRect area = QRect(int(rect[0]), int(rect[1]), int(rect[2]), int(rect[3])).intersected(picture.rect());
    EXPECT_GT(area.width() * area.height(), 40000) << "the wall board fills a good part of the window";
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            red += pixel.red() > 140 && pixel.red() > 2 * pixel.green() && pixel.red() > 2 * pixel.blue() ? 1 : 0;
        }
    return red;
}

size_t Shown(const Json& strokes)
{
    size_t shown = 0;
    for (const auto& [name, stroke] : strokes.items())
        shown += stroke.value("shown", false) ? 1 : 0;
    return shown;
}

/// Seats the visitor on the drawing chair and opens the board from the quick-action bar.
void SitAndOpen(Client& client, const QString& me, const QString& chair)
{
    const QVector3D place = client.Position(chair);
    client.Ask("place",
               {{"path", me}, {"position", {place.x() + 0.05f, place.y(), place.z() + 0.05f}}, {"degrees", 0}});
    client.WaitFor("BTN_Sit");
    client.Click("BTN_Sit");
    client.WaitFor("BTN_OpenDrawSystem");
    client.Click("BTN_OpenDrawSystem");
    client.WaitUntil("the board open", [&] { return Board(client).value("shown", false); });
    client.WaitFor("DrawArea");
    client.WaitFrames(10);
}

} // namespace

// Visitors in separate clients draw on the workshop's whiteboard from its drawing chairs: strokes of every tool,
// colour and thickness reach the others and a late joiner, also while their board is closed; undo, redo and the trash
// reach only the author's strokes; stamps and fills stay on the author's screen; the view zooms and pans; a capture
// saves a picture; standing up closes the board and frees the chair, and a second visit works the same.
TEST(journey, whiteboard)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    SignIn(ada, visitors[0], services.Password());
    SignIn(bora, visitors[1], services.Password());
    Enter(ada);
    Enter(bora);
    const QString adaId = ToWorkshop(ada);
    const QString boraId = ToWorkshop(bora);

    // Only a drawing chair offers the board.
    EXPECT_FALSE(ada.Showing("BTN_OpenDrawSystem"));
    SitAndOpen(ada, adaId, "DrawingChair_02");
    ada.Picture("board-open");
    bora.WaitUntil("the tablet on Ada's chair",
                   [&] { return Board(bora).at("chairs").at("DrawingChair_02").value("tablet", false); });
    EXPECT_FALSE(Board(ada).at("chairs").at("DrawingChair_02").value("tablet", true)) << "Ada holds it in her hands";
    EXPECT_FALSE(Board(bora).value("open", true));
    // Bora looks at Ada's chair from across the table.
    const QVector3D chair = bora.Position("DrawingChair_02");
    const QVector3D spot = chair + QVector3D(1.2f, 0, -3.6f);
    const QVector3D way = chair - spot;
    bora.Ask("place", {{"path", boraId},
                       {"position", {spot.x(), spot.y(), spot.z()}},
                       {"degrees", qRadiansToDegrees(std::atan2(way.x(), way.z())) + 14}});
    bora.WaitFrames(40);
    bora.Picture("sees-the-tablet");
    // Bora's client animates Ada drawing at her tablet.
    bora.WaitUntil("Ada's drawing pose", [&] {
        const Json pose = bora.Ask("drawPose").at(adaId.toStdString());
        return pose.value("draw", false) && TextOf(pose, "state").startsWith("SittingDraw");
    });
    {
        const Json pose = bora.Ask("drawPose").at(adaId.toStdString());
        EXPECT_GE(int(pose.at("pose")), 1);
        EXPECT_LE(int(pose.at("pose")), 7);
        EXPECT_EQ(TextOf(pose, "state"), "SittingDraw" + QString::number(int(pose.at("pose"))));
    }

    // A stroke of the pen, in its first colour and the middle thickness, reaches Bora while his board is closed.
    Draw(ada, Wave(0.15, 0.6, 0.3));
    bora.WaitUntil("Ada's first stroke", [&] { return Shown(Strokes(bora)) == 1; });
    const Json first = Strokes(bora).begin().value();
    EXPECT_EQ(Strokes(bora).begin().key().rfind("line_", 0), 0u);
    EXPECT_GE(int(first.at("points")), 4);
    EXPECT_FLOAT_EQ(float(first.at("width")), 0.12f);
    EXPECT_TRUE(first.value("roundCaps", false));
    EXPECT_NE(TextOf(first, "descriptor").indexOf("][0v12]["), -1) << TextOf(first, "descriptor").toStdString();

    // Red and the thickest pen; then the highlighter, wider, with square ends and half its ink.
    ada.Click("Colour_Red");
    ada.Click("BTN_Thickness");
    ada.WaitFor("Thickness_3");
    ada.Click("Thickness_3");
    ada.WaitUntilGone("ThicknessMenu");
    Draw(ada, Wave(0.15, 0.7, 0.45, 0.1));
    ada.Click("BTN_Tool_Marker");
    ada.Click("Marker_Yellow");
    Draw(ada, Wave(0.2, 0.8, 0.6, 0.02));
    // Straight up: a wavy stroke arrives as one upright segment.
    ada.Click("BTN_Tool_Pen");
    ada.Click("BTN_StrokeShape");
    ada.Click("StrokeShape_1");
    Draw(ada, {{0.85, 0.2}, {0.82, 0.3}, {0.88, 0.4}, {0.84, 0.5}, {0.86, 0.6}});
    ada.Click("BTN_StrokeShape");
    ada.Click("StrokeShape_0");
    // A tap with a round pen is a dot.
    Tap(ada, 0.5, 0.85);
    bora.WaitUntil("five strokes", [&] { return Shown(Strokes(bora)) == 5; });
    {
        const Json strokes = Strokes(bora);
        std::map<int, Json> byId;
        for (const auto& [name, stroke] : strokes.items())
            byId[QString::fromStdString(name).section('_', 2).toInt()] = stroke;
        ASSERT_EQ(byId.size(), 5u);
        auto it = byId.begin();
        const Json red = (++it)->second;
        EXPECT_EQ(TextOf(red, "color"), "#FFE63946");
        EXPECT_FLOAT_EQ(float(red.at("width")), 0.36f);
        const Json marker = (++it)->second;
        EXPECT_FLOAT_EQ(float(marker.at("width")), 0.36f * 2.5f);
        EXPECT_FALSE(marker.value("roundCaps", true));
        const Json upright = (++it)->second;
        EXPECT_EQ(int(upright.at("points")), 2);
        EXPECT_FLOAT_EQ(float(upright.at("first")[0]), float(upright.at("last")[0]));
        EXPECT_GT(float(upright.at("first")[1]), float(upright.at("last")[1])) << "drawn downward";
        const Json dot = (++it)->second;
        EXPECT_LE(int(dot.at("points")), 2);
    }
    ada.Picture("strokes");
    bora.Picture("strokes-seen");

    // Bora, standing before the wall board, sees the strokes on it. (His name plate's red microphone is there too.)
    int redDrawn = 0;
    {
        const QVector3D wall = bora.Position("WhiteboardPicture");
        const QVector3D table = bora.Position("WorkshopArea");
        const QVector3D into(0, 0, table.z() > wall.z() ? 1.0f : -1.0f);
        const QVector3D stand = QVector3D(wall.x(), 0, wall.z()) + into * 5.5f;
        bora.Ask("place", {{"path", boraId},
                           {"position", {stand.x(), stand.y(), stand.z()}},
                           {"degrees", qRadiansToDegrees(std::atan2(-into.x(), -into.z()))}});
        bora.WaitFrames(40);
        bora.WaitUntil("the wall board drawn", [&] { return int(Board(bora).at("wall").at("refreshes")) > 0; });
        bora.WaitFrames(10);
        redDrawn = RedOnTheWall(bora, "wall-board");
        EXPECT_GT(redDrawn, 300) << "Ada's red stroke shows on the wall";
    }

    // Undo hides Ada's last stroke for Bora too; redo brings it back, and survives a new stroke.
    ada.Click("BTN_Undo");
    bora.WaitUntil("the dot hidden", [&] { return Shown(Strokes(bora)) == 4; });
    Draw(ada, Wave(0.25, 0.45, 0.75));
    bora.WaitUntil("the new stroke", [&] { return Shown(Strokes(bora)) == 5; });
    ada.Click("BTN_Redo");
    bora.WaitUntil("the dot back", [&] { return Shown(Strokes(bora)) == 6; });

    // Stamps and fills stay on Ada's screen.
    ada.Click("BTN_Tool_Stamp");
    ada.Click("Stamp_Heart");
    Tap(ada, 0.7, 0.8);
    ada.Click("Stamp_Star");
    Tap(ada, 0.3, 0.15);
    ada.Click("BTN_Tool_Fill");
    ada.Click("Fill_Mint");
    Tap(ada, 0.78, 0.68);
    ada.WaitUntil("the stamps", [&] { return int(Board(ada).at("stamps")) == 2; });
    EXPECT_EQ(TextOf(Board(ada).at("parts"), "Surface"), "#FFE3F1EE");
    EXPECT_EQ(int(Board(bora).at("stamps")), 0);
    EXPECT_EQ(TextOf(Board(bora).at("parts"), "Surface"), "#FFFFFFFF");
    ada.WaitFrames(20);
    ada.Picture("stamps-and-fill");
    ada.Resize(844, 390);
    ada.WaitFrames(20);
    ada.Picture("phone-size");
    ada.Resize(1280, 720);
    ada.WaitFrames(20);

    // The wheel zooms in, the hand pans, a pinch of two fingers zooms further; the whole board comes back at once.
    const QPoint middle = On(ada, 0.5, 0.5);
    ada.Ask("move", {{"x", middle.x() + 5}, {"y", middle.y()}});
    ada.WaitFrames(2);
    ada.Ask("move", {{"x", middle.x()}, {"y", middle.y()}});
    ada.WaitFrames(2);
    ada.Ask("scroll", {{"x", middle.x()}, {"y", middle.y()}, {"notches", 3}});
    ada.WaitUntil("zoomed in", [&] { return float(Board(ada).at("view")[2]) < 4.5f; });
    ada.Click("BTN_Tool_Hand");
    Draw(ada, {{0.5, 0.5}, {0.45, 0.48}, {0.4, 0.46}, {0.35, 0.44}, {0.3, 0.42}});
    ada.WaitUntil("panned", [&] { return float(Board(ada).at("view")[0]) > 0.2f; });
    const float beforePinch = float(Board(ada).at("zoomTarget"));
    const QPoint a = On(ada, 0.45, 0.5), b = On(ada, 0.55, 0.5);
    ada.Ask("touch", {{"points",
                       {{{"id", 1}, {"x", a.x()}, {"y", a.y()}, {"state", "press"}},
                        {{"id", 2}, {"x", b.x()}, {"y", b.y()}, {"state", "press"}}}}});
    ada.WaitFrames(2);
    for (int step = 1; step <= 4; ++step) {
        ada.Ask("touch", {{"points",
                           {{{"id", 1}, {"x", a.x() - step * 15}, {"y", a.y()}, {"state", "move"}},
                            {{"id", 2}, {"x", b.x() + step * 15}, {"y", b.y()}, {"state", "move"}}}}});
        ada.WaitFrames(2);
    }
    ada.Ask("touch", {{"points",
                       {{{"id", 1}, {"x", a.x() - 60}, {"y", a.y()}, {"state", "release"}},
                        {{"id", 2}, {"x", b.x() + 60}, {"y", b.y()}, {"state", "release"}}}}});
    ada.WaitFrames(5);
    EXPECT_LT(float(Board(ada).at("zoomTarget")), beforePinch - 0.5f) << "spreading two fingers zooms in";
    ada.WaitFrames(20);
    ada.Picture("zoomed-and-panned");
    ada.Click("BTN_ResetZoom");
    ada.WaitUntil("the whole board", [&] {
        const Json view = Board(ada).at("view");
        return float(view[2]) > 4.99f && std::abs(float(view[0])) < 0.01f;
    });

    // A capture saves a real picture of the board.
    ada.Click("BTN_Capture");
    ada.WaitUntil("the picture", [&] { return !TextOf(Board(ada), "picture").isEmpty(); });
    const QImage picture(TextOf(Board(ada), "picture"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 1920);
    ada.WaitUntil("the capture over", [&] { return !Board(ada).value("capturing", true); });

    // Cara, who comes later, sees Ada's strokes as Ada last left them.
    Client cara("cara", ClientDeployment(services));
    SignIn(cara, visitors[2], services.Password());
    Enter(cara);
    ToWorkshop(cara);
    cara.WaitUntil("Ada's strokes", [&] { return Shown(Strokes(cara)) == 6; });
    cara.WaitUntil("the tablet on Ada's chair",
                   [&] { return Board(cara).at("chairs").at("DrawingChair_02").value("tablet", false); });

    // The trash clears Ada's strokes for everyone, after she confirms; undo then has nothing to do.
    const int wallBefore = int(Board(bora).at("wall").at("refreshes"));
    ada.Click("BTN_Trash");
    ada.WaitFor("TrashConfirmDialog/YesButton");
    ada.Picture("trash-dialog");
    ada.Click("TrashConfirmDialog/YesButton");
    for (Client* other : {&bora, &cara})
        other->WaitUntil("the strokes gone", [&] { return Shown(Strokes(*other)) == 0; });
    bora.WaitUntil("the wall board drawn again",
                   [&] { return int(Board(bora).at("wall").at("refreshes")) > wallBefore; });
    bora.WaitFrames(10);
    EXPECT_LT(RedOnTheWall(bora, "wall-board-cleared"), redDrawn / 4) << "the cleared strokes leave the wall";
    EXPECT_EQ(int(Board(ada).at("undo")), 0);
    ada.Click("BTN_Undo");
    EXPECT_EQ(int(Board(ada).at("redo")), 0);

    // Standing up closes the board and frees the chair.
    ada.Click("BTN_Stand");
    ada.WaitUntil("the board closed", [&] { return !Board(ada).value("shown", true); });
    ada.WaitUntilGone("BTN_OpenDrawSystem");
    bora.WaitUntil("the tablet gone",
                   [&] { return !Board(bora).at("chairs").at("DrawingChair_02").value("tablet", true); });
    ada.WaitUntil("the seat free",
                  [&] { return !ada.Ask("seating").at("seats").at("DrawingChair_02").value("full", true); });

    // A second visit to a chair works the same.
    ada.WaitFrames(60);
    SitAndOpen(ada, adaId, "DrawingChair_05");
    EXPECT_EQ(TextOf(Board(ada), "tool"), "BTN_Tool_Hand") << "the board keeps the last tool";
    ada.Click("BTN_Tool_Pen");
    Draw(ada, Wave(0.2, 0.5, 0.5));
    bora.WaitUntil("the stroke of the second visit", [&] { return Shown(Strokes(bora)) == 1; });

    // A peer's strokes that do not read are left unbuilt.
    bora.Ask("badStrokes");
    ada.WaitUntil("the faulty strokes received", [&] { return int(Board(ada).at("unbuilt")) == 3; });
    EXPECT_EQ(Shown(Strokes(ada)), 1u);

    // Room events from elsewhere hide, show and destroy strokes; undo then skips a destroyed one.
    Draw(ada, Wave(0.2, 0.5, 0.65));
    Draw(ada, Wave(0.2, 0.5, 0.8));
    bora.WaitUntil("three strokes", [&] { return Shown(Strokes(bora)) == 3; });
    std::string newest;
    int newestId = -1;
    const Json own = Board(ada).at("own");
    for (const Json& name : own) {
        const int id = QString::fromStdString(name.get<std::string>()).section('_', 2).toInt();
        if (id > newestId)
            newestId = id, newest = name.get<std::string>();
    }
    ASSERT_FALSE(newest.empty());
    cara.Ask("strokeEvent", {{"code", 9}, {"names", Json::array({newest})}});
    bora.WaitUntil("the newest hidden", [&] { return Shown(Strokes(bora)) == 2; });
    cara.Ask("strokeEvent", {{"code", 10}, {"names", Json::array({newest})}});
    bora.WaitUntil("the newest shown", [&] { return Shown(Strokes(bora)) == 3; });
    cara.Ask("strokeEvent", {{"code", 8}, {"names", Json::array({newest, "line_nobody_1"})}});
    ada.WaitUntil("the newest destroyed", [&] { return !Strokes(ada).contains(newest); });
    ada.Click("BTN_Undo");
    bora.WaitUntil("the one before it undone", [&] { return Shown(Strokes(bora)) == 1; });
    ada.Click("BTN_Redo");
    bora.WaitUntil("and redone", [&] { return Shown(Strokes(bora)) == 2; });

    ada.WaitFrames(10);
    ada.Ask("frameTimes", {{"reset", true}});
    Draw(ada, Wave(0.1, 0.9, 0.4, 0.2));
    const double alone = ada.Ask("frameTimes").at("intervalMs");

    // With a thousand strokes of another on the board, a new one draws without a visible lag. Bora's thousand go on
    // past the first block of view ids that his client has.
    bora.Ask("scribble", {{"count", 1000}});
    ada.WaitUntil(
        "a thousand strokes", [&] { return Shown(Strokes(ada)) >= 1001; }, std::chrono::seconds(120));
    ada.WaitFrames(10);
    ada.Ask("frameTimes", {{"reset", true}});
    const Json before = Board(ada);
    Draw(ada, Wave(0.1, 0.9, 0.4, 0.2));
    const Json times = ada.Ask("frameTimes");
    const Json after = Board(ada);
    std::printf("whiteboard cache rebuilds while drawing %d, %.1f ms\n",
                int(after.at("cacheRebuilds")) - int(before.at("cacheRebuilds")),
                double(after.at("cacheMs")) - double(before.at("cacheMs")));
    const double crowded = times.at("intervalMs");
    std::printf("whiteboard_frame_ms drawing with 2 strokes %.1f, with 1002 strokes %.1f (render %.2f, %d frames)\n",
                alone, crowded, double(times.at("renderMs")), int(times.at("frames")));
    EXPECT_LT(crowded, alone * 1.5 + 10) << "a full board draws about as fast as an empty one";
    ada.Picture("a-thousand-strokes");
}
