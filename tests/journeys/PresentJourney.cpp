#include "support/Slides.h"
#include "support/Visits.h"

#include <QElapsedTimer>
#include <QtMath>

namespace {

// The voice half of a visit: visitors in separate clients hear each other in the foyer, through generated
// microphones and recording speakers.

/// The tone that a speaking visitor's microphone hears.
constexpr float kToneHz = 700;
constexpr float kToneAmplitude = 0.3f;
/// Volumes that the player template's curve gives at two distances: 1.5 m lies between its keys (1, 100) and
/// (2.5, 70), 8 m between (7.5, 12) and (10, 0).
constexpr float kNear = 1.5f;
constexpr float kFar = 8.0f;
constexpr int kNearVolume = 90;
constexpr int kFarVolume = 10;

Json Voice(Client& client)
{
    return client.Ask("voice");
}

/// What `client` knows of the voice of the participant `id`.
Json VoiceOf(Client& client, const QString& id)
{
    return Voice(client).at("players").value(id.toStdString(), Json::object());
}

/// Enters the foyer from the start panel and waits for the own avatar and the own voice channel.
QString EnterAndConnect(Client& client)
{
    client.Click("BTN_Start");
    client.WaitForScene("Foyer");
    client.WaitUntil("the own player", [&] { return Me(client) != ""; });
    const QString me = Me(client);
    client.WaitUntil("the own avatar", [&] {
        return client.Ask("players").value(me.toStdString(), Json::object()).value("built", false);
    });
    client.WaitUntil("the own voice channel", [&] {
        const Json voice = Voice(client);
        return voice.value("connected", false) && voice.value("state", -1) == 0;
    });
    return me;
}

/// The loudness of the speaking tone in what `client` played over the last second, 0 to 1 of full scale.
float Heard(Client& client)
{
    return client.Ask("speakerLevel", {{"frequency", kToneHz}, {"ms", 1000}}).at("tone").get<float>();
}

/// Waits until `client` has played another `ms` of sound.
void WaitForSound(Client& client, int ms)
{
    const qint64 samples = client.Ask("speakerLevel", {{"ms", 10}}).at("samples").get<qint64>();
    client.WaitUntil("more sound", [&] {
        return client.Ask("speakerLevel", {{"ms", 10}}).at("samples").get<qint64>() > samples + 48 * ms;
    });
}

/// Waits a little over a second, so that the window of `Heard` holds only what came after a change.
void LetSoundSettle(Client& client)
{
    WaitForSound(client, 1500);
}

/// The loudest of a few seconds of `Heard`, so that a moment lost on a busy machine does not count.
float Loudest(Client& client)
{
    float loudest = Heard(client);
    for (int i = 0; i < 4; ++i) {
        WaitForSound(client, 600);
        loudest = std::max(loudest, Heard(client));
    }
    return loudest;
}

/// Stands `listener` `metres` from the speaker, in front of them and to the side, looking the way the speaker
/// faces the other way, so that the listener's camera sees the speaker's face beside the listener.
void StandBefore(Client& listener, const QString& listenerId, const QVector3D& speakerAt, float metres)
{
    const QVector3D away = QVector3D(0.6f, 0, 0.8f) * metres;
    const QVector3D at = speakerAt + away;
    listener.Ask("place", {{"path", listenerId}, {"position", {at.x(), at.y(), at.z()}}, {"degrees", 180}});
}

QVector3D Where(Client& client, const QString& id)
{
    const Json xyz = client.Ask("players").at(id.toStdString()).at("position");
    return {xyz.at(0).get<float>(), xyz.at(1).get<float>(), xyz.at(2).get<float>()};
}

void VoiceHalf(LocalServices& services)
{
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    for (Client* client : {&ada, &bora}) {
        client->Ask("microphoneTone", {{"frequency", kToneHz}, {"amplitude", 0}});
        client->Ask("speakerTap");
    }
    SignIn(ada, visitors[3], services.Password());
    SignIn(bora, visitors[4], services.Password());
    const QString adaId = EnterAndConnect(ada);
    const QString boraId = EnterAndConnect(bora);

    // Both are in the foyer's channel of the first interest group, and each knows the other's voice id.
    const QString channel = TextOf(Voice(ada), "channel");
    EXPECT_TRUE(channel.startsWith("foyerID")) << channel.toStdString();
    EXPECT_TRUE(channel.endsWith("G1")) << channel.toStdString();
    EXPECT_EQ(TextOf(Voice(bora), "channel"), channel);
    bora.WaitUntil("Ada's voice id",
                   [&] { return TextOf(VoiceOf(bora, adaId), "agoraID") == TextOf(Voice(ada), "uid"); });
    // Visitors enter with the microphone closed, which the hub applies again a moment after connecting; then Ada
    // opens hers.
    ada.WaitUntil("Ada's closed microphone", [&] { return ada.Log().contains("Microphone closed"); });
    ada.Click("BTN_UnMute");
    ada.WaitFor("BTN_Mute");
    ada.WaitUntil("Ada's open microphone", [&] {
        const Json voice = Voice(ada);
        return !voice.value("muted", true) && !voice.value("engineMuted", true);
    });

    // Ada speaks with Bora in front of her: Bora hears the tone, and both see her speak.
    const QVector3D adaAt = Where(ada, adaId);
    ada.Ask("place", {{"path", adaId}, {"position", {adaAt.x(), adaAt.y(), adaAt.z()}}, {"degrees", 0}});
    StandBefore(bora, boraId, adaAt, kNear);
    ada.Ask("microphoneTone", {{"frequency", kToneHz}, {"amplitude", kToneAmplitude}});
    bora.WaitUntil("the volume of Ada near by",
                   [&] { return VoiceOf(bora, adaId).value("volume", -1) == kNearVolume; });
    bora.WaitUntil("Ada's voice", [&] { return Heard(bora) > 0.02f; });
    LetSoundSettle(bora);
    const float near = Loudest(bora);
    ada.WaitUntil("Ada speaking", [&] { return Voice(ada).value("speaking", false); });
    bora.WaitUntil("Ada speaking, seen by Bora", [&] { return VoiceOf(bora, adaId).value("speaking", false); });
    bora.Picture("ada-speaking");

    // Bora steps back across the room: Ada fades.
    StandBefore(bora, boraId, adaAt, kFar);
    bora.WaitUntil("the volume of Ada far away",
                   [&] { return VoiceOf(bora, adaId).value("volume", -1) == kFarVolume; });
    LetSoundSettle(bora);
    const float far = Loudest(bora);
    std::cout << "Ada's tone at Bora: " << near << " at " << kNear << " m, " << far << " at " << kFar << " m"
              << std::endl;
    EXPECT_GT(far, near * 0.02f) << "still heard";
    EXPECT_LT(far, near * 0.3f) << "but much fainter";

    // Ada closes her microphone: Bora hears nothing of her, and sees her muted and silent.
    StandBefore(bora, boraId, adaAt, kNear);
    ada.Click("BTN_Mute");
    ada.WaitFor("BTN_UnMute");
    ada.WaitUntil("Ada's closed microphone", [&] { return Voice(ada).value("engineMuted", false); });
    bora.WaitUntil("Ada silent, seen by Bora", [&] { return !VoiceOf(bora, adaId).value("speaking", true); });
    LetSoundSettle(bora);
    EXPECT_LT(Loudest(bora), near * 0.05f) << "a closed microphone sends nothing";
    ada.Picture("muted");
    bora.Picture("ada-muted");

    // Open again, she is heard again.
    ada.Click("BTN_UnMute");
    bora.WaitUntil("Ada's voice again", [&] { return Heard(bora) > near * 0.5f; });

    // Bora moves to another interest group: his voice goes to that group's channel, where Ada is not heard, and her
    // player is hidden from him.
    bora.Ask("interestGroup", {{"group", 2}});
    bora.WaitUntil("the second group's channel", [&] {
        const Json voice = Voice(bora);
        return TextOf(voice, "channel").endsWith("G2") && voice.value("connected", false);
    });
    EXPECT_EQ(TextOf(Voice(bora), "channel"), channel.chopped(1) + "2");
    bora.WaitUntil("Ada hidden", [&] { return !VoiceOf(bora, adaId).value("shown", true); });
    LetSoundSettle(bora);
    EXPECT_LT(Loudest(bora), near * 0.05f) << "another group's channel carries nothing of Ada";
    EXPECT_TRUE(Voice(ada).value("speaking", false)) << "Ada still speaks, to her own group";
    bora.Picture("in-another-group");
}

} // namespace

