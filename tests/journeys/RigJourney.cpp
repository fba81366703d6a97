#include "support/Visits.h"

namespace {

Json Headset(Client& client, const Json& arguments = Json::object())
{
    return client.Ask("headset", arguments);
}

/// Points the headset's right controller at `target` (a key of the menu, or the path of an object of the scene) and
/// pulls the trigger once it hits it.
void PointAndPull(Client& client, const QString& target)
{
    const QString name = target.section('/', -1);
    Headset(client, {{"aim", target}});
    client.WaitUntil("the pointer on " + target, [&] { return TextOf(Headset(client).at("hit")) == name; });
    Headset(client, {{"trigger", true}});
    client.WaitUntil("a click on " + target, [&] { return TextOf(Headset(client).at("clicked")) == name; });
}

} // namespace

// A desktop visitor looks around with the mouse; a headset visitor points at the keys of the menu in their hand and at
// the foyer's area board, turns in snap turns, and is told when an area is full or, as a guest, cannot be left.
TEST(journey, rig)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    SignIn(ada, visitors[0], services.Password());
    SignIn(bora, visitors[1], services.Password());
    bora.Ask("wearHeadset");
    const QString adaId = Enter(ada);
    const QString boraId = Enter(bora);

    // Ada holds the right button and moves the mouse: the view comes from her eyes and turns; letting go returns it
    // behind her.
    EXPECT_EQ(TextOf(ada.Ask("cameras").at("view")), "third");
    ada.Ask("move", {{"x", 640}, {"y", 300}});
    ada.Ask("press", {{"x", 640}, {"y", 300}, {"button", int(Qt::RightButton)}});
    ada.WaitFrames(2);
    for (int step = 1; step <= 6; ++step) {
        ada.Ask("move", {{"x", 640 + 25 * step}, {"y", 300 - 5 * step}});
        ada.WaitFrames(1);
    }
    ada.WaitUntil("the look from the eyes", [&] { return TextOf(ada.Ask("cameras").at("view")) == "zoom"; });
    EXPECT_GT(ada.Ask("cameras").at("yaw").get<float>(), 1);
    ada.Picture("look");
    ada.Ask("release", {{"x", 790}, {"y", 270}, {"button", int(Qt::RightButton)}});
    ada.WaitUntil("the view behind her", [&] { return TextOf(ada.Ask("cameras").at("view")) == "third"; });

    // Sitting on a café chair, she looks from the seat; standing up brings the view back behind her.
    SitAtTheCafe(ada, adaId);
    ada.WaitUntil("the seated view", [&] { return TextOf(ada.Ask("cameras").at("view")) == "zoom"; });
    ada.WaitFrames(30);
    ada.Picture("seated-view");
    ada.Click("BTN_Stand");
    ada.WaitUntil("the view behind her again", [&] { return TextOf(ada.Ask("cameras").at("view")) == "third"; });

    // Bora wears a headset: her player carries the rig, and Ada sees the headset badge beside her name.
    const Json worn = Headset(bora);
    EXPECT_TRUE(worn.at("vr"));
    EXPECT_TRUE(worn.at("rig"));
    EXPECT_FALSE(Headset(ada).at("vr"));
    ada.WaitUntil("the headset badge",
                  [&] { return Headset(ada).at("badges") == Json::array({boraId.toStdString()}); });
    bora.WaitFrames(5);
    bora.Picture("headset");

    // A key of the menu in her hand: she waves.
    PointAndPull(bora, "BTN_Wave");
    EXPECT_TRUE(Headset(bora).at("endPoint"));
    bora.Picture("pointer-on-wave");

    // The area board in the foyer opens the list of areas.
    EXPECT_FALSE(bora.Showing("PanelZoneButtons"));
    Headset(bora, {{"look", "AreaBoard"}});
    PointAndPull(bora, "AreaBoard/PFB_UI_Button_Location_List");
    bora.WaitFor("PanelZoneButtons");
    bora.Picture("pointer-on-area-board");

    // A snap turn is 45 degrees.
    const float before = Headset(bora).at("rigYaw");
    Headset(bora, {{"stick", 1}});
    bora.WaitUntil("a snap turn", [&] { return std::abs(Headset(bora).at("rigYaw").get<float>() - before) > 1; });
    Headset(bora, {{"stick", 0}});
    const float turned = std::fmod(std::abs(Headset(bora).at("rigYaw").get<float>() - before), 360.0f);
    EXPECT_NEAR(turned, 45, 0.5);

    // Ada goes to the expo, which may hold one person in Bora's session: Bora is told that it is full and stays.
    ada.Click("BTN_Locations");
    ada.Click("Location_expo");
    ada.WaitUntil("the expo", [&] { return ada.Scene() != "Foyer" && ada.Scene() != "Launcher"; });
    ada.WaitUntil("the expo's room", [&] { return ada.Ask("room").value("inRoom", false); });
    // Her presence in the expo reaches the backend once her player is there.
    const QString adaInExpo = Me(ada);
    ada.WaitUntil("her player in the expo", [&] { return Built(ada, adaInExpo); });
    ada.WaitFrames(20);
    bora.Ask("limitArea", {{"room", "expo"}, {"limit", "1"}});
    bora.Click("Location_expo");
    bora.WaitFor("SocketRoomIsFullPopUp");
    EXPECT_EQ(bora.Scene(), "Foyer");
    bora.Picture("room-full");
    bora.Click("BTN_RoomFullOK");
    bora.WaitUntilGone("SocketRoomIsFullPopUp");

    // As a guest of a dynamic room she may not leave it for another area.
    bora.Ask("guestOfDynamicRoom", {{"on", true}});
    bora.Click("Location_workshop");
    bora.WaitFor("PFB_Panel_Popup_GuestWarning");
    EXPECT_EQ(bora.Scene(), "Foyer");
    bora.Picture("guest-warning");
    bora.Click("BTN_GuestWarningOK");
    bora.Ask("guestOfDynamicRoom", {{"on", false}});

    bora.Resize(844, 390);
    bora.WaitFrames(5);
    bora.Picture("headset-phone");
}
