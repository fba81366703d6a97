/*
 * Runs the client against local services and works its screens the way a user would, by typing,
 * clicking and waiting for what appears. The journeys cover an account from registration to
 * deletion, a portal that cannot be reached, and the making of a room from a gate in the foyer.
 * Each step depends on the state left by the one before, so the waits between clicks mark where
 * the client has caught up. Pictures are taken along the way at desktop and phone sizes.
 */
#include "support/Client.h"
#include "support/Visits.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Wider than high: a phone held sideways.
constexpr QSize kPhone(844, 390);

void FillRegistration(Client& client, const QString& email, const QString& password)
{
    client.Type("RegisterFirstName", "Defne");
    client.Type("RegisterLastName", "Aydın");
    client.Type("RegisterEmail", email);
    client.Type("RegisterCompany", "Lumen");
    client.Type("RegisterPassword", password);
    client.Type("RegisterPasswordRepeat", password);
}

} // namespace

TEST(journey, accounts)
{
    LocalServices services;
    // The spaces and Turkish letters have to survive registration, sign-in and deletion unchanged.
    const QString password = "Kuzey Yıldızı 7";
    Client defne("defne", ClientDeployment(services));
    ToStartScene(defne);

    // An address that is taken: the portal's sentence, and the form as typed.
    defne.Click("BTN_Register");
    defne.WaitFor("RegisterPanel");
    // This address already has an account in the services, so the portal refuses it.
    FillRegistration(defne, "user@quorlin.test", password);
    defne.Picture("register-form");
    defne.Click("BTN_RegisterConfirm");
    defne.WaitForText("RegisterPrompt/PromptText", "There is already an account with this e-mail.");
    defne.Picture("register-taken");
    EXPECT_EQ(defne.Text("RegisterEmail"), "user@quorlin.test");
    EXPECT_EQ(defne.Text("RegisterFirstName"), "Defne");

    // Only the address is typed again; the second attempt relies on the form having kept the
    // names, the company and both passwords.
    defne.Type("RegisterEmail", "defne@lumen.test");
    defne.Click("BTN_RegisterConfirm");
    defne.WaitForText("RegisterPrompt/PromptText", "Your account has been created");
    defne.WaitFor("LoginPanel");

    // A new account would dress in the avatar maker first; this journey lends it the look of another account.
    services.Sql("UPDATE accounts SET avatar = (SELECT avatar FROM accounts WHERE email = 'user@quorlin.test')"
                 " WHERE email = 'defne@lumen.test'");
    SignIn(defne, "defne@lumen.test", password);
    defne.WaitForText("LoginNameText", "Defne Aydın");

    defne.Click("BTN_EditProfile");
    defne.WaitFor("ProfilePanel");
    defne.Picture("profile");
    // The blanks at both ends are there to be trimmed: the start panel must show the bare name.
    defne.Type("ProfileCompany", "  Lumen Studio ");
    defne.Click("BTN_ProfileSave");
    defne.WaitForText("ProfilePrompt/PromptText", "Update successful!");
    defne.WaitFor("StartPanel");
    defne.WaitForText("LoginCompanyText", "Lumen Studio");
    defne.Resize(kPhone.width(), kPhone.height());
    defne.Picture("start-panel-phone");
    // Back to the desktop size, so that the phone layout does not carry over into the steps that
    // follow.
    defne.Resize(1280, 720);

    // Signed out, the forgotten-password link writes the reset mail into the services' mail folder.
    defne.Click("BTN_Logout");
    defne.WaitFor("LoginPanel");
    defne.Type("EmailInput", "defne@lumen.test");
    defne.Click("BTN_ForgetPassword");
    defne.WaitForText("LoginPrompt/PromptText", "Mail sent successfully");
    defne.Picture("password-mail");
    const QDir mail(services.DataFolder() + "/mail");
    const QStringList files = mail.entryList(QDir::Files);
    // Exactly one file shows that registering wrote no mail of its own, and makes it sound to open
    // the first entry below.
    ASSERT_EQ(files.size(), 1);
    const QString letter = QString::fromUtf8(ReadFile(mail.filePath(files[0])));
    EXPECT_TRUE(letter.startsWith("To: defne@lumen.test\n"));
    // The port is left open, and the token must be 48 lower-case hex digits.
    EXPECT_TRUE(letter.contains(QRegularExpression("https://127\\.0\\.0\\.1:\\d+/portal/user_dashboard/"
                                                   "resetPassword\\?token=[0-9a-f]{48}")));

    SignIn(defne, "defne@lumen.test", password);
    defne.Click("BTN_DeleteAccount");
    defne.WaitFor("DeleteAccountPanel");
    EXPECT_EQ(defne.Text("DeleteEmail"), "defne@lumen.test");
    // A wrong password must leave the account in place, or the right one could not delete it next.
    defne.Type("DeletePassword", "not it");
    defne.Click("BTN_DeleteConfirm");
    defne.WaitForText("DeletePrompt/PromptText", "Wrong password");
    defne.Picture("delete-wrong-password");
    defne.Type("DeletePassword", password);
    defne.Click("BTN_DeleteConfirm");
    defne.WaitForText("DeletePrompt/PromptText", "Your account has been successfully deleted");
    defne.WaitFor("LoginPanel");
    // The old address and password are tried once more: the refusal shows that the account is gone
    // from the services, not just from the screen.
    defne.Type("EmailInput", "defne@lumen.test");
    defne.Type("PasswordInput", password);
    defne.Click("BTN_Login");
    defne.WaitForText("LoginPrompt/PromptText", "Wrong email or password.");

    // A quick event: a name and a company are enough.
    defne.Click("BTN_QuickEvent");
    // The login fields are used again here, the first for the name and the second for the company.
    defne.Type("EmailInput", "Kerem");
    defne.Type("PasswordInput", "Lumen");
    defne.Picture("quick-event");
    defne.Click("BTN_Login");
    // Nothing on the screen is awaited for this; the client's log tells when the user record has
    // arrived.
    defne.WaitUntil("the quick-event user record", [&] { return defne.Log().contains("Welcome Kerem"); });

    // The account scenes on a phone held sideways.
    defne.Restart();
    defne.WaitFor("LoginPanel");
    defne.Resize(kPhone.width(), kPhone.height());
    defne.Picture("login-phone");
    defne.Click("BTN_Register");
    defne.WaitFor("RegisterPanel");
    FillRegistration(defne, "phone@lumen.test", password);
    defne.Picture("register-phone");
    defne.Quit();
}

