#include "support/Visits.h"

#include <QImage>
#include <QtMath>

namespace {

/// The texts of the chat entries that `client` shows, as "sender: message (note)".
QStringList Entries(Client& client)
{
    QStringList entries;
    for (int i = 0; client.Showing(QString("ChatEntries/Element %1").arg(i)); ++i) {
        const QString entry = QString("ChatEntries/Element %1/").arg(i);
        QString line = client.Text(entry + "Sender") + ": " + client.Text(entry + "Message");
        if (const QString note = client.Text(entry + "Note"); !note.isEmpty())
            line += " (" + note + ")";
        entries << line;
    }
    return entries;
}

void Say(Client& client, const QString& text)
{
    client.Type("ChatField", text);
    client.Click("BTN_SendChat");
}

QString Row(const QString& id)
{
    return "UserList/" + id + "(UserList)";
}
/// How `client` sees the player `id`: seated or not, and the state of its avatar's whole body.
Json Seen(Client& client, const QString& id)
{
    return client.Ask("seating").at("players").value(id.toStdString(), Json::object());
}

Json SeatState(Client& client, const QString& seat)
{
    return client.Ask("seating").at("seats").value(seat.toStdString(), Json::object());
}

/// Stands the player `id` at `at`, facing `degrees`.
void Place(Client& client, const QString& id, QVector3D at, float degrees)
{
    client.Ask("place", {{"path", id}, {"position", {at.x(), at.y(), at.z()}}, {"degrees", degrees}});
}

/// Stands the player `id` at `at`, facing `target`, or `aside` degrees to its left, so that the camera behind the
/// player sees the target beside the player.
void PlaceFacing(Client& client, const QString& id, QVector3D at, QVector3D target, float aside = 0)
{
    const QVector3D way = target - at;
    Place(client, id, at, qRadiansToDegrees(std::atan2(way.x(), way.z())) + aside);
}

/// Walks through a gate into the next venue and returns the new user id.
QString WalkThrough(Client& client, const QString& gate)
{
    const QString me = Me(client);
    const QVector3D arch = client.Position(gate);
    const QVector3D ahead = (client.Position("InstantiatePosition_" + gate) - arch).normalized();
    Place(client, me, arch + ahead * 2.5f, qRadiansToDegrees(std::atan2(-ahead.x(), -ahead.z())));
    const QString scene = client.Scene();
    const auto entries = [&] { return client.Log().count("Target gate point : "); };
    const qsizetype before = entries();
    client.WaitFrames(80); // the gates arm a moment after the player appears
    client.KeyDown(Qt::Key_W);
    client.WaitUntil("the next venue", [&] { return client.Scene() != scene; });
    client.KeyUp(Qt::Key_W);
    client.WaitUntil("the next entry", [&] { return entries() > before; });
    client.WaitUntil("the next room", [&] { return client.Ask("room").value("inRoom", false); });
    const QString arrived = Me(client);
    client.WaitUntil("the own avatar", [&] { return Built(client, arrived); });
    return arrived;
}
/// Enters the foyer and waits for the quick-action bar too.
QString EnterWithBar(Client& client)
{
    const QString me = Enter(client);
    client.WaitFor("BTN_Wave");
    return me;
}

QString View(Client& client)
{
    return TextOf(client.Ask("bar"), "view");
}

/// The bar's buttons that show, by name, with their boxes on the screen.
std::map<QString, QRectF> ShownButtons(Client& client)
{
    std::map<QString, QRectF> shown;
    const Json bar = client.Ask("bar");
    for (const Json& button : bar.at("buttons"))
        if (button.at("shown").get<bool>()) {
            const Json& box = button.at("box");
            shown[TextOf(button, "name")] = {box[0].get<double>(), box[1].get<double>(), box[2].get<double>(),
                                             box[3].get<double>()};
        }
    return shown;
}

bool HasButton(Client& client, const QString& name)
{
    const Json bar = client.Ask("bar");
    for (const Json& button : bar.at("buttons"))
        if (TextOf(button, "name") == name)
            return true;
    return false;
}

/// Every shown button lies inside the window, clear of the others and large enough to touch.
void ExpectReadable(Client& client, int width, int height)
{
    SCOPED_TRACE(QString("at %1x%2").arg(width).arg(height).toStdString());
    const auto shown = ShownButtons(client);
    ASSERT_GE(shown.size(), 10u);
    const QRectF window(0, 0, width, height);
    for (const auto& [name, box] : shown) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(window.contains(box));
        EXPECT_GE(box.height(), 32);
        for (const auto& [other, otherBox] : shown)
            if (other != name)
                EXPECT_FALSE(box.intersects(otherBox)) << "overlaps " << other.toStdString();
    }
}

