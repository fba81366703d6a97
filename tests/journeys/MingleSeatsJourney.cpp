#include "support/Visits.h"

#include <QtMath>

namespace {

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

} // namespace

// Visitors in separate clients sit down and dance where the others see it: a dance on the foyer's dance floor, seats
// in the hall's rows that one takes and the other is refused; and an achievement that stays earned.
TEST(journey, mingle_seats)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    SignIn(ada, visitors[0], services.Password());
    SignIn(bora, visitors[1], services.Password());
    QString adaId = Enter(ada);
    QString boraId = Enter(bora);

    // The foyer's map: the view from above with a pin on each place, and back again.
    ada.Click("BTN_Map");
    ada.WaitFor("Pin_Location_DanceFloor");
    ada.WaitFrames(10);
    EXPECT_EQ(ada.Text("Pin_Location_DanceFloor/PinName"), "Dance floor");
    ada.Picture("foyer-map");
    ada.Click("BTN_Map");
    ada.WaitUntilGone("Pin_Location_DanceFloor");

    // Ada steps onto the dance floor, where the dance buttons show (the bar shows them from the start in a dancing
    // scene, until she first leaves a dance area), and Bora sees her dance.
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

    // In the hall, Ada takes a seat in the rows.
    adaId = WalkThrough(ada, "gate_hall");
    // Bora takes the location list instead: the hall is one of its areas.
    bora.Click("BTN_Locations");
    bora.WaitFor("Location_0eoj0u2k");
    bora.Hover("Location_0eoj0u2k");
    bora.WaitFor("AreaDescription");
    bora.Picture("location-list");
    const auto entries = [&] { return bora.Log().count("Target gate point : "); };
    const qsizetype before = entries();
    bora.Click("Location_0eoj0u2k");
    bora.WaitUntil("the hall", [&] { return bora.Scene() == "ConferenceHall"; });
    bora.WaitUntil("the next entry", [&] { return entries() > before; });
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

    // Ada signs in again in a new process: her achievement comes back from the backend.
    ada.Restart();
    SignIn(ada, visitors[0], services.Password());
    adaId = Enter(ada);
    ada.WaitUntil("the achievements loaded", [&] { return ada.Ask("achievements").value("loaded", false); });
    EXPECT_EQ(ada.Ask("achievements").at("unlocked"), Json::array({3}));

    // Back in the foyer she sits at a cafe table.
    const QVector3D chair = ada.Position("CafeChair_1");
    PlaceFacing(ada, adaId, chair, chair + QVector3D(0, 0, 1));
    ada.WaitFor("BTN_Sit");
    ada.Click("BTN_Sit");
    ada.WaitUntil("seated at the cafe", [&] { return TextOf(Seen(ada, adaId), "body") == "Sitting"; });
    Place(ada, adaId, ada.Position("CafeChair_1"),
          ada.Ask("players").at(adaId.toStdString()).at("heading").get<float>() + 35);
    ada.WaitFrames(20);
    ada.Picture("seated-at-the-cafe");
}
