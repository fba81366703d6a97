#include "support/Visits.h"

#include <QFile>

namespace {

const QStringList kStartAreas = {"Image_BG", "Launcher_Logo", "Launcher_Accent"};
const QStringList kFoyerAreas = {"Banner_Welcome", "Banner_Sponsor", "Banner_Schedule",    "HoloStrip",
                                 "Foyer_Canopy",   "KioskCounter",   "InfoStand_Brochure", "Foyer_Stage_Screen"};

Json Dressing(Client& client, const QStringList& areas)
{
    Json names = Json::array();
    for (const QString& area : areas)
        names.push_back(area);
    return client.Ask("companion", {{"areas", names}});
}

QString Area(const Json& dressing, const char* area, const char* what)
{
    return TextOf(dressing["areas"][area], what);
}

/// The organiser's companion file, as the services keep it.
Json ReadDressing(const LocalServices& services)
{
    QFile file(services.DataFolder() + "/companion.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return ParseJson(file.readAll());
}

void WriteDressing(const LocalServices& services, const Json& dressing)
{
    QFile file(services.DataFolder() + "/companion.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(dressing.dump(2)));
}

} // namespace

// An organiser dresses the event from outside: the start screens take the world's colours and pictures in either
// language, the foyer its banners, colours, screen, stand and links, and a change to the dressing reaches a client
// that is already in the foyer.
TEST(journey, dress)
{
    LocalServices services;
    Client ada("ada", ClientDeployment(services));
    ToStartScene(ada);

    // The start screens, in English: the world's three colours, its backdrop, logo and accent.
    ada.WaitUntil("the start scene is dressed", [&] {
        const Json d = Dressing(ada, kStartAreas);
        return !Area(d, "Image_BG", "image").isEmpty() && !Area(d, "Launcher_Logo", "image").isEmpty();
    });
    Json start = Dressing(ada, kStartAreas);
    EXPECT_EQ(start["colors"], Json({"#e76f51", "#f4a261", "#f7b58a"}));
    EXPECT_EQ(Area(start, "Launcher_Accent", "color"), "#fff4a261");
    EXPECT_TRUE(TextOf(start["backgrounds"], "EN").endsWith("/companion/media/launcher-en.svg"));
    EXPECT_EQ(TextOf(start["backgrounds"], "TR"), "");
    EXPECT_TRUE(ada.Showing("LoginPanel"));
    ada.Picture("start");
    ada.Resize(844, 390);
    ada.WaitFrames(5);
    ada.Picture("start-phone");
    ada.Resize(1280, 720);

    // In Turkish the start scene loads again and remembers the Turkish backdrop.
    ada.Click("Toggle_TR");
    ada.WaitForText("Welcome", "Quorlin'a Hoşgeldiniz");
    ada.WaitUntil("the Turkish backdrop is remembered", [&] {
        return TextOf(Dressing(ada, {})["backgrounds"], "TR").endsWith("/companion/media/launcher-tr.svg");
    });

    // The foyer, dressed in Turkish.
    SignIn(ada, services.VisitorEmails()[0], services.Password());
    Enter(ada);
    ada.WaitUntil("the foyer is dressed", [&] {
        const Json d = Dressing(ada, kFoyerAreas);
        return !Area(d, "Banner_Welcome", "texture").isEmpty() && !Area(d, "Banner_Sponsor", "texture").isEmpty()
               && !Area(d, "Banner_Schedule", "emission").isEmpty() && !Area(d, "HoloStrip", "scroll").isEmpty();
    });
    Json foyer = Dressing(ada, kFoyerAreas);
    EXPECT_EQ(TextOf(foyer["bridge"], "scene"), "foyer");
    EXPECT_EQ(Area(foyer, "Foyer_Canopy", "color"), "#ff6c5ce7");
    EXPECT_EQ(foyer["areas"]["KioskCounter"]["opacity"], 1);
    EXPECT_EQ(foyer["areas"]["InfoStand_Brochure"]["pdf"], true);
    EXPECT_EQ(foyer["bridge"]["stands"], Json({"InfoStand"}));
    EXPECT_EQ(TextOf(foyer["bridge"]["links"], "Banner_Welcome#CompanionLinkObject"),
              "https://quorlin.test/live/program");
    const QString turkishWelcome = Area(foyer, "Banner_Welcome", "texture");
    const QString sponsor = Area(foyer, "Banner_Sponsor", "texture");
    ada.Picture("foyer");

    // A click on the welcome banner hands its link to the system, as one web address.
    ada.WaitUntil("clicks are handled", [&] { return Dressing(ada, {})["bridge"]["clicks"] == true; });
    const Json at = foyer["areas"]["Banner_Welcome"]["screen"];
    ASSERT_GT(at[2].get<double>(), 0) << "the banner is behind the camera";
    ada.Ask("press", {{"x", int(at[0].get<double>())}, {"y", int(at[1].get<double>())}});
    ada.WaitFrames(2);
    ada.Ask("release", {{"x", int(at[0].get<double>())}, {"y", int(at[1].get<double>())}});
    ada.WaitUntil("the link is opened", [&] { return !ada.Ask("openedLinks").empty(); });
    EXPECT_EQ(ada.Ask("openedLinks"), Json({"https://quorlin.test/live/program"}));

    // The organiser changes the welcome banner, hides the kiosk, puts a video on the screen, points the sponsor
    // banner at a picture that is not there and adds a record that lacks members.
    Json dressing = ReadDressing(services);
    Json& areas = dressing["worlds"]["live"]["scenes"]["foyer"];
    areas["Banner_Welcome"]["appliedAreaFileImgTR"] = "${media}/schedule-tr.svg";
    areas["Foyer_Sponsor_Kiosk"]["appliedAreaVisibility"] = "false";
    areas["Banner_Sponsor"]["appliedAreaFileImgTR"] = "${media}/missing.svg";
    areas["Foyer_Stage_Screen"] = areas["Foyer_Sponsor_Kiosk"];
    areas["Foyer_Stage_Screen"]["appliedAreaTypes"] = "5";
    areas["Foyer_Stage_Screen"]["appliedAreaFileVideoTR"] = "${media}/loop.webm";
    areas["Banner_Schedule"] = {{"appliedAreaTypes", "14"}};
    WriteDressing(services, dressing);

    ada.WaitUntil(
        "the change reaches the running client",
        [&] {
            const Json d = Dressing(ada, kFoyerAreas);
            return Area(d, "Banner_Welcome", "texture") != turkishWelcome && d["areas"]["KioskCounter"]["opacity"] == 0
                   && !TextOf(d["areas"]["Foyer_Stage_Screen"]["video"], "url").isEmpty();
        },
        60s);
    foyer = Dressing(ada, kFoyerAreas);
    const Json video = foyer["areas"]["Foyer_Stage_Screen"]["video"];
    EXPECT_TRUE(TextOf(video, "url").contains(QRegularExpression(R"(/companion/media/loop\.webm\?key\d{6}$)")));
    EXPECT_EQ(video["looping"], true);
    EXPECT_EQ(video["volume"], 0);
    // The missing picture left the sponsor banner as it was; the other areas kept theirs.
    EXPECT_EQ(Area(foyer, "Banner_Sponsor", "texture"), sponsor);
    EXPECT_FALSE(Area(foyer, "Banner_Schedule", "emission").isEmpty());
    EXPECT_EQ(ada.Scene(), "Foyer");
    ada.Picture("foyer-changed");
    ada.Resize(844, 390);
    ada.WaitFrames(5);
    ada.Picture("foyer-phone");
}