Json Music(Client& client)
{
    return client.Ask("bar").at("music");
}

bool SeesGesture(Client& watcher, const QString& id, const QString& state)
{
    const Json seen = watcher.Ask("seen", {{"id", id}});
    for (const Json& layer : seen.at("states"))
        if (TextOf(layer).contains(state))
            return true;
    return false;
}

/// Whether the watcher sees an emoticon over the player's head.
bool SeesEmoticon(Client& watcher, const QString& id)
{
    return !watcher.Ask("seen", {{"id", id}}).at("emoticons").empty();
}

} // namespace

// Three visitors in separate clients spend the time between talks together. They chat, whisper and swap cards; wave,
// clap and send a heart; switch the camera, take a selfie and set the music; dance, follow the guide round a bench,
// cross to the hall by a gate and by the location list, and sit in its rows, where a taken seat is refused. Signing
// in again brings back the achievement and the music settings, and the bar stays readable on a desktop window and on
// a phone held sideways.
TEST(journey, mingle)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    Client cem("cem", ClientDeployment(services));
    SignIn(ada, "admin@quorlin.test", services.Password());
    SignIn(bora, visitors[0], services.Password());
    SignIn(cem, visitors[1], services.Password());
    QString adaId = EnterWithBar(ada);
    QString boraId = EnterWithBar(bora);
    const QString cemId = EnterWithBar(cem);
    for (Client* client : {&ada, &bora, &cem})
        client->WaitUntil("everyone in the list", [&] {
            int rows = 0;
            for (const QString& id : {adaId, boraId, cemId})
                rows += client->Showing(Row(id)) ? 1 : 0;
            return rows == 2;
        });
    ada.WaitUntil("the others built", [&] { return Built(ada, boraId) && Built(ada, cemId); });
    bora.WaitUntil("Ada built", [&] { return Built(bora, adaId); });
    cem.WaitUntil("Ada built", [&] { return Built(cem, adaId); });
    const QString boraName = ada.Text(Row(boraId) + "/PlayerName");
    const QString adaSeen = bora.Text(Row(adaId) + "/PlayerName");
    const QString cemSeen = ada.Text(Row(cemId) + "/PlayerName");
    ASSERT_FALSE(boraName.isEmpty());
    ASSERT_FALSE(adaSeen.isEmpty());

    // --- Chat ---
    // A line to everyone.
    for (Client* client : {&ada, &bora, &cem})
        client->Click("BTN_Chat");
    Say(ada, "Hello, everyone");
    for (Client* client : {&ada, &bora, &cem})
        client->WaitUntil("Ada's line", [&] { return Entries(*client).contains(adaSeen + ": Hello, everyone"); });

    // A whisper from the row's button reaches Bora and nobody else.
    ada.Click(Row(boraId) + "/BTN_Whisper");
    const QString prefill = ada.Text("ChatField");
    EXPECT_EQ(prefill, "@" + QString(boraName).remove(' ') + " ");
    Say(ada, prefill.toUpper() + "just for you");
    bora.WaitUntil("the whisper",
                   [&] { return Entries(bora).contains(adaSeen + ": just for you (to me (Private Message))"); });
    ada.WaitUntil("the own whisper", [&] {
        return Entries(ada).contains(adaSeen + ": just for you (@" + QString(boraName).remove(' ').toUpper() + ")");
    });

    // Markup is shown as typed, and separators stay in the message.
    const QString markup = "<b>bold</b> <img src=\"http://127.0.0.1:9/x.png\"> a ][ b | c";
    Say(bora, markup);
    cem.WaitUntil("Bora's markup", [&] { return Entries(cem).join('\n').contains(markup); });
    EXPECT_EQ(cem.Property("ChatEntries/Element 1/Message", "textFormat"), "PlainText");
    EXPECT_FALSE(Entries(cem).join('\n').contains("just for you")) << "the third never receives the whisper";
    cem.Click("ChatEntries/Element 1/Message");
    EXPECT_EQ(TextOf(cem.Ask("clipboard")), markup + "\n");
    cem.WaitFor("ChatEntries/Element 1/Message/CopiedNotice");
    cem.Picture("chat");

    // Shift+Return starts a new line and keeps what was typed; Return then sends it.
    cem.Type("ChatField", "first");
    cem.KeyDown(Qt::Key_Shift);
    cem.Tap(Qt::Key_Return);
    cem.KeyUp(Qt::Key_Shift);
    cem.WaitUntil("the new line", [&] { return cem.Text("ChatField") == "first\n"; });
    cem.Tap(Qt::Key_Return);
    ada.WaitUntil("the two-line message", [&] { return Entries(ada).contains(cemSeen + ": first\n"); });

    // Calls that claim another sender are dropped: a line in Ada's name, and a card question in Ada's name.
    const qsizetype adaLines = Entries(bora).size();
    cem.Ask("call", {{"target", boraId.toStdString()},
                     {"call", "SendChatMessage"},
                     {"arguments", {adaSeen.toStdString(), "forged"}}});
    cem.Ask("call",
            {{"target", boraId.toStdString()}, {"call", "ProfileRequestEvent"}, {"arguments", {adaId.toStdString()}}});
    bora.WaitUntil("the dropped calls", [&] { return bora.Log().count("Dropped a") >= 2; });
    EXPECT_EQ(Entries(bora).size(), adaLines);
    EXPECT_FALSE(bora.Showing("notification(" + adaId + ")"));

    // --- Cards ---
    // Ada asks for Bora's card; Bora accepts and Ada sees it.
    ada.Click(Row(boraId) + "/BTN_RequestCard");
    ada.WaitFor(Row(boraId) + "/Pending");
    bora.WaitFor("notification(" + adaId + ")/BTN_Accept");
    bora.Picture("card-request");
    bora.Click("notification(" + adaId + ")/BTN_Accept");
    ada.WaitFor(boraId + "(User_IDCard)");
    EXPECT_EQ(ada.Text(boraId + "(User_IDCard)/CardEmail"), visitors[0]);
    EXPECT_EQ(ada.Text(boraId + "(User_IDCard)/CardName"), boraName);
    ada.WaitFor(Row(boraId) + "/BTN_RequestCard");
    ada.Picture("card-open");
    ada.Click(boraId + "(User_IDCard)/BTN_CloseCard");
    ada.WaitUntilGone(boraId + "(User_IDCard)");

    // Cem asks for Ada's card; Ada declines, and Cem's row is idle again with no card.
    cem.Click(Row(adaId) + "/BTN_RequestCard");
    ada.WaitFor("notification(" + cemId + ")/BTN_Decline");
    ada.Click("notification(" + cemId + ")/BTN_Decline");
    cem.WaitForText("notificationInfo(" + cemId + ")/NoticeText", "has declined the business card query.");
    cem.WaitFor(Row(adaId) + "/BTN_RequestCard");
    EXPECT_FALSE(cem.Showing(adaId + "(User_IDCard)"));

    // Cem offers his card to Bora, who accepts and sees it; offered again, it is one Bora has already.
    cem.Click(Row(boraId) + "/BTN_OfferCard");
    bora.WaitFor("notification(" + cemId + ")/BTN_Accept");
    EXPECT_TRUE(
        bora.Text("notification(" + cemId + ")/NoticeText").endsWith(" would like to send you their business card."));
    bora.Click("notification(" + cemId + ")/BTN_Accept");
    bora.WaitFor(cemId + "(User_IDCard)");
    EXPECT_EQ(bora.Text(cemId + "(User_IDCard)/CardEmail"), visitors[1]);
    cem.WaitFor(Row(boraId) + "/BTN_OfferCard");
    cem.Click(Row(boraId) + "/BTN_OfferCard");
    cem.WaitForText("notificationInfo(" + cemId + ")/NoticeText", "already has your business card.");
    cem.WaitFor(Row(boraId) + "/BTN_OfferCard");
    for (Client* client : {&ada, &bora, &cem})
        client->Click("BTN_CloseChat");

    // --- The quick-action bar ---
    // The foyer has dances, the gym and a showcase but no stage.
    for (const char* name :
         {"BTN_Wave", "BTN_Clap", "BTN_PointOut", "BTN_DANCE1", "BTN_DANCE5", "BTN_SQUAT", "BTN_PUSHUP"})
        EXPECT_TRUE(ShownButtons(ada).contains(name)) << name;
    for (const char* name : {"BTN_Sit", "BTN_Stand", "BTN_TakeSelfie", "BTN_BUYNFT", "BTN_ThirdPersonCam"})
        EXPECT_TRUE(HasButton(ada, name) && !ShownButtons(ada).contains(name)) << name;
    EXPECT_FALSE(HasButton(ada, "BTN_RaiseHand"));
    EXPECT_FALSE(HasButton(ada, "BTN_PresentationCam"));

    // Gestures and emoticons are seen in the other clients.
    ada.Click("BTN_Wave");
    ada.WaitUntil("her own wave", [&] { return SeesGesture(ada, adaId, "Wave"); });
    bora.WaitUntil("Ada's wave", [&] { return SeesGesture(bora, adaId, "Wave"); });
    cem.WaitUntil("Ada's wave", [&] { return SeesGesture(cem, adaId, "Wave"); });
    bora.Click("BTN_Clap");
    ada.WaitUntil("Bora's clap", [&] { return SeesGesture(ada, boraId, "Clap"); });
    bora.Click("PFB_UI_Button_Heart");
    ada.WaitUntil("Bora's heart", [&] { return SeesEmoticon(ada, boraId); });
    cem.WaitUntil("Bora's heart", [&] { return SeesEmoticon(cem, boraId); });
    ada.WaitUntil("Bora's delight", [&] { return SeesGesture(ada, boraId, "Love"); });
    ada.Picture("bora-sends-a-heart");

    // Camera views: the gym's, the free camera of staff, and back behind the avatar.
    EXPECT_EQ(View(ada), "third");
    ada.Click("BTN_SQUAT");
    ada.WaitUntil("the gym view", [&] { return View(ada) == "gym"; });
    ada.Picture("gym-view");
    ada.KeyDown(Qt::Key_W); // walking ends the exercise and its camera
    ada.WaitUntil("the view behind", [&] { return View(ada) == "third"; });
    ada.KeyUp(Qt::Key_W);
    ada.KeyDown(Qt::Key_C);
    ada.Tap(Qt::Key_O);
    ada.KeyUp(Qt::Key_C);
    ada.WaitUntil("the free camera", [&] { return View(ada) == "free"; });
    const QVector3D before = ada.Position(adaId);
    ada.KeyDown(Qt::Key_W);
    ada.WaitFrames(30);
    ada.KeyUp(Qt::Key_W);
    EXPECT_LT(ada.Position(adaId).distanceToPoint(before), 0.01f) << "the avatar stays while the camera flies";
    ada.Picture("free-camera");
    ada.KeyDown(Qt::Key_C);
    ada.Tap(Qt::Key_O);
    ada.KeyUp(Qt::Key_C);
    ada.WaitUntil("the view behind", [&] { return View(ada) == "third"; });
    // A visitor without the staff role cannot fly.
    bora.KeyDown(Qt::Key_C);
    bora.Tap(Qt::Key_O);
    bora.KeyUp(Qt::Key_C);
    bora.WaitFrames(10);
    EXPECT_EQ(View(bora), "third");

    // A selfie is a real picture in the gallery, and the notice says so.
    bora.Click("BTN_SelfieMode");
    bora.WaitUntil("the selfie view", [&] { return View(bora) == "selfie"; });
    bora.WaitFor("BTN_TakeSelfie");
    bora.Picture("selfie-mode");
    bora.Click("BTN_TakeSelfie");
    bora.WaitForText("ToastText", "Your picture has been saved in your phone gallery.");
    const QString path = TextOf(bora.Ask("bar"), "selfie");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith(bora.Home()));
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("QuorlinSeflie"));
    const QImage selfie(path);
    ASSERT_FALSE(selfie.isNull());
    EXPECT_EQ(selfie.size(), QSize(1280, 720));
    QFile::copy(path, QDir::cleanPath(BuiltProgram("../pictures")) + "/mingle-bora-selfie-file.png");
    bora.WaitUntil("the view behind", [&] { return View(bora) == "third"; });
    EXPECT_FALSE(bora.Showing("BTN_TakeSelfie"));

    // Music: a first visit plays a song at half volume; Ada turns it off and turns the volume up.
    ada.WaitUntil("a song", [&] { return Music(ada).at("playing").get<bool>(); });
    EXPECT_TRUE(TextOf(Music(ada), "clip").startsWith("Song"));
    EXPECT_FLOAT_EQ(Music(ada).at("volume").get<float>(), 0.5f);
    ada.Click("BTN_Settings");
    ada.WaitFor("PanelSettings");
    // A song that ends on its own is followed by a random one, so a step that meets such an end is tried again.
    const auto songChanges = [&] { return ada.Log().count("Music Changed"); };
    const auto expectStep = [&](const char* button, int step) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const qsizetype changes = songChanges();
            const int before = Music(ada).at("index");
            ada.Click(button);
            ada.WaitUntil(button, [&] { return Music(ada).at("index").get<int>() != before; });
            if (songChanges() != changes)
                continue;
            const Json music = Music(ada);
            const int count = int(music.at("songs").size());
            const int expected = (before + step + count) % count;
            EXPECT_EQ(music.at("index").get<int>(), expected) << button;
            EXPECT_EQ(TextOf(music, "clip"), TextOf(music.at("songs")[expected]));
            return;
        }
        ADD_FAILURE() << "every song ended during " << button;
    };
    expectStep("BTN_NextSong", 1);
    expectStep("BTN_PreviousSong", -1);
    const Json slider = ada.Ask("box", {{"path", "SliderAmbientMusic"}});
    const int x = slider[0].get<int>() + int(slider[2].get<double>() * 0.9);
    const int y = slider[1].get<int>() + int(slider[3].get<double>() / 2);
    ada.Ask("press", {{"x", x}, {"y", y}});
    ada.Ask("release", {{"x", x}, {"y", y}});
    ada.WaitUntil("a louder song", [&] { return Music(ada).at("volume").get<float>() > 0.7f; });
    const float volume = Music(ada).at("volume");
    ada.Click("ToggleAmbientMusic");
    ada.WaitUntil("silence", [&] { return !Music(ada).at("playing").get<bool>(); });
    ada.Picture("settings");
    ada.Click("BTN_CloseSettings");
    ada.WaitUntilGone("PanelSettings");

    // --- The map, the dance floor and the guide ---
    // The foyer's map: the view from above with a pin on each place, and back again.
    ada.Click("BTN_Map");
    ada.WaitFor("Pin_Location_DanceFloor");
    ada.WaitFrames(10);
    EXPECT_EQ(ada.Text("Pin_Location_DanceFloor/PinName"), "Dance floor");
    ada.Picture("foyer-map");
    ada.Click("BTN_Map");
    ada.WaitUntilGone("Pin_Location_DanceFloor");

    // Ada steps onto the dance floor, where the dance buttons show (the bar shows them from the start in a dancing
    // scene, until she first leaves a dance area), and the others see her dance.
    const QVector3D floor = ada.Position("DanceAreaTrigger");
    Place(ada, adaId, floor, 0);
    PlaceFacing(bora, boraId, floor + QVector3D(1.5f, 0, 2.5f), floor, 18);
    ada.WaitFor("BTN_DANCE1");
    // Stepping onto the floor unlocks its achievement.
    ada.WaitFor("AchievementPopup");
    ada.WaitForText("AchievementName", "On the dance floor");
    ada.Picture("dance-floor-achievement");
    ada.Click("BTN_DANCE1");
    bora.WaitUntil("Ada dancing", [&] { return TextOf(Seen(bora, adaId), "body") == "Dance_Twist"; });
    cem.WaitUntil("Ada dancing", [&] { return TextOf(Seen(cem, adaId), "body") == "Dance_Twist"; });
    bora.WaitFrames(30);
    bora.Picture("sees-ada-dance");
    Place(ada, adaId, floor + QVector3D(0, 0, 6), 0);
    ada.WaitUntilGone("BTN_DANCE1");

    // Bora asks the way to Ada, who stands behind a bench: the guide leads round it.
    const QVector3D bench(4.5f, 0, -3.5f);
    PlaceFacing(ada, adaId, bench + QVector3D(0, 0, -1.6f), bench);
    PlaceFacing(bora, boraId, bench + QVector3D(-0.4f, 0, 1.8f), bench, 12);
    bora.WaitUntil("Ada behind the bench", [&] {
        return Vector(bora.Ask("players").at(adaId.toStdString()).at("position"))
                   .distanceToPoint(bench + QVector3D(0, 0, -1.6f))
               < 0.2f;
    });
    Json guide = bora.Ask("guide", {{"target", adaId}});
    ASSERT_TRUE(guide.value("guiding", false));
    bora.WaitFrames(10);
    guide = bora.Ask("guide");
    const Json& corners = guide.at("path");
    ASSERT_GE(corners.size(), 3u) << "a corner, to get round the bench";
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        length += Vector(corners[i]).distanceToPoint(Vector(corners[i - 1]));
    EXPECT_GT(length, 3.6f) << "longer than the straight way through the bench";
    bora.Picture("guide-round-the-bench");

    // --- Seats in the hall ---
    // Ada walks through the gate to the hall.
    adaId = WalkThrough(ada, "gate_hall");
    // Bora takes the location list instead: the hall is one of its areas.
    bora.Click("BTN_Locations");
    bora.WaitFor("Location_0eoj0u2k");
    bora.Hover("Location_0eoj0u2k");
    bora.WaitFor("AreaDescription");
    bora.Picture("location-list");
    const auto entries = [&] { return bora.Log().count("Target gate point : "); };
    const qsizetype entered = entries();
    bora.Click("Location_0eoj0u2k");
    bora.WaitUntil("the hall", [&] { return bora.Scene() == "ConferenceHall"; });
    bora.WaitUntil("the next entry", [&] { return entries() > entered; });
    bora.WaitUntil("the hall's room", [&] { return bora.Ask("room").value("inRoom", false); });
    boraId = Me(bora);
    bora.WaitUntil("the own avatar", [&] { return Built(bora, boraId); });
    const QString seat = "Seat_05";
    const QVector3D place = ada.Position(seat);
    EXPECT_FALSE(ada.Showing("BTN_Sit"));
    Place(ada, adaId, place + QVector3D(0.05f, 0, 0.05f), 0);
    ada.WaitFor("BTN_Sit");
    ada.Click("BTN_Sit");
    ada.WaitUntil("Ada seated", [&] { return Seen(ada, adaId).value("sitting", false); });
    const QVector3D seated = Vector(ada.Ask("players").at(adaId.toStdString()).at("position"));
    EXPECT_LT(QVector2D(seated.x() - place.x(), seated.z() - place.z()).length(), 0.01f) << "on the seat's place";
    ada.WaitFor("BTN_Stand");
    EXPECT_FALSE(ada.Showing("BTN_Sit"));

    // Bora sees her seated, and the seat taken.
    bora.WaitUntil("Ada seated, seen", [&] {
        const Json seen = Seen(bora, adaId);
        return seen.value("sitting", false) && TextOf(seen, "body") == "Sitting";
    });
    bora.WaitUntil("the seat taken", [&] { return SeatState(bora, seat).value("full", false); });
    PlaceFacing(bora, boraId, place + QVector3D(-1.6f, 0, 1.2f), place, 18);
    bora.WaitFrames(30);
    bora.Picture("sees-ada-seated");

    // Bora is refused Ada's seat, and sits on the next one.
    Place(bora, boraId, place + QVector3D(0, 0, 0.05f), 0);
    bora.WaitFrames(40);
    EXPECT_FALSE(bora.Showing("BTN_Sit")) << "a taken seat offers no sit button";
    EXPECT_FALSE(Seen(bora, boraId).value("sitting", true));
    const QString next = "Seat_06";
    Place(bora, boraId, bora.Position(next), 0);
    bora.WaitFor("BTN_Sit");
    bora.Click("BTN_Sit");
    ada.WaitUntil("Bora seated beside her", [&] {
        return Seen(ada, boraId).value("sitting", false) && SeatState(ada, next).value("full", false);
    });
    EXPECT_EQ(TextOf(SeatState(bora, seat), "by"), adaId);
    bora.WaitFrames(30);
    ada.Picture("seated-beside-bora");

    // Ada stands up: Bora sees her stand and the seat free.
    ada.Click("BTN_Stand");
    bora.WaitUntil("Ada standing", [&] { return !Seen(bora, adaId).value("sitting", true); });
    bora.WaitUntil("Ada's seat free", [&] { return !SeatState(bora, seat).value("full", true); });
    ada.WaitFor("BTN_Sit");

    // --- Signing in again ---
    // Ada signs in again in a new process: her achievement comes back from the backend, and her music settings stay.
    ada.Restart();
    SignIn(ada, "admin@quorlin.test", services.Password());
    adaId = EnterWithBar(ada);
    ada.WaitUntil("the achievements loaded", [&] { return ada.Ask("achievements").value("loaded", false); });
    EXPECT_EQ(ada.Ask("achievements").at("unlocked"), Json::array({3}));
    ada.WaitFrames(30);
    EXPECT_FALSE(Music(ada).at("playing").get<bool>());
    EXPECT_NEAR(Music(ada).at("volume").get<float>(), volume, 0.01f);
    EXPECT_EQ(ada.Property("ToggleAmbientMusic", "checked"), false);

    // With her back to the foyer's back wall, her camera stays inside the room instead of showing the wall's outside.
    Place(ada, adaId, QVector3D(0, 0, -12.2f), 0);
    ada.WaitUntil("the camera inside", [&] {
        const Json camera = ada.Ask("bar").at("camera");
        return TextOf(camera, "name") == "ThirdPersonCamera" && Vector(camera.at("position")).z() > -12.9f;
    });
    ada.Picture("back-to-the-wall");

    // The bar is readable on a desktop window and on a phone in landscape.
    ExpectReadable(ada, 1280, 720);
    ada.Picture("bar-desktop");
    ada.Resize(844, 390);
    ada.WaitUntil("the phone size", [&] { return ada.Ask("bar").at("window")[0].get<float>() == 844; });
    ada.WaitFrames(5);
    ExpectReadable(ada, 844, 390);
    ada.Picture("bar-phone");
    ada.Resize(1280, 720);
    ada.WaitUntil("the desktop size", [&] { return ada.Ask("bar").at("window")[0].get<float>() == 1280; });

    // Back in the foyer she sits at a cafe table.
    const QString chair = SitAtTheCafe(ada, adaId);
    ada.WaitUntil("seated at the cafe", [&] { return TextOf(Seen(ada, adaId), "body") == "Sitting"; });
    Place(ada, adaId, ada.Position(chair), ada.Ask("players").at(adaId.toStdString()).at("heading").get<float>() + 35);
    ada.WaitFrames(20);
    ada.Picture("seated-at-the-cafe");
}