namespace onstage {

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

/// Puts the visitor at `at`, facing `towards`, both in the client's world space.
void Stand(Client& client, QVector3D at, QVector3D towards)
{
    const QVector3D facing = (towards - at).normalized();
    client.Ask("place", {{"path", Me(client)},
                         {"position", {at.x(), at.y(), at.z()}},
                         {"degrees", qRadiansToDegrees(std::atan2(facing.x(), facing.z()))}});
}

/// Stands the visitor on the stage a few steps before the presenter's spot and walks onto it until asked.
void WalkOntoTheSpot(Client& client)
{
    const QVector3D spot = client.Position("AnnouncerCanvasTrigger");
    QVector3D away = spot - client.Position("PdfViewerCanvas");
    away.setY(0);
    Stand(client, spot + away.normalized() * 1.8f, spot);
    client.WaitFrames(10);
    client.KeyDown(Qt::Key_W);
    client.WaitFor("AnnouncerQuestionCanvas");
    client.KeyUp(Qt::Key_W);
}

/// Seats the eye of a watcher in the audience, looking at the screen.
void Watch(Client& client, float across)
{
    const QVector3D screen = client.Position("PdfViewerCanvas");
    const QVector3D seat(across, 0, screen.z() + (client.Position("Seats").z() - screen.z()) * 0.8f);
    Stand(client, seat, QVector3D(screen.x(), 0, screen.z()));
}

Json Stage(Client& client)
{
    return client.Ask("stage");
}

/// Picks `file` in the in-app file browser, in the folder that holds it.
void Pick(Client& client, const QString& file)
{
    client.WaitFor("FileBrowser");
    const QFileInfo info(file);
    client.Type("FileBrowser/FileBrowserFolder", info.absolutePath());
    client.Tap(Qt::Key_Return);
    client.Click("FileBrowser/Entry_" + info.fileName());
    client.Click("FileBrowser/FileBrowserLoad");
}

} // namespace onstage

