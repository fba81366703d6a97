#include "support/Visits.h"

#include <QtMath>

namespace {

/// From the foyer into the hall through the location list; returns the user id there.
QString ToTheHall(Client& client)
{
    client.Click("BTN_Locations");
    client.WaitFor("Location_0eoj0u2k");
    client.Click("Location_0eoj0u2k");
    client.WaitForScene("ConferenceHall");
    client.WaitUntil("the hall's room", [&] { return client.Ask("room").value("inRoom", false) && Me(client) != ""; });
    const QString me = Me(client);
    client.WaitUntil("the own avatar", [&] { return Built(client, me); });
    return me;
}

void Place(Client& client, QVector3D at, float degrees)
{
    client.Ask("place", {{"path", Me(client)}, {"position", {at.x(), at.y(), at.z()}}, {"degrees", degrees}});
}

/// Which of the sign-in form's controls has the keyboard.
QString Focused(Client& client)
{
    for (const char* control : {"EmailInput", "PasswordInput", "RememberMe", "BTN_Login", "Toggle_EN", "Toggle_TR"}) {
        if (client.Property(control, "activeFocus").get<bool>())
            return control;
    }
    return "";
}

} // namespace

// A staff member and a plain visitor in the hall: only the staff member has the staff list, with their own row
// first. The visitor takes the stage and sees the staff member's raised hand come to the top of the listeners; giving
// them the floor tells them so. Before all that, Tab steps through the sign-in form, and the profile shows who one
// is.
TEST(journey, lists)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client pia("pia", ClientDeployment(services));
    Client ada("ada", ClientDeployment(services));

    // Tab walks the sign-in form in its fixed order, and Return signs in from wherever the focus is.
    ToStartScene(pia);
    pia.Click("EmailInput");
    pia.Type("EmailInput", visitors[0]);
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        pia.Tap(Qt::Key_Tab);
        pia.WaitFrames(3);
        order << Focused(pia);
    }
    EXPECT_EQ(order, (QStringList{"PasswordInput", "RememberMe", "BTN_Login", "Toggle_EN", "Toggle_TR", "EmailInput"}));
    pia.Tap(Qt::Key_Tab);
    pia.WaitUntil("the password field", [&] { return Focused(pia) == "PasswordInput"; });
    pia.Type("PasswordInput", services.Password());
    pia.Picture("sign-in-tabbing");
    pia.Tap(Qt::Key_Return);
    pia.WaitFor("StartPanel");

    SignIn(ada, "admin@quorlin.test", services.Password());
    Enter(pia);
    Enter(ada);

    // The profile shows the signed-in user.
    pia.Click("BTN_MyProfile");
    pia.WaitFor("ProfilePopup");
    EXPECT_EQ(pia.Text("ProfilePopup/ProfileEmail"), visitors[0]);
    const QString piaName = pia.Text("ProfilePopup/ProfileName");
    EXPECT_FALSE(piaName.trimmed().isEmpty());
    pia.Picture("profile");
    pia.Click("ProfilePopup/BTN_CloseProfile");
    pia.WaitUntilGone("ProfilePopup");

    const QString piaId = ToTheHall(pia);
    const QString adaId = ToTheHall(ada);

    // Only staff have the staff list; theirs holds their own row first, then the others.
    EXPECT_FALSE(pia.Showing("TAB_AdminList"));
    ada.WaitFor("TAB_AdminList");
    ada.Click("TAB_AdminList");
    ada.WaitFor("AdminList/" + piaId + "(AdminList)");
    EXPECT_TRUE(ada.Showing("AdminList/" + adaId + "(AdminList)"));
    EXPECT_LT(ada.Property("AdminList/" + adaId + "(AdminList)", "y").get<double>(),
              ada.Property("AdminList/" + piaId + "(AdminList)", "y").get<double>())
        << "the own row stands first";
    ada.Picture("staff-list");

    // Pia takes the stage; the listeners' tab comes with it.
    EXPECT_FALSE(pia.Showing("TAB_PlayerList"));
    const QVector3D spot = pia.Position("AnnouncerCanvasTrigger");
    QVector3D away = spot - pia.Position("PdfViewerCanvas");
    away.setY(0);
    const QVector3D before = spot + away.normalized() * 1.8f;
    const QVector3D facing = (spot - before).normalized();
    Place(pia, before, qRadiansToDegrees(std::atan2(facing.x(), facing.z())));
    pia.WaitFrames(10);
    pia.KeyDown(Qt::Key_W);
    pia.WaitFor("AnnouncerQuestionCanvas");
    pia.KeyUp(Qt::Key_W);
    pia.Click("Button_Question_Yes");
    pia.WaitFor("TAB_PlayerList");
    pia.Click("TAB_PlayerList");
    pia.WaitFor("PlayerList/" + adaId + "(List)");
    EXPECT_FALSE(pia.Showing("PlayerList/" + adaId + "(List)/HandRiseIcon"));

    // Ada sits in the audience and raises her hand; it shows in the presenter's list.
    const QVector3D seat = ada.Position("Seat_05");
    Place(ada, seat + QVector3D(0.05f, 0, 0.05f), 0);
    ada.WaitFor("BTN_Sit");
    ada.Click("BTN_Sit");
    ada.WaitFor("BTN_RaiseHand");
    ada.Click("BTN_RaiseHand");
    pia.WaitFor("PlayerList/" + adaId + "(List)/HandRiseIcon");
    ada.WaitFor("AdminList/" + adaId + "(AdminList)/HandRiseIcon");
    pia.WaitFrames(20);
    pia.Picture("raised-hand");

    // Giving Ada the floor puts her into 2D voice, and she is told who has the microphone.
    pia.Click("PlayerList/" + adaId + "(List)/TGL_Voice2D");
    ada.WaitFor("notificationInfoSpeak(" + adaId + ")");
    EXPECT_TRUE(ada.Text("notificationInfoSpeak(" + adaId + ")/NoticeText").endsWith(" has the microphone."));
    // Heard everywhere, she has no need of the hand any more: it goes down in the presenter's list.
    pia.WaitUntilGone("PlayerList/" + adaId + "(List)/HandRiseIcon");
    ada.Picture("has-the-floor");
}