// In a crowd the plates and the participant list stay legible, on a desktop window and on a phone held sideways.
TEST(journey, mingle_crowd)
{
    constexpr int kVisitors = 8;
    LocalServices services;
    const auto crowd = AutomatedVisitors(services, kVisitors);
    Client ada("ada", ClientDeployment(services));
    SignIn(ada, "user@quorlin.test", services.Password());
    const QString adaId = Enter(ada);
    ada.WaitUntil("the crowd in the list", [&] {
        return ada.Ask("players").size() == kVisitors + 1 && !ada.Showing("NoOneUserList")
               && ada.Property("UserList", "contentHeight").get<double>() > 50.0 * kVisitors;
    });
    const Json me = ada.Ask("players").at(adaId.toStdString());
    const QVector3D here = Vector(me.at("position"));
    const float heading = qDegreesToRadians(me.at("heading").get<float>());
    const QVector3D ahead(std::sin(heading), 0, std::cos(heading));
    const QVector3D right(ahead.z(), 0, -ahead.x());
    // Two loose rows, half a metre apart, a few steps ahead and facing the visitor. Automated visitors wander, so
    // they are put back a few times while the plates settle, before each picture.
    const auto gather = [&] {
        for (int round = 0; round < 4; ++round) {
            for (int i = 0; i < kVisitors; ++i) {
                Client& visitor = *crowd[size_t(i)];
                const QVector3D at =
                    here + ahead * (3.2f + 0.8f * float(i / 4)) + right * (-1.1f + 0.7f * float(i % 4));
                if (const QString id = Me(visitor); id != "")
                    Place(visitor, id, at, me.at("heading").get<float>() + 180);
            }
            ada.WaitFrames(15);
        }
    };
    gather();
    ada.Picture("crowd-desktop");
    ada.Click("BTN_Chat");
    gather();
    ada.Picture("crowd-desktop-chat");
    ada.Resize(844, 390);
    gather();
    ada.Picture("crowd-phone");
    // The list scrolls inside the phone's screen instead of running off it.
    EXPECT_GT(ada.Property("UserList", "contentHeight").get<double>(),
              ada.Property("UserList", "height").get<double>());
}
