#include "support/Visits.h"

#include <QtMath>

#include <algorithm>

namespace {

/// A step longer than this, between two of the watcher's frames, is looked at as a possible jump.
constexpr float kLongestStep = 0.5f;

/// Whether `client` sees the player of `other`, built from the description `other` signed in with.
bool Sees(Client& client, Client& other, const QString& id)
{
    const Json player = client.Ask("players").value(id.toStdString(), Json::object());
    return player.value("built", false) && player.value("avatar", Json()) == other.Ask("room").at("avatar");
}

/// One place where a watcher saw a player, at the watcher's game time.
struct Sighting {
    QVector3D at;
    double time;
};

/// Where `watcher` sees the player `id`, sampled on each of its frames from `start` for `frames` frames or until the
/// player is `reach` metres away, then after `stop` until it stands still. The reach keeps a walk inside the room on a
/// busy machine, whose slow frames would otherwise walk the player into a wall.
std::vector<Sighting> Track(Client& watcher, const QString& id, const std::function<void()>& start, int frames,
                            const std::function<void()>& stop, float reach = 7)
{
    std::vector<Sighting> path;
    bool moved = false;
    std::int64_t frame = -1;
    const auto sample = [&] {
        const Json seen = watcher.Ask("sighting", {{"id", id.toStdString()}});
        frame = seen.at("frame");
        const QVector3D at = Vector(seen.at("position"));
        moved = path.empty() || path.back().at != at;
        if (moved)
            path.push_back({at, seen.at("time")});
    };
    const auto next = [&] {
        watcher.WaitUntil("a frame", [&] { return watcher.Ask("frame").get<std::int64_t>() > frame; });
        sample();
    };
    sample();
    start();
    for (int i = 0; i < frames && path.back().at.distanceToPoint(path.front().at) < reach; ++i)
        next();
    stop();
    for (int still = 0; still < 20; still = moved ? 0 : still + 1)
        next();
    return path;
}

/// A walk seen from elsewhere: far enough, in many steps, none of them a jump. On a busy machine the watcher's
/// frames come slowly and every step is longer, so a jump is a long step taken faster than the walk goes.
void ExpectSmooth(const std::vector<Sighting>& path, const char* how)
{
    SCOPED_TRACE(how);
    ASSERT_GE(path.size(), 2u);
    std::vector<float> speeds;
    QString steps;
    float fastestLongStep = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const float length = path[i].at.distanceToPoint(path[i - 1].at);
        const double seconds = path[i].time - path[i - 1].time;
        const float speed = length / float(std::max(seconds, 1e-3));
        // The settling after the walk ends moves by millimetres; it says nothing of the walk's pace.
        if (length > 0.01f)
            speeds.push_back(speed);
        if (length > kLongestStep)
            fastestLongStep = std::max(fastestLongStep, speed);
        steps += QString(" %1m/%2s").arg(length, 0, 'f', 2).arg(seconds, 0, 'f', 2);
    }
    SCOPED_TRACE(steps.toStdString());
    ASSERT_FALSE(speeds.empty()) << "no step of the walk was seen";
    std::nth_element(speeds.begin(), speeds.begin() + speeds.size() / 2, speeds.end());
    const float usualSpeed = speeds[speeds.size() / 2];
    EXPECT_GT(path.front().at.distanceToPoint(path.back().at), 1.0f);
    EXPECT_GE(path.size(), 5u);
    EXPECT_LE(fastestLongStep, 3 * usualSpeed);
}

/// Stands the visitor a few steps in front of the gate, facing it, and walks in until the next venue has them.
/// Returns the user id of their new player object.
QString WalkThrough(Client& client, const QString& gate)
{
    const QString me = Me(client);
    const QVector3D arch = client.Position(gate);
    const QVector3D ahead = (client.Position("InstantiatePosition_" + gate) - arch).normalized();
    const QVector3D start = arch + ahead * 2.5f;
    client.Ask("place", {{"path", me},
                         {"position", {start.x(), start.y(), start.z()}},
                         {"degrees", qRadiansToDegrees(std::atan2(-ahead.x(), -ahead.z()))}});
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

QVector3D Where(Client& client, const QString& id)
{
    return Vector(client.Ask("players").at(id.toStdString()).at("position"));
}

/// The spawn point that the client's last entry chose.
QString LastSpawnPoint(Client& client)
{
    const QString log = client.Log();
    const QString mark = "Target gate point : ";
    const qsizetype at = log.lastIndexOf(mark) + mark.size();
    return log.mid(at, log.indexOf('\n', at) - at).trimmed();
}

} // namespace