namespace onstage {

// A presenter takes the stage, refuses to be fooled by a file that is not a PDF, shows four slides and pages through
// them; a watcher and a latecomer see the same page on the stage's screen. Leaving frees the stage after the notice
// time, and a presenter whose client dies frees it too: the room's master moves on.
void StageHalf(LocalServices& services)
{
    const QStringList visitors = services.VisitorEmails();
    Client pia("pia", ClientDeployment(services));
    Client wes("wes", ClientDeployment(services));
    const QString piaId = ToTheHall(pia, visitors[0], services.Password());
    const QString wesId = ToTheHall(wes, visitors[1], services.Password());
    EXPECT_EQ(Stage(wes).at("presenter"), 0);
    Watch(wes, -1.5f);

    // Pia walks onto the spot and says yes.
    WalkOntoTheSpot(pia);
    EXPECT_FALSE(pia.Showing("AnnouncerCanvasTrigger")) << "the spot hides while the question is open";
    pia.Picture("asked");
    pia.Click("Button_Question_Yes");
    pia.WaitFor("BTN_UploadPdf");
    EXPECT_TRUE(pia.Showing("BTN_EndPresentation"));
    EXPECT_FALSE(pia.Showing("AnnouncerQuestionCanvas"));
    wes.WaitUntil("a presenter on the stage", [&] { return Stage(wes).at("presenter") == 1; });
    wes.WaitForText("ToastText", "is now the presenter.");
    EXPECT_EQ(TextOf(wes.Ask("room"), "master"), piaId);

    // A file that only calls itself a PDF is refused with a message, and the upload button comes back.
    const QString folder = pia.Home() + "/Documents";
    QDir().mkpath(folder);
    WriteFile(folder + "/notes.pdf", "These are my notes, not slides.");
    WriteFile(folder + "/slides.pdf", MakeSlides(4));
    pia.Click("BTN_UploadPdf");
    Pick(pia, folder + "/notes.pdf");
    pia.WaitForText("ToastText", "Only PDF files can be presented.");
    pia.WaitFor("BTN_UploadPdf");
    EXPECT_EQ(Stage(wes).at("mode"), 0);

    // The real slides open everywhere.
    pia.Click("BTN_UploadPdf");
    Pick(pia, folder + "/slides.pdf");
    pia.WaitUntil("the slides shown", [&] { return Stage(pia).at("mode") == 3; });
    pia.WaitFor("PdfPreview");
    const QString link = TextOf(Stage(pia), "link");
    EXPECT_TRUE(link.contains("qor-file-share/QORPDF")) << link.toStdString();
    wes.WaitUntil("the slides on the screen", [&] {
        const Json stage = Stage(wes);
        return stage.at("loaded") && stage.at("pages") == 4 && stage.at("screenShowing");
    });
    for (int press = 0; press < 2; ++press)
        pia.Click("BTN_EndNextSlide");
    pia.Click("BTN_PreviousSlide");
    pia.Click("BTN_EndNextSlide");
    pia.Click("BTN_EndNextSlide");
    EXPECT_EQ(Stage(pia).at("page"), 3);
    pia.Click("BTN_EndNextSlide");
    EXPECT_EQ(Stage(pia).at("page"), 3) << "no page after the last";
    pia.Click("BTN_PreviousSlide");
    wes.WaitUntil("page 3", [&] { return Stage(wes).at("shownPage") == 2; });
    const QColor third = SlideColor(2);
    EXPECT_EQ(Stage(wes).at("middle"), Json({third.red(), third.green(), third.blue()}));
    pia.Picture("presenting");
    wes.Picture("watching-page-3");

    // A latecomer sees the same page.
    Client lou("lou", ClientDeployment(services));
    ToTheHall(lou, visitors[2], services.Password());
    lou.WaitUntil("page 3 for the latecomer", [&] {
        const Json stage = Stage(lou);
        return stage.at("loaded") && stage.at("shownPage") == 2;
    });
    Watch(lou, 1.5f);
    lou.WaitFrames(5);
    lou.Picture("late-on-page-3");

    // Leaving closes the slides at once and frees the stage after the notice time.
    pia.Click("BTN_EndPresentation");
    wes.WaitUntil("the slides closed", [&] { return !Stage(wes).at("started").get<bool>(); });
    QElapsedTimer freed;
    freed.start();
    EXPECT_EQ(Stage(wes).at("presenter"), 1) << "the stage stays taken while the presenter leaves";
    wes.WaitUntil("the stage free", [&] { return Stage(wes).at("presenter") == 0; });
    EXPECT_GE(freed.elapsed(), 1500);
    EXPECT_LT(freed.elapsed(), 4500);
    wes.WaitForText("ToastText", "stopped presenting.");
    EXPECT_FALSE(pia.Showing("BTN_UploadPdf"));
    wes.Picture("stage-free");

    // Pia is asked again once the spot is armed again, presents, and her client dies on stage.
    pia.WaitFor("AnnouncerQuestionCanvas");
    pia.Click("Button_Question_Yes");
    wes.WaitUntil("Pia presenting again", [&] { return Stage(wes).at("presenter") == 1; });
    pia.Kill();
    for (Client* stays : {&wes, &lou}) {
        stays->WaitUntil("the stage free after Pia's end", [&] {
            const Json stage = Stage(*stays);
            return stage.at("presenter") == 0 && stage.at("mode") == 0;
        });
        stays->WaitUntil("a new master", [&] { return TextOf(stays->Ask("room"), "master") != piaId; });
    }
    // The stage can be taken again.
    WalkOntoTheSpot(wes);
    wes.Click("Button_Question_Yes");
    lou.WaitUntil("Wes presenting", [&] { return Stage(lou).at("presenter") == 1; });
    EXPECT_EQ(TextOf(lou.Ask("room"), "master"), wesId);
}

} // namespace onstage

// A presentation: visitors in separate clients hear each other by distance, mute and group, then one takes the
// stage and the others follow the slides. Each half has services of its own.
TEST(journey, present)
{
    {
        LocalServices services;
        VoiceHalf(services);
    }
    LocalServices services;
    onstage::StageHalf(services);
}
