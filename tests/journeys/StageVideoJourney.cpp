#include "support/Visits.h"

#include <QElapsedTimer>
#include <QtMath>

namespace {

// The presenter's webcam and shared screen reach the stage screens of the visitors that the hall's audience rule
// lets watch, the seated ones, and no others; each visitor is a client process of its own.

Json Video(Client& client)
{
    return client.Ask("stageVideo");
}

Json SurfaceOf(Client& client, const char* surface)
{
    return Video(client).at(surface);
}

/// Signs in, enters the foyer and walks through its gate into the hall; returns the user id there.
QString ToTheHall(Client& client, const QString& email, const QString& password)
{
    SignIn(client, email, password);
    client.Click("BTN_Start");
    client.WaitForScene("Foyer");
    client.WaitUntil("the own player", [&] { return Me(client) != ""; });
    client.WaitUntil("the own avatar", [&] { return Built(client, Me(client)); });
    const QString me = Me(client);
    const QVector3D arch = client.Position("gate_hall");
    const QVector3D ahead = (client.Position("InstantiatePosition_gate_hall") - arch).normalized();
    const QVector3D start = arch + ahead * 2.5f;
    client.Ask("place", {{"path", me},
                         {"position", {start.x(), start.y(), start.z()}},
                         {"degrees", qRadiansToDegrees(std::atan2(-ahead.x(), -ahead.z()))}});
    client.WaitFrames(80); // the gates arm a moment after the player appears
    client.KeyDown(Qt::Key_W);
    client.WaitForScene("ConferenceHall");
    client.KeyUp(Qt::Key_W);
    client.WaitUntil("the hall's room", [&] { return client.Ask("room").value("inRoom", false) && Me(client) != ""; });
    const QString arrived = Me(client);
    client.WaitUntil("the own avatar", [&] { return Built(client, arrived); });
    return arrived;
}

void Stand(Client& client, QVector3D at, QVector3D towards)
{
    const QVector3D facing = (towards - at).normalized();
    client.Ask("place", {{"path", Me(client)},
                         {"position", {at.x(), at.y(), at.z()}},
                         {"degrees", qRadiansToDegrees(std::atan2(facing.x(), facing.z()))}});
}

void TakeTheStage(Client& client)
{
    const QVector3D spot = client.Position("AnnouncerCanvasTrigger");
    QVector3D away = spot - client.Position("PdfViewerCanvas");
    away.setY(0);
    Stand(client, spot + away.normalized() * 1.8f, spot);
    client.WaitFrames(10);
    client.KeyDown(Qt::Key_W);
    client.WaitFor("AnnouncerQuestionCanvas");
    client.KeyUp(Qt::Key_W);
    client.Click("Button_Question_Yes");
    client.WaitFor("BTN_ShareWebcam");
}

/// Sits the visitor on `seat`, which faces the stage.
void Sit(Client& client, const QString& seat)
{
    Stand(client, client.Position(seat), client.Position("PdfViewerCanvas"));
    client.WaitFor("BTN_Sit");
    client.Click("BTN_Sit");
    client.WaitFor("BTN_Stand");
}

/// Waits until the surface has shown `more` pictures beyond those it had, and returns its signature then.
Json MoreFrames(Client& client, const char* surface, int more)
{
    const int had = SurfaceOf(client, surface).value("frames", 0);
    client.WaitUntil(QString("%1 more pictures on %2").arg(more).arg(surface),
                     [&] { return SurfaceOf(client, surface).value("frames", 0) >= had + more; });
    return SurfaceOf(client, surface).at("signature");
}

/// How far apart two signatures are, as the mean difference of their cells.
double Apart(const Json& a, const Json& b)
{
    if (a.size() != b.size() || a.empty())
        return 0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i].get<int>() - b[i].get<int>());
    return sum / double(a.size());
}

/// The share reaches no screen of `client`.
void Untouched(Client& client, const char* surface)
{
    const Json shown = SurfaceOf(client, surface);
    EXPECT_FALSE(shown.value("shown", true)) << surface;
    EXPECT_EQ(shown.value("frames", -1), 0) << surface;
}

} // namespace