// Visitors in separate clients meet in the foyer: each sees the others with their own avatars and watches them walk,
// a latecomer sees everyone, gates lead there and back, and one who drops out vanishes while the room goes on.
TEST(journey, meet)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    SignIn(ada, visitors[0], services.Password());
    SignIn(bora, visitors[1], services.Password());
    const QString adaId = Enter(ada);
    const QString boraId = Enter(bora);
    ASSERT_NE(adaId, boraId);

    ada.WaitUntil("Bora, as she looks", [&] { return Sees(ada, bora, boraId); });
    bora.WaitUntil("Ada, as she looks", [&] { return Sees(bora, ada, adaId); });
    EXPECT_NE(ada.Ask("room").at("avatar"), bora.Ask("room").at("avatar"));
    ada.Picture("meets-bora");

    // Bora walks by the keys, then by a drag up the screen; Ada sees both walks smoothly.
    ExpectSmooth(Track(
                     ada, boraId, [&] { bora.KeyDown(Qt::Key_W); }, 60, [&] { bora.KeyUp(Qt::Key_W); }),
                 "keys");
    ada.Picture("after-bora-walked");
    const auto drag = [&] {
        bora.Ask("press", {{"x", 640}, {"y", 500}});
        for (int y = 480; y >= 260; y -= 20)
            bora.Ask("move", {{"x", 640}, {"y", y}});
    };
    ExpectSmooth(Track(ada, boraId, drag, 60, [&] { bora.Ask("release", {{"x", 640}, {"y", 260}}); }), "drag");
    bora.Picture("after-a-drag");

    // A latecomer finds both.
    Client cara("cara", ClientDeployment(services));
    SignIn(cara, visitors[2], services.Password());
    const QString caraId = Enter(cara);
    cara.WaitUntil("Ada and Bora", [&] { return Sees(cara, ada, adaId) && Sees(cara, bora, boraId); });
    ada.WaitUntil("Cara", [&] { return Sees(ada, cara, caraId); });
    cara.Picture("finds-both");

    // Through the hall's gate and back: Bora comes back out of the gate she left by.
    // She keeps her account's id as her user id in every room. Arrivals spread over a patch before the gate.
    const QString inHall = WalkThrough(bora, "gate_hall");
    EXPECT_EQ(inHall, boraId);
    const QString arrival = LastSpawnPoint(bora);
    ASSERT_TRUE(arrival.startsWith("InstantiatePosition_gate")) << arrival.toStdString();
    EXPECT_LT(Where(bora, inHall).distanceToPoint(bora.Position(arrival)), 1.5f);
    bora.Picture("in-the-hall");
    ada.WaitUntil("Bora gone into the hall", [&] { return !ada.Ask("players").contains(boraId.toStdString()); });
    const QString back = WalkThrough(bora, arrival.mid(QString("InstantiatePosition_").size()));
    EXPECT_EQ(back, boraId);
    ASSERT_EQ(LastSpawnPoint(bora), "InstantiatePosition_gate_hall");
    EXPECT_LT(Where(bora, back).distanceToPoint(bora.Position("InstantiatePosition_gate_hall")), 1.5f);
    ada.WaitUntil("Bora, back", [&] { return Sees(ada, bora, back); });
    bora.Picture("back-in-the-foyer");

    // The master drops out: the others lose her player, and one of them takes the room over.
    ASSERT_EQ(TextOf(bora.Ask("room"), "master"), adaId) << "the first in the room is its master";
    ada.Kill();
    for (Client* stays : {&bora, &cara}) {
        stays->WaitUntil("Ada gone", [&] { return !stays->Ask("players").contains(adaId.toStdString()); });
        stays->WaitUntil("a new master", [&] {
            const QString now = TextOf(stays->Ask("room"), "master");
            return now == back || now == caraId;
        });
    }
    EXPECT_EQ(TextOf(bora.Ask("room"), "master"), TextOf(cara.Ask("room"), "master"));
    cara.Picture("after-ada-left");

    // The workshop's gate leads to its two rooms: Cara chooses the second, with the number of people in each shown.
    const QVector3D arch = cara.Position("gate_workshop");
    const QVector3D ahead = (cara.Position("InstantiatePosition_gate_workshop") - arch).normalized();
    const QVector3D start = arch + ahead * 2.5f;
    cara.Ask("place", {{"path", caraId},
                       {"position", {start.x(), start.y(), start.z()}},
                       {"degrees", qRadiansToDegrees(std::atan2(-ahead.x(), -ahead.z()))}});
    cara.WaitFrames(80);
    cara.KeyDown(Qt::Key_W);
    cara.WaitFor("AreaInstanceSelector/BTN_Area_workshop-b");
    cara.KeyUp(Qt::Key_W);
    cara.WaitFor("AreaInstanceSelector/BTN_Area_workshop");
    EXPECT_EQ(cara.Scene(), "Foyer");
    EXPECT_TRUE(cara.Text("AreaInstanceSelector/BTN_Area_workshop-b").startsWith("Workshop B ("));
    cara.Picture("area-choice");
    cara.Click("AreaInstanceSelector/BTN_Area_workshop-b");
    cara.WaitForScene("Workshop");
    EXPECT_EQ(TextOf(cara.Ask("moderated"), "roomID"), "workshop-b");
    cara.WaitUntil("the workshop's room", [&] { return cara.Ask("room").value("inRoom", false); });
    EXPECT_EQ(LastSpawnPoint(cara), "InstantiatePosition_gate_foyer");
    cara.Picture("in-the-second-workshop");
}