TEST(journey, accounts_dead_backend)
{
    LocalServices services;
    Json deployment = ClientDeployment(services);
    // Taken by reference, so the edit reaches the deployment itself. Port 1 on the local machine
    // normally has no listener, so connections are refused.
    for (Json& set : deployment["config"]["backendAdresses"])
        set["portalURL"] = "https://127.0.0.1:1/portal/";
    Client ece("ece", deployment, Client::Display::None);
    ToStartScene(ece);
    ece.Click("BTN_Register");
    ece.WaitFor("RegisterPanel");
    FillRegistration(ece, "ece@lumen.test", "pw 1");
    ece.Click("BTN_RegisterConfirm");
    ece.WaitUntil("the transport error", [&] { return ece.Showing("RegisterPrompt"); });
    // The prompt alone is not enough: the button must be enabled again, or the user could not try
    // once more.
    ece.WaitUntil("the form to be usable again",
                  [&] { return ece.Property("BTN_RegisterConfirm", "enabled") == true; });
    ece.Picture("register-dead-backend");
    // The failed request must not have cleared the form or closed its panel.
    EXPECT_EQ(ece.Text("RegisterEmail"), "ece@lumen.test");
    EXPECT_TRUE(ece.Showing("RegisterPanel"));
    ece.Quit();
}

TEST(journey, accounts_rooms)
{
    LocalServices services;
    Client ada("ada", ClientDeployment(services));
    SignIn(ada, "user@quorlin.test", services.Password());
    const QString me = Enter(ada);

    // The foyer's gate to the two workshop rooms offers a room of one's own on the workshop.
    const QVector3D arch = ada.Position("gate_workshop");
    // The spawn point in front of the gate tells which side to approach from; the member is set
    // down 2.5 m out on that side.
    const QVector3D ahead = (ada.Position("InstantiatePosition_gate_workshop") - arch).normalized();
    const QVector3D start = arch + ahead * 2.5f;
    // The heading is turned against `ahead`, to face the gate: with `ahead` along +x it is
    // atan2(-1, 0), which is -90 degrees.
    ada.Ask("place", {{"path", me},
                      {"position", {start.x(), start.y(), start.z()}},
                      {"degrees", qRadiansToDegrees(std::atan2(-ahead.x(), -ahead.z()))}});
    ada.WaitFrames(80);
    // The key is held until the selector opens and released only then, so the distance walked need
    // not be known.
    ada.KeyDown(Qt::Key_W);
    ada.WaitFor("AreaInstanceSelector/DynamicRoomBar");
    ada.KeyUp(Qt::Key_W);
    ada.Type("AreaInstanceSelector/DynamicRoomName", "Lumen Team");
    // The room rule rewrites the name as typed, with lower-case letters and a hyphen for the
    // space. Waiting for it makes sure the room is created under the final name.
    ada.WaitUntil("the name in the room rule",
                  [&] { return ada.Text("AreaInstanceSelector/DynamicRoomName") == "lumen-team"; });
    ada.Picture("create-room");
    ada.Click("AreaInstanceSelector/BTN_CreateDynamicRoom");
    ada.WaitFor("DynamicRoomResult");
    ada.Picture("room-created");

    // Moved into the new room on the workshop, the member is shown its link.
    ada.WaitFor("RoomLinkPopup");
    // The link appears only after the move, so the scene can be checked at once.
    EXPECT_EQ(ada.Scene(), "Workshop");
    ada.Picture("room-link");
    ada.Click("BTN_CopyRoomLink");
    ada.WaitFor("RoomLinkCopied");
    ada.Quit();
}