TEST(journey, stagevideo)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client pia("pia", ClientDeployment(services));
    Client sam("sam", ClientDeployment(services));
    Client ted("ted", ClientDeployment(services), Client::Display::None);
    for (Client* client : {&pia, &sam, &ted})
        client->Ask("camera", {{"caption", client == &pia ? "PIA" : "WATCHER"}});
    // Sam moderates, so that he can take the stage from a presenter.
    services.Sql("UPDATE accounts SET privilege = ? WHERE email = ?", {"moderator", visitors[1]});
    const QString piaId = ToTheHall(pia, visitors[0], services.Password());
    ToTheHall(sam, visitors[1], services.Password());
    ToTheHall(ted, visitors[2], services.Password());

    // Sam sits in the rows and listens in the presenter's channel; Ted stands at the back.
    Sit(sam, "Seat_05");
    sam.WaitUntil("Sam in the presenter's channel",
                  [&] { return TextOf(Video(sam), "channel").endsWith("Announcer"); });
    Stand(ted, ted.Position("Seats") + QVector3D(4, 0, 4), ted.Position("PdfViewerCanvas"));

    // Pia takes the stage and opens her webcam: her own stage screen shows her camera at once, and the watchers are
    // told four seconds later.
    TakeTheStage(pia);
    EXPECT_TRUE(pia.Showing("BTN_ShareScreen")) << "the scene offers the screen share beside the webcam";
    QElapsedTimer onAir;
    pia.Click("BTN_ShareWebcam");
    onAir.start();
    pia.WaitFor("BTN_StopWebcam");
    EXPECT_FALSE(pia.Showing("BTN_EndPresentation")) << "hidden while the webcam goes on air";
    pia.WaitUntil("Pia's camera on her stage screen", [&] {
        const Json own = SurfaceOf(pia, "presenterCam");
        return own.value("shown", false) && own.value("frames", 0) > 3;
    });
    EXPECT_FALSE(Video(pia).value("webcamShared", true)) << "not yet on air";
    pia.WaitUntil("Pia's own view of her camera", [&] {
        const Json own = SurfaceOf(pia, "presenterPreview");
        return own.value("shown", false) && own.value("frames", 0) > 3;
    });
    sam.WaitUntil("the webcam on air", [&] { return Video(sam).value("webcamShared", false); });
    EXPECT_GE(onAir.elapsed(), 3500) << "a webcam goes on air four seconds after it is set up";
    pia.WaitFor("BTN_EndPresentation");

    // Sam's screen shows the moving picture; Ted's shows nothing of it.
    sam.WaitUntil("the webcam bound to Sam's screen", [&] { return Video(sam).value("watchingCam", false); });
    const Json first = MoreFrames(sam, "watcherCam", 5);
    EXPECT_TRUE(SurfaceOf(sam, "watcherCam").value("shown", false));
    const Json later = MoreFrames(sam, "watcherCam", 15);
    EXPECT_GT(Apart(first, later), 8) << "the picture on Sam's screen moves";
    const QImage one = sam.Picture("webcam-seated");
    sam.WaitFrames(20);
    const QImage two = sam.Picture("webcam-seated-later");
    EXPECT_NE(one, two) << "the window shows the picture move";
    sam.Resize(844, 390);
    sam.WaitFrames(20);
    sam.Picture("webcam-seated-phone");
    sam.Resize(1280, 720);
    pia.Picture("presenting-with-webcam");
    EXPECT_TRUE(Video(ted).value("webcamShared", false)) << "Ted knows of the webcam";
    EXPECT_FALSE(Video(ted).value("watchingCam", true)) << "but a standing visitor does not watch it";
    Untouched(ted, "watcherCam");

    // Sam stands up: his screen lets the webcam go. He sits again: it comes back.
    sam.Click("BTN_Stand");
    sam.WaitUntil("the webcam released", [&] {
        const Json video = Video(sam);
        return !video.value("watchingCam", true) && !video.at("watcherCam").value("shown", true);
    });
    Sit(sam, "Seat_06");
    sam.WaitUntil("the webcam back", [&] { return Video(sam).value("watchingCam", false); });
    MoreFrames(sam, "watcherCam", 5);

    // Pia stops the webcam: her camera goes off and Sam's screen lets it go.
    pia.Click("BTN_StopWebcam");
    pia.WaitFor("BTN_ShareWebcam");
    pia.WaitUntil("Pia's camera off", [&] { return !Video(pia).value("camera", true); });
    EXPECT_FALSE(SurfaceOf(pia, "presenterPreview").value("shown", true));
    EXPECT_FALSE(SurfaceOf(pia, "presenterCam").value("shown", true));
    sam.WaitUntil("the webcam gone from Sam's screen", [&] {
        const Json video = Video(sam);
        return !video.value("webcamShared", true) && !video.value("watchingCam", true);
    });

    // Pia shares her screen: Sam sees it move on his screen, Ted does not.
    pia.Click("BTN_ShareScreen");
    pia.WaitFor("BTN_StopScreenShare");
    pia.WaitFor("BTN_EnableScreenShare");
    pia.Picture("share-screen-question");
    EXPECT_FALSE(Video(pia).value("screenShared", true)) << "not on air before Pia says so";
    pia.Click("BTN_EnableScreenShare");
    pia.WaitUntil("Pia's screen on air", [&] { return Video(pia).value("screenShared", false); });
    sam.WaitUntil("the screen bound to Sam's screen", [&] { return Video(sam).value("watchingScreen", false); });
    const Json screenFirst = MoreFrames(sam, "watcherScreen", 3);
    EXPECT_EQ(SurfaceOf(sam, "watcherScreen").value("source", -1), 1);
    // Pia walks about, so that the screen she shares changes.
    pia.KeyDown(Qt::Key_A);
    pia.WaitFrames(30);
    pia.KeyUp(Qt::Key_A);
    const Json screenLater = MoreFrames(sam, "watcherScreen", 8);
    EXPECT_GT(Apart(screenFirst, screenLater), 1) << "the shared screen on Sam's screen follows Pia's";
    sam.Picture("screen-seated");
    sam.Resize(844, 390);
    sam.WaitFrames(20);
    sam.Picture("screen-seated-phone");
    sam.Resize(1280, 720);
    Untouched(ted, "watcherScreen");
    pia.Click("BTN_StopScreenShare");
    pia.WaitUntil("the screen no longer grabbed", [&] { return !Video(pia).value("screenCapture", true); });
    sam.WaitUntil("the screen gone from Sam's screen", [&] { return !Video(sam).value("watchingScreen", true); });

    // A webcam stopped before it went on air is never announced, and its camera is off.
    pia.Click("BTN_ShareWebcam");
    pia.WaitUntil("Pia's camera on", [&] { return Video(pia).value("camera", false); });
    pia.Click("BTN_StopWebcam");
    pia.WaitUntil("Pia's camera off again", [&] { return !Video(pia).value("camera", true); });
    QElapsedTimer quiet;
    quiet.start();
    sam.WaitUntil("five quiet seconds", [&] {
        EXPECT_FALSE(Video(sam).value("webcamShared", false)) << "a stopped webcam went on air";
        return quiet.elapsed() > 5000;
    });

    // Without a camera Pia is told so, and presents on: her buttons offer the webcam again.
    pia.Ask("camera", {{"none", true}});
    pia.Click("BTN_ShareWebcam");
    pia.WaitForText("ToastText", "No camera was found");
    pia.WaitFor("BTN_ShareWebcam");
    pia.Picture("no-camera");
    EXPECT_TRUE(pia.Showing("BTN_EndPresentation"));
    EXPECT_FALSE(Video(sam).value("webcamShared", true));

    // Leaving the stage right after opening the webcam, here because the moderator ends the presentation, switches
    // the camera off, and nothing goes on air.
    pia.Ask("camera", {{"caption", "PIA"}});
    pia.Click("BTN_ShareWebcam");
    pia.WaitUntil("Pia's camera on once more", [&] { return Video(pia).value("camera", false); });
    sam.Ask("call", {{"target", piaId}, {"call", "LeftPresenter"}});
    pia.WaitUntilGone("BTN_StopWebcam");
    pia.WaitUntil("Pia's camera off after leaving", [&] { return !Video(pia).value("camera", true); });
    quiet.restart();
    sam.WaitUntil("the stage free, and no webcam", [&] {
        EXPECT_FALSE(Video(sam).value("webcamShared", false)) << "the webcam of a presenter who left went on air";
        return quiet.elapsed() > 5000;
    });
}
