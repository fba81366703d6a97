#include "support/Visits.h"

#include <QImage>

namespace {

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

// In a crowded foyer the quick-action bar works for everyone: gestures and emoticons reach the others, the camera
// switches between its views, a selfie lands in the pictures folder, the music choices outlive a restart, and the bar
// stays readable on a desktop window and on a phone held sideways.
TEST(journey, mingle_bar)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    Client cem("cem", ClientDeployment(services), Client::Display::None);
    SignIn(ada, "admin@quorlin.test", services.Password());
    SignIn(bora, visitors[0], services.Password());
    SignIn(cem, visitors[1], services.Password());
    const QString adaId = EnterWithBar(ada);
    const QString boraId = EnterWithBar(bora);
    EnterWithBar(cem);
    ada.WaitUntil("the others", [&] { return Built(ada, boraId) && ada.Ask("players").size() == 3; });
    bora.WaitUntil("Ada", [&] { return Built(bora, adaId); });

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
    QFile::copy(path, QDir::cleanPath(BuiltProgram("../pictures")) + "/mingle_bar-bora-selfie-file.png");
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

    ada.Restart();
    SignIn(ada, "admin@quorlin.test", services.Password());
    EnterWithBar(ada);
    ada.WaitFrames(30);
    EXPECT_FALSE(Music(ada).at("playing").get<bool>());
    EXPECT_NEAR(Music(ada).at("volume").get<float>(), volume, 0.01f);
    EXPECT_EQ(ada.Property("ToggleAmbientMusic", "checked"), false);

    // Readable on a desktop window and on a phone in landscape, with the others about.
    ada.WaitUntil("the others again", [&] { return ada.Ask("players").size() == 3; });
    ExpectReadable(ada, 1280, 720);
    ada.Picture("bar-desktop");
    ada.Resize(844, 390);
    ada.WaitUntil("the phone size", [&] { return ada.Ask("bar").at("window")[0].get<float>() == 844; });
    ada.WaitFrames(5);
    ExpectReadable(ada, 844, 390);
    ada.Picture("bar-phone");
}
