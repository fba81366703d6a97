/*
 * Checks how overlapping name plates are lifted or faded, which roles see the admin list, and what
 * the profile popup shows and opens. The first two call functions on plain values and need no
 * scene. The popup test loads the popup on a canvas, fills it first from the static
 * PlayerInfoClass and then through its setters, and reads the result back from its texts, its
 * visibility and the links recorded by the device.
 */
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/player/NamePlateCrowd.h"
#include "client/world/social/PlayerListScript.h"
#include "client/world/social/UIProfileManager.h"
#include "support/SceneTest.h"

namespace {

using NamePlateCrowd::Arrange;
using NamePlateCrowd::Plate;

// Plates 100 px wide and 20 px tall, rectangles with y up.
Plate At(double x, double y, float depth, bool fixed = false)
{
    // With y up, the given y is the plate's lower edge. A smaller depth means nearer to the
    // viewer.
    return {QRectF(x, y, 100, 20), depth, fixed};
}

// A plate rises until it sits 2 px above the one it would cover. In the second case the nearer
// plate ends at 5 + 20 = 25, so the farther one at 0 rises by 27. Stacked plates rise by 22 and
// 44; a fourth would need 66, so it keeps lift 0 and is marked buried.
TEST(NamePlates, ACoveredPlateRisesClearOfNearerOnesOrFadesWhenTooFarUp)
{
    const struct {
        const char* what;
        std::vector<Plate> plates;
        std::vector<double> lifts;
        std::vector<bool> buried;
    } cases[] = {
        {"apart, nobody moves", {At(0, 0, 3), At(200, 0, 4)}, {0, 0}, {false, false}},
        {"the farther of two rises above the nearer", {At(0, 0, 5), At(40, 5, 3)}, {27, 0}, {false, false}},
        {"a third stacks over both", {At(0, 0, 3), At(30, 0, 4), At(60, 0, 5)}, {0, 22, 44}, {false, false, false}},
        {"past the most lifts a plate fades where it stands",
         {At(0, 0, 3), At(10, 0, 4), At(20, 0, 5), At(30, 0, 6)},
         {0, 22, 44, 0},
         {false, false, false, true}},
        {"the viewer's own plate never moves, though nearer",
         {At(0, 0, 1, true), At(0, 0, 0.5f)},
         {0, 22},
         {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Results come back in the order given, not by depth, which is why the second case expects
        // its lift first.
        const auto placed = Arrange(c.plates);
        ASSERT_EQ(placed.size(), c.lifts.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i].lift, c.lifts[i], 1e-6) << i;
            EXPECT_EQ(placed[i].buried, c.buried[i]) << i;
        }
    }
}

TEST(PlayerLists, OnlyModeratingRolesSeeTheAdminList)
{
    using enum PlayerPrivileges::PRIVILEGES;
    // A role is covered only if it stands in one of these two lists, so a new one has to be added
    // by hand.
    for (const auto role : {Admin, Moderator, Speaker, Security})
        EXPECT_TRUE(PlayerListScript::SeesAdminList(role)) << int(role);
    for (const auto role : {Null, Guest, User, Presenter, Cameraman, QuizMaster, BoothMaster, Translator1})
        EXPECT_FALSE(PlayerListScript::SeesAdminList(role)) << int(role);
}

class Profile : public SceneTest { };

TEST_F(Profile, ShowsWhatItIsGivenAsTypedAndOpensOnlyWebLinks)
{
    ASSERT_TRUE(LoadCanvas("Item { anchors.fill: parent; ProfilePopup { id: popup } }"));
    PlayerInfoClass::firstname = "Ana";
    // The markup in the name must appear letter by letter, which is why the text format is checked
    // along with the text.
    PlayerInfoClass::lastname = "<b>Lee</b>";
    // An empty value hides its line until SetCompany supplies one.
    PlayerInfoClass::companyname = "";
    PlayerInfoClass::email = "ana@example.com";
    UIProfileManager& profile = *Find("ProfilePopup").Get<UIProfileManager>();
    profile.ShowSignedInUser();
    Step(2);
    EXPECT_TRUE(Showing("ProfilePopup"));
    EXPECT_EQ(TextOn("ProfilePopup/ProfileName"), "Ana <b>Lee</b>");
    EXPECT_EQ(Find("ProfilePopup/ProfileName").Property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(TextOn("ProfilePopup/ProfileEmail"), "ana@example.com");
    EXPECT_FALSE(Showing("ProfilePopup/ProfileCompany"));

    profile.SetCompany("Engines");
    profile.SetPosition("Lead");
    profile.SetLocation("Izmir / TR");
    profile.SetDetails("Builds | things ][");
    EXPECT_EQ(TextOn("ProfilePopup/ProfileCompany"), "Engines");
    EXPECT_EQ(TextOn("ProfilePopup/ProfileDetails"), "Builds | things ][");
    EXPECT_TRUE(Showing("ProfilePopup/ProfileLocation"));

    profile.SetLinkedin("https://linkedin.example/ana");
    profile.SetTwitter("javascript:alert(1)");
    profile.SetInstagram("file:///etc/passwd");
    profile.SetFacebook("http://facebook.example/ana; rm -rf ~");
    EXPECT_TRUE(Showing("ProfilePopup/BTN_Linkedin"));
    EXPECT_FALSE(Showing("ProfilePopup/BTN_Twitter"));
    EXPECT_FALSE(Showing("ProfilePopup/BTN_Instagram"));
    // The Facebook address starts like a web link but carries more text. Whether its button shows
    // is left open, and whatever does open must still begin with a web scheme.
    for (const char* button : {"BTN_Linkedin", "BTN_Facebook"}) {
        if (Showing(QString("ProfilePopup/") + button))
            Click(QString("ProfilePopup/") + button);
    }
    // Called past the hidden buttons, so the methods themselves have to refuse these addresses.
    profile.OpenTwitter();
    profile.OpenInstagram();
    ASSERT_FALSE(device->openedLinks.isEmpty());
    EXPECT_EQ(device->openedLinks.front(), "https://linkedin.example/ana");
    for (const QString& opened : device->openedLinks)
        EXPECT_TRUE(opened.startsWith("https://") || opened.startsWith("http://")) << opened.toStdString();

    Click("ProfilePopup/BTN_CloseProfile");
    Step();
    EXPECT_FALSE(Showing("ProfilePopup"));
}

} // namespace
