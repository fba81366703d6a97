#include "support/Visits.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtMath>

// Staff at work: voice zones change who is heard, each staff role sees its own moderation controls and the target
// of each control feels it, and a presenter records the presentation both ways while the backend keeps the count.

namespace {

constexpr float kToneHz = 700;
constexpr float kToneAmplitude = 0.3f;
/// Louder than the noise floor of a silent mix, well below a voice a metre away.
constexpr float kHeard = 0.02f;

Json Voice(Client& client)
{
    return client.Ask("voice");
}

Json VoiceOf(Client& client, const QString& id)
{
    return Voice(client).at("players").value(id.toStdString(), Json::object());
}

Json Staff(Client& client)
{
    return client.Ask("staff");
}

/// The loudness of the speaking tone in what `client` played over the last second.
float Heard(Client& client)
{
    return client.Ask("speakerLevel", {{"frequency", kToneHz}, {"ms", 1000}}).at("tone").get<float>();
}

void WaitForSound(Client& client, int ms)
{
    const qint64 samples = client.Ask("speakerLevel", {{"ms", 10}}).at("samples").get<qint64>();
    client.WaitUntil("more sound", [&] {
        return client.Ask("speakerLevel", {{"ms", 10}}).at("samples").get<qint64>() > samples + 48 * ms;
    });
}

/// The loudest second among a few, after the window has seen only what came after a change.
float Loudest(Client& client)
{
    WaitForSound(client, 1500);
    float loudest = Heard(client);
    for (int i = 0; i < 3; ++i) {
        WaitForSound(client, 600);
        loudest = std::max(loudest, Heard(client));
    }
    return loudest;
}

void Stand(Client& client, QVector3D at, float degrees = 0)
{
    client.Ask("place", {{"path", Me(client)}, {"position", {at.x(), at.y(), at.z()}}, {"degrees", degrees}});
}

/// Waits until the voice of `client` sits in a channel whose name ends with `ending`, connected.
void WaitForChannel(Client& client, const QString& what, const std::function<bool(const QString&)>& fits)
{
    client.WaitUntil(what, [&] {
        const Json voice = Voice(client);
        const Json staff = Staff(client);
        return fits(TextOf(voice, "channel")) && voice.value("connected", false) && !staff.value("switching", true);
    });
}

/// Walks the visitor through the gate `gate` into the scene `scene`; returns the user id there.
QString Through(Client& client, const QString& gate, const QString& scene)
{
    const QVector3D arch = client.Position(gate);
    const QVector3D ahead = (client.Position("InstantiatePosition_" + gate) - arch).normalized();
    Stand(client, arch + ahead * 2.5f, qRadiansToDegrees(std::atan2(-ahead.x(), -ahead.z())));
    client.WaitFrames(80); // the gates arm a moment after the player appears
    client.KeyDown(Qt::Key_W);
    client.WaitForScene(scene);
    client.KeyUp(Qt::Key_W);
    client.WaitUntil("the room", [&] { return client.Ask("room").value("inRoom", false) && Me(client) != ""; });
    const QString me = Me(client);
    client.WaitUntil("the own avatar", [&] { return Built(client, me); });
    return me;
}

/// Opens the microphone and lets the generated tone speak.
void Speak(Client& client)
{
    // The first visit enters with the microphone closed, which the hub applies a moment after connecting; a later
    // visit keeps the microphone as it was left.
    client.WaitUntil("the microphone applied", [&] {
        return client.Log().count("Microphone") > 0 && (client.Showing("BTN_Mute") || client.Showing("BTN_UnMute"));
    });
    if (client.Showing("BTN_UnMute"))
        client.Click("BTN_UnMute");
    client.WaitFor("BTN_Mute");
    client.WaitUntil("the open microphone", [&] { return !Voice(client).value("engineMuted", true); });
    client.Ask("microphoneTone", {{"frequency", kToneHz}, {"amplitude", kToneAmplitude}});
}

/// One query on the services' store, read beside the running services.
QString StoreValue(const LocalServices& services, const QString& statement)
{
    const QString name = "staff-journey-store";
    QString value;
    {
        QSqlDatabase store = QSqlDatabase::addDatabase("QSQLITE", name);
        store.setDatabaseName(services.DataFolder() + "/services.sqlite");
        store.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000");
        if (store.open()) {
            QSqlQuery query(store);
            if (query.exec(statement) && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

QString RunningVoiceRecordings(const LocalServices& services)
{
    return StoreValue(services, "SELECT count(*) FROM voiceRecordings WHERE stopped IS NULL");
}

/// The row of participant `id` in the moderation panel.
QString Row(const QString& id)
{
    return "AdminPanel/" + id + "(AdminList)";
}

/// Picks option `index` of a drop-down, as choosing it in the open list does.
void Choose(Client& client, const QString& dropdown, int index)
{
    client.WaitFor(dropdown);
    EXPECT_EQ(client.Ask("choose", {{"path", dropdown}, {"index", index}}), index);
}

// Silent zone in the foyer, then a speaking area in the hall: Bora hears Ada only where the zones allow.
void Zones(Client& ada, Client& bora, const QString& adaId, const QString& boraId)
{
    WaitForChannel(ada, "Ada's foyer channel", [](const QString& c) { return c.startsWith("foyer"); });
    WaitForChannel(bora, "Bora's foyer channel", [](const QString& c) { return c.startsWith("foyer"); });
    Speak(ada);
    const QVector3D zone = ada.Position("SilentZone");
    const QVector3D side(1, 0, 0);
    const QVector3D along(0, 0, 1);
    Stand(ada, zone + side * 3.5f);
    Stand(bora, zone + side * 3.5f + along * 1.2f, 180);
    bora.WaitUntil("Ada's voice in the foyer", [&] { return Heard(bora) > kHeard; });
    const float open = Loudest(bora);

    // Ada steps into the quiet corner: outside it, Bora no longer hears her at all.
    Stand(ada, zone - side * 0.6f);
    ada.WaitUntil("Ada in the silent zone", [&] { return Staff(ada).value("onSilentArea", -1) == 1; });
    bora.WaitUntil("Ada silent to Bora", [&] { return VoiceOf(bora, adaId).value("volume", -1) == 0; });
    EXPECT_LT(Loudest(bora), open * 0.1f) << "a voice in a silent zone is not heard outside it";
    // Bora joins her there, and they hear each other again.
    Stand(bora, zone + side * 0.6f, 90);
    bora.WaitUntil("Bora in the silent zone", [&] { return Staff(bora).value("onSilentArea", -1) == 1; });
    bora.WaitUntil("Ada heard inside the zone", [&] { return VoiceOf(bora, adaId).value("volume", -1) == 100; });
    EXPECT_GT(Loudest(bora), kHeard);
    bora.Picture("silent-zone");
    ada.Ask("microphoneTone", {{"frequency", kToneHz}, {"amplitude", 0}});
    (void)boraId;
}

void SpeakingArea(Client& ada, Client& bora, const QString& adaId)
{
    // Outside every area both stand in the hall's general channel and hear each other.
    WaitForChannel(ada, "Ada's hall channel", [](const QString& c) { return c.startsWith("hall"); });
    WaitForChannel(bora, "Bora's hall channel", [](const QString& c) { return c.startsWith("hall"); });
    const QString general = TextOf(Voice(ada), "channel");
    Speak(ada);
    const QVector3D area = ada.Position("SpeakingArea_2");
    const QVector3D side(1, 0, 0);
    const QVector3D along(0, 0, 1);
    Stand(ada, area + side * 3.5f);
    Stand(bora, area + side * 3.5f + along * 1.2f, 180);
    bora.WaitUntil("Ada's voice in the hall", [&] { return Heard(bora) > kHeard; });
    const float open = Loudest(bora);

    // Ada steps to the microphone stand: after the dwell she talks in its channel, which Bora outside is not in.
    Stand(ada, area);
    WaitForChannel(ada, "Ada in the speaking area", [&](const QString& c) { return !c.isEmpty() && c != general; });
    EXPECT_EQ(TextOf(Staff(ada), "speakingAreaName"), "SpeakingArea_2");
    EXPECT_LT(Loudest(bora), open * 0.1f) << "a speaking area's voice stays in the area";
    const QString areaChannel = TextOf(Voice(ada), "channel");
    Stand(bora, area + along * 0.6f, 180);
    WaitForChannel(bora, "Bora in the speaking area", [&](const QString& c) { return c == areaChannel; });
    bora.WaitUntil("Ada heard in the area", [&] { return Heard(bora) > kHeard; });
    // Both leave: back in the general channel after the dwell.
    Stand(ada, area + side * 3.5f);
    WaitForChannel(ada, "Ada back in the hall's channel", [&](const QString& c) { return c == general; });
    ada.Ask("microphoneTone", {{"frequency", kToneHz}, {"amplitude", 0}});
    (void)adaId;
}

// Ada presents and records the presentation; a failing portal is told and her choice survives it.
void Recordings(const LocalServices& services, Client& ada, Client& bora)
{
    const QVector3D spot = ada.Position("AnnouncerCanvasTrigger");
    QVector3D away = spot - ada.Position("PdfViewerCanvas");
    away.setY(0);
    Stand(ada, spot + away.normalized() * 1.8f, qRadiansToDegrees(std::atan2(-away.x(), -away.z())));
    ada.WaitFrames(10);
    ada.KeyDown(Qt::Key_W);
    ada.WaitFor("AnnouncerQuestionCanvas");
    ada.KeyUp(Qt::Key_W);
    ada.Click("Button_Question_Yes");
    ada.WaitFor("BTN_AgoraRecordStart");
    ada.WaitFor("BTN_EduClourRecortStart");

    // The portal fails: the popup says so and keeps the chosen language; the next try records.
    services.Sql("ALTER TABLE voiceRecordings RENAME TO voiceRecordingsAway");
    ada.Click("BTN_AgoraRecordStart");
    ada.WaitFor("VoiceRecordStartPopup");
    Choose(ada, "SummaryLanguage", 1); // Türkçe
    ada.Click("BTN_RecordYes");
    ada.WaitFor("RecordProblem");
    EXPECT_TRUE(ada.Text("RecordProblem").contains("could not be reached")) << ada.Text("RecordProblem").toStdString();
    EXPECT_FALSE(Staff(ada).value("voiceRecordingOn", true));
    ada.Picture("recording-portal-down");
    services.Sql("ALTER TABLE voiceRecordingsAway RENAME TO voiceRecordings");
    ada.Click("BTN_RecordYes");
    ada.WaitUntilGone("VoiceRecordStartPopup");
    EXPECT_EQ(RunningVoiceRecordings(services), "1");
    EXPECT_EQ(StoreValue(services, "SELECT language FROM voiceRecordings WHERE stopped IS NULL"), "Türkçe");
    bora.WaitFor("RecordingStatus");
    bora.Picture("recording-sign");

    ada.Click("BTN_AgoraRecordStop");
    ada.WaitFor("VoiceRecordStopPopup");
    ada.Click("BTN_RecordYes");
    ada.WaitUntil("the recording stopped", [&] { return !Staff(ada).value("voiceRecordingOn", true); });
    EXPECT_EQ(RunningVoiceRecordings(services), "0");
    bora.WaitUntilGone("RecordingStatus");

    // The cloud recording through the relay: started on the presenter's channel, stopped on the same one.
    ada.Click("BTN_EduClourRecortStart");
    ada.WaitUntil("the cloud recording", [&] { return Staff(ada).value("cloudRecording", false); });
    EXPECT_EQ(StoreValue(services, "SELECT count(*) FROM cloudRecordings WHERE state = 'recording'"), "1");
    ada.WaitFor("BTN_EduClourRecortStop");
    bora.WaitFor("RecordingStatus");
    ada.Click("BTN_EduClourRecortStop");
    ada.WaitUntil("the cloud recording stopped", [&] { return !Staff(ada).value("cloudRecording", true); });
    EXPECT_EQ(StoreValue(services, "SELECT count(*) FROM cloudRecordings WHERE state = 'recording'"), "0");
    bora.WaitUntilGone("RecordingStatus");
    ada.Click("BTN_EndPresentation");
    // Off the stage, where the spot would ask again once it is armed.
    Stand(ada, ada.Position("Seats") + QVector3D(6, 0, 0));
    ada.WaitUntil("the stage free", [&] { return ada.Ask("stage").at("presenter") == 0; });
}

void Moderation(const LocalServices& services, Client& ada, Client& bora, Client& cem, const QString& boraId)
{
    // Ada (admin) and Cem (security) each see the controls of their role on Bora's row.
    for (Client* staff : {&ada, &cem}) {
        staff->WaitFor("BTN_AdminPanel");
        staff->Click("BTN_AdminPanel");
        staff->WaitFor(Row(boraId) + "/PlayerName");
    }
    const struct {
        const char* control;
        bool admin;
        bool security;
    } controls[] = {
        {"TGL_Mute", true, false},      {"TGL_Voice2D", true, false},
        {"DD_SendToRoom", true, false}, {"BTN_MakePresenter", true, false},
        {"BTN_SendGroup", true, true},  {"BTN_Kick", true, true},
        {"BTN_Ban", true, true},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(ada.Showing(Row(boraId) + "/" + c.control), c.admin);
        EXPECT_EQ(cem.Showing(Row(boraId) + "/" + c.control), c.security);
    }
    ada.Picture("moderation-panel-1280x720");
    ada.Resize(844, 390);
    ada.WaitFrames(5);
    ada.Picture("moderation-panel-844x390");
    ada.Resize(1280, 720);

    // Mute: Bora's own client holds his microphone shut.
    ada.Click(Row(boraId) + "/TGL_Mute");
    bora.WaitUntil("Bora muted by a moderator", [&] { return bora.Ask("moderated").value("mutedByAdmin", false); });
    // Move: Ada sends Bora to the foyer, and he arrives there.
    // The room choice lists the world's areas after its title; the foyer comes first.
    Choose(ada, Row(boraId) + "/DD_SendToRoom", 1);
    bora.WaitForScene("Foyer");
    bora.WaitUntil("Bora in the foyer's room", [&] { return bora.Ask("room").value("inRoom", false); });
    const QString boraInFoyer = Me(bora);
    bora.WaitUntil("Bora's avatar", [&] { return Built(bora, boraInFoyer); });
    // Kick and ban: Cem follows him to the foyer, kicks him out of the world, and bans him when he returns.
    const QString cemInFoyer = Through(cem, "gate_foyer", "Foyer");
    (void)cemInFoyer;
    cem.Click("BTN_AdminPanel");
    cem.WaitFor(Row(boraInFoyer) + "/BTN_Kick");
    cem.Click(Row(boraInFoyer) + "/BTN_Kick");
    bora.WaitForScene("Launcher");
    bora.WaitFor("LoginPanel");
    EXPECT_EQ(bora.Ask("moderated").value("banLevel", -1), 0);

    SignIn(bora, services.VisitorEmails()[1], services.Password());
    const QString boraAgain = Enter(bora);
    cem.WaitFor(Row(boraAgain) + "/BTN_Ban");
    cem.Click(Row(boraAgain) + "/BTN_Ban");
    bora.WaitForScene("Launcher");
    bora.WaitUntil("Bora banned", [&] { return bora.Ask("moderated").value("banLevel", 0) == 1; });
    EXPECT_EQ(StoreValue(services, "SELECT banLevel FROM accounts WHERE email = '" + services.VisitorEmails()[1] + "'"),
              "1");
    cem.WaitUntil("the ban told", [&] { return cem.Log().contains(" is banned."); });
    cem.Picture("banned-notice");
}

} // namespace

TEST(journey, staff)
{
    LocalServices services;
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    for (Client* client : {&ada, &bora}) {
        client->Ask("microphoneTone", {{"frequency", kToneHz}, {"amplitude", 0}});
        client->Ask("speakerTap");
    }
    SignIn(ada, "admin@quorlin.test", services.Password());
    SignIn(bora, services.VisitorEmails()[1], services.Password());
    const QString adaId = Enter(ada);
    const QString boraId = Enter(bora);
    Zones(ada, bora, adaId, boraId);

    const QString adaInHall = Through(ada, "gate_hall", "ConferenceHall");
    const QString boraInHall = Through(bora, "gate_hall", "ConferenceHall");
    SpeakingArea(ada, bora, adaInHall);
    Recordings(services, ada, bora);

    Client cem("cem", ClientDeployment(services));
    SignIn(cem, "security@quorlin.test", services.Password());
    Enter(cem);
    Through(cem, "gate_hall", "ConferenceHall");
    Moderation(services, ada, bora, cem, boraInHall);
}
