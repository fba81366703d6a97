/*
 * Drives the quick event, registration, forgotten password, account deletion and profile forms
 * through their widgets, against a scripted HTTP server. A test scripts replies by path, fills and
 * clicks, steps the scene until a prompt or panel shows, then compares the recorded requests with
 * the forms it expects. The session that results is read from the static PlayerInfoClass fields.
 * The base fixture already scripts healthy start-up and login replies, so a test scripts only the
 * paths it changes, and the latest script for a path wins.
 */
#include "client/backend/BackendFixture.h"
#include "client/backend/accounts/ForgetPassword.h"
#include "engine/device/Credentials.h"
#include "engine/scene/Scenes.h"

using Fields = Http::Fields;

namespace {

// Reaches the client only through the deployment. The quick form has no field for it, yet both the
// register and the token request must carry it.
constexpr auto kQuickPassword = "quick-Pass-81";
// The capitals matter: the same words in lower case must not earn the admin request.
constexpr auto kAdminCompany = "Staff Of Quorlin";

} // namespace

/// The start scene and the account scenes against a scripted backend whose mail and profile addresses are their own.
class Accounts : public BackendTest {
public:
    // The base constructor has already deployed a plain configuration for this server. This second
    // deployment replaces it, and has to come before a test opens the scene.
    Accounts()
    {
        Json deployment = DeploymentAt(server.Url());
        // The sets are changed by reference, and every one of them is changed, so the requests
        // reach the scripted server whichever set the client picks. The server's address ends in a
        // slash, so adding "sendMail" gives the path "/sendMail" that the tests look up.
        for (Json& set : deployment["config"]["backendAdresses"]) {
            set["sendMailURL"] = (server.Url() + "sendMail").toStdString();
            set["updateinfoURL"] = (server.Url() + "updateInfo").toStdString();
        }
        deployment["services"]["quickEventPassword"] = kQuickPassword;
        deployment["services"]["quickEventAdminCompany"] = kAdminCompany;
        Deploy(deployment);
    }

    // Quick mode reuses the e-mail login's two inputs: the first takes the name, the second the
    // company. It only starts the login, so the caller has to step until the outcome shows.
    void QuickEvent(const QString& name, const QString& company)
    {
        Click("BTN_QuickEvent");
        InputField(Find("EmailInput")).SetText(name);
        InputField(Find("PasswordInput")).SetText(company);
        Click("BTN_Login");
    }

    /// The prompt's text while it shows.
    static QString Prompt(const QString& path) { return Showing(path) ? TextOn(path + "/PromptText") : QString(); }
};

// Follows one quick login through its three requests: register, then token, then the user's
// record. Typing the admin company asks for the admin role and sends "Quorlin" as the company, not
// the text typed.
TEST_F(Accounts, QuickEventRegistersANewNumberedAccountAndReadsItsRecord)
{
    server.Script("/register", 200, R"({"message":"success"})");
    // The ban level is an empty string here and must be read as 0. The user number comes as text
    // and ends up in the session's email field.
    server.Script("/auth/me", 200, R"({"name":"Grace","companyName":"Quorlin","id":"k-9","usernumber":"5501",
        "banLevel":"","privilege":"moderator","avatar":{"gender":"1","uniqueid":"","avatarLOD":""}})");
    Open();
    QuickEvent("Grace", kAdminCompany);
    ASSERT_TRUE(StepUntil([&] { return Showing("StartPanel"); }));

    const auto registered = server.To("/register");
    ASSERT_EQ(registered.size(), 1u);
    // The client picks the number itself, so the test can't know it beforehand. It takes it from
    // the first form field, checks its range and then expects the same number in the later
    // requests.
    const QString number = registered[0].form[0].second;
    // Text that is not a number converts to 0, so the lower bound rejects that too. The largest
    // number accepted is 2147483642.
    EXPECT_GE(number.toLongLong(), 1);
    EXPECT_LT(number.toLongLong(), 2147483643LL);
    EXPECT_EQ(registered[0].form, (Fields{{"usernumber", number},
                                          {"name", "Grace"},
                                          {"companyname", "Quorlin"},
                                          {"privilege", "admin"},
                                          {"password", kQuickPassword},
                                          {"world", "live"}}));
    // The token must be asked for with the number and password just registered, or the login would
    // be for another account.
    const auto token = server.To("/auth/token");
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].form, (Fields{{"usernumber", number}, {"password", kQuickPassword}, {"world", "live"}}));
    // The quick login goes ahead without asking for the app version.
    EXPECT_TRUE(server.To("/getAppVersion").empty());
    EXPECT_EQ(server.To("/auth/me")[0].Header("Authorization"), QString("Bearer ") + kToken);

    // The record has one name and no mail address: the whole name becomes the first name and the
    // last name stays empty.
    EXPECT_EQ(PlayerInfoClass::email, "5501");
    EXPECT_EQ(PlayerInfoClass::firstname, "Grace");
    EXPECT_EQ(PlayerInfoClass::lastname, "");
    EXPECT_EQ(PlayerInfoClass::id, "k-9");
    EXPECT_EQ(PlayerInfoClass::banLevel, 0);
    // The quick event knows fewer roles than the e-mail login, and the asked-for role is not taken on trust.
    EXPECT_EQ(PlayerInfoClass::privilege, PlayerPrivileges::PRIVILEGES::Null);
    EXPECT_TRUE(PlayerInfoClass::isLogin);
}

// Only the case differs from the admin company, which is enough to make this an ordinary user. The
// company is then sent just as typed.
TEST_F(Accounts, QuickEventAsksForTheUserRoleUnlessTheCompanyMatchesExactly)
{
    server.Script("/register", 200, R"({"message":"success"})");
    server.Script("/auth/me", 200, R"({"name":"Ali","companyName":"staff of quorlin","id":"k-1","usernumber":"7",
        "banLevel":0,"privilege":"user","avatar":{"gender":"0"}})");
    Open();
    QuickEvent("Ali", QString(kAdminCompany).toLower());
    // A record whose avatar has no snapshot sends the user to the avatar maker.
    ASSERT_TRUE(StepUntil([&] { return Scenes::ActiveName() == "AvatarMakerScene"; }));
    const auto registered = server.To("/register");
    ASSERT_EQ(registered.size(), 1u);
    // Positions 2 and 3 rely on the order of the register form: number, name, company, privilege.
    EXPECT_EQ(registered[0].form[2], (std::pair<QString, QString>{"companyname", "staff of quorlin"}));
    EXPECT_EQ(registered[0].form[3], (std::pair<QString, QString>{"privilege", "user"}));
    EXPECT_EQ(PlayerInfoClass::privilege, PlayerPrivileges::PRIVILEGES::User);
}

// Both rounds run in one open scene. The second presses the login button without filling anything
// in, so it works only if the first failure left the text and the quick mode in place.
TEST_F(Accounts, AFailedQuickEventLeavesTheFormUsableWithItsText)
{
    const struct {
        const char* path;
        int status;
        const char* body;
    } cases[] = {
        {"/register", 500, R"({"message":"broken"})"},
        // A token reply that holds no token is a failed login, not a signed-in one.
        {"/auth/token", 200, R"({"message":"ok"})"},
    };
    Open();
    bool quickMode = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Both paths are made healthy first, then the one under test is overridden. Without this
        // reset the second round would still meet the 500 from the first and never reach the token
        // request.
        server.Script("/register", 200, R"({"message":"success"})");
        server.Script("/auth/token", 200, QString(R"({"token":"%1"})").arg(kToken).toUtf8());
        server.Script(c.path, c.status, c.body);
        const size_t before = server.To(c.path).size();
        if (!quickMode) {
            QuickEvent("Grace", "Acme");
            quickMode = true;
        } else {
            Click("BTN_Login");
        }
        // The server records a request before the client has handled the reply, so the count alone
        // would be too early. The button becoming usable again marks the end of the attempt.
        ASSERT_TRUE(StepUntil([&] { return server.To(c.path).size() == before + 1 && Interactable("BTN_Login"); }));
        EXPECT_EQ(Prompt("LoginPrompt"), "Wrong email or password.");
        EXPECT_FALSE(Showing("StartPanel"));
        EXPECT_EQ(InputField(Find("EmailInput")).Text(), "Grace");
        EXPECT_EQ(InputField(Find("PasswordInput")).Text(), "Acme");
        // The world's scenes are not asked for, so the login stopped before going on to load the
        // world.
        EXPECT_TRUE(server.To("/getWorldsScenes").empty());
    }
}

// Goes through two local rejections, a refusal by the backend and a success. The outcome codes
// show how far each attempt got: 200 to 202 are logged as successes even when the backend refuses,
// and 203 joins them only when the account is created.
TEST_F(Accounts, RegistrationChecksTheFormAndPublishesSuccessOnlyOnceTheAccountExists)
{
    Open();
    Click("BTN_Register");
    ASSERT_TRUE(StepUntil([&] { return Showing("RegisterPanel") && Settled(); }));
    // Drops the outcomes queued during start-up, so that the later comparisons see only those of
    // the registration.
    TakeOutcomes();
    // Only the repeated password varies between calls, so each result depends on that field alone.
    const auto fill = [&](const QString& repeat) {
        const std::pair<const char*, QString> inputs[] = {
            {"RegisterEmail", "New@Example.com"}, {"RegisterFirstName", " "},
            {"RegisterLastName", "Byron"},        {"RegisterCompany", "Engines"},
            {"RegisterPassword", "Pass Word1"},   {"RegisterPasswordRepeat", repeat},
        };
        for (const auto& [path, text] : inputs)
            InputField(Find(path)).SetText(text);
        Click("BTN_RegisterConfirm");
    };

    // The prompt is read without stepping the scene, so these checks must finish within the click
    // itself. An empty repeat gives code 200; "pass Word1" against "Pass Word1" differs only in
    // case and gives 201.
    fill("");
    EXPECT_EQ(Prompt("RegisterPrompt"), "Please fill in all fields");
    fill("pass Word1");
    EXPECT_EQ(Prompt("RegisterPrompt"), "The passwords you entered do not match");
    EXPECT_TRUE(server.To("/user_dashboard/signUpFromApp").empty());
    EXPECT_EQ(Codes(TakeOutcomes()), (QStringList{"errorLog 200", "errorLog 201"}));

    // The refusal arrives with status 200 and the error as the text "TRUE", while the success
    // below uses a plain false. The client has to understand both forms.
    server.Script("/user_dashboard/signUpFromApp", 200, R"({"message":"Taken.","error":"TRUE"})");
    fill("Pass Word1");
    ASSERT_TRUE(StepUntil([&] { return Prompt("RegisterPrompt") == "Taken." && Interactable("BTN_RegisterConfirm"); }));
    const auto sent = server.To("/user_dashboard/signUpFromApp");
    ASSERT_EQ(sent.size(), 1u);
    // A first name of blanks counts as filled, and nothing is trimmed or lower-cased.
    EXPECT_EQ(sent[0].form, (Fields{{"lang", "eng"},
                                    {"worldName", "live"},
                                    {"email", "New@Example.com"},
                                    {"password", "Pass Word1"},
                                    {"firstName", " "},
                                    {"lastName", "Byron"},
                                    {"companyName", "Engines"}}));
    EXPECT_EQ(Codes(TakeOutcomes()), (QStringList{"successLog 200", "successLog 201", "successLog 202"}));
    // A refusal keeps the form as typed, so the user can change the address and try again.
    RunFor(7);
    EXPECT_TRUE(Showing("RegisterPanel"));
    EXPECT_EQ(InputField(Find("RegisterEmail")).Text(), "New@Example.com");

    // Nothing is typed again: the second attempt sends the form that the refusal left in place.
    server.Script("/user_dashboard/signUpFromApp", 200, R"({"message":"Welcome!","error":false})");
    Click("BTN_RegisterConfirm");
    ASSERT_TRUE(StepUntil([&] { return Prompt("RegisterPrompt") == "Welcome!"; }));
    EXPECT_EQ(Codes(TakeOutcomes()),
              (QStringList{"successLog 200", "successLog 201", "successLog 202", "successLog 203"}));
    // The success message shows before the login panel returns, and this wait has its own limit of
    // ten seconds.
    ASSERT_TRUE(StepUntil([&] { return Showing("LoginPanel"); }, 10s));
}

TEST_F(Accounts, RegistrationThatCannotReachThePortalStaysWithTheError)
{
    Open();
    Click("BTN_Register");
    ASSERT_TRUE(StepUntil([&] { return Showing("RegisterPanel"); }));
    server.Script("/user_dashboard/signUpFromApp", 503, "down");
    // The same "x" everywhere makes the fields non-empty and the two passwords equal, so the form
    // passes its own checks and the request really goes out.
    for (const char* path : {"RegisterEmail", "RegisterFirstName", "RegisterLastName", "RegisterCompany",
                             "RegisterPassword", "RegisterPasswordRepeat"})
        InputField(Find(path)).SetText("x");
    Click("BTN_RegisterConfirm");
    ASSERT_TRUE(StepUntil([&] { return !Prompt("RegisterPrompt").isEmpty() && Interactable("BTN_RegisterConfirm"); }));
    // The exact wording is left open; it only has to be more than a bare "Error!".
    EXPECT_NE(Prompt("RegisterPrompt"), "Error!");
    RunFor(7);
    EXPECT_TRUE(Showing("RegisterPanel"));
}

// The link closes with each click, and a reply decides whether it opens again.
TEST_F(Accounts, ThePasswordLinkOpensAgainOnlyAfterAFailedMail)
{
    Open();
    ForgetPassword& link = *FindComponent<ForgetPassword>();

    Click("BTN_ForgetPassword");
    EXPECT_EQ(Prompt("LoginPrompt"), "Please enter a valid email address!");
    EXPECT_FALSE(link.interactionPermission);
    // The click with an empty address closed the link. It is opened by hand here, since the first
    // case's click would otherwise send nothing.
    link.interactionPermission = true;

    // The success has to stay last, because it leaves the link closed and a case after it could
    // not send. Each reply has its own text, so a prompt left from the case before can't end the
    // wait early.
    const struct {
        const char* reply;
        const char* shown;
        bool open;
    } cases[] = {
        {R"({"message":"error2"})", "This e-mail is not available, please try with a valid e-mail address!", true},
        {R"({"message":"error1"})", "An error occurred while sending the mail, please try again!", true},
        {R"({"message":"success"})", "Mail sent successfully, please check your inbox.", false},
    };
    InputField(Find("EmailInput")).SetText("Ada@Example.com");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        server.Script("/sendMail", 200, c.reply);
        const size_t before = server.To("/sendMail").size();
        Click("BTN_ForgetPassword");
        ASSERT_TRUE(StepUntil([&] { return Prompt("LoginPrompt") == c.shown; }));
        EXPECT_EQ(server.To("/sendMail").size(), before + 1);
        EXPECT_EQ(server.To("/sendMail").back().form,
                  (Fields{{"email", "Ada@Example.com"}, {"lang", "eng"}, {"world", "live"}}));
        EXPECT_EQ(link.interactionPermission, c.open);
    }
    Click("BTN_ForgetPassword");
    RunFor(0.5f);
    // Three cases made three requests. The click with no address and this last one on the closed
    // link added none.
    EXPECT_EQ(server.To("/sendMail").size(), 3u);
}

TEST_F(Accounts, DeletingTheAccountSignsOutAndForgetsTheRememberedLogin)
{
    Open();
    // The toggle must be on before signing in, because the login is what stores the mail address
    // and password.
    Toggle(Find("RememberMe")).SetOn(true);
    SignIn();
    ASSERT_TRUE(StepUntil([&] { return Showing("StartPanel") && Settled(); }));
    // Proves that something was remembered; without it, the check for an empty value at the end
    // could pass for nothing.
    ASSERT_EQ(Preferences::GetString("RememberedMail"), "ada@example.com");
    Click("BTN_DeleteAccount");
    ASSERT_TRUE(StepUntil([&] { return Showing("DeleteAccountPanel"); }));
    EXPECT_EQ(InputField(Find("DeleteEmail")).Text(), "ada@example.com");
    EXPECT_FALSE(Interactable("DeleteEmail"));

    // A wrong password also comes with status 200, so the message decides. The user stays signed
    // in and can try again.
    server.Script("/user_dashboard/deleteMe", 200, R"({"message":"wrong-password"})");
    InputField(Find("DeletePassword")).SetText("nope");
    Click("BTN_DeleteConfirm");
    ASSERT_TRUE(
        StepUntil([&] { return Prompt("DeletePrompt") == "Wrong password" && Interactable("BTN_DeleteConfirm"); }));
    EXPECT_TRUE(PlayerInfoClass::isLogin);

    // A reply without "message" is a deletion.
    server.Script("/user_dashboard/deleteMe", 200, R"({})");
    InputField(Find("DeletePassword")).SetText(kPassword);
    Click("BTN_DeleteConfirm");
    ASSERT_TRUE(StepUntil([&] { return Prompt("DeletePrompt") == "Your account has been successfully deleted"; }));
    EXPECT_EQ(server.To("/user_dashboard/deleteMe").back().form,
              (Fields{{"email", "ada@example.com"}, {"password", kPassword}}));
    // The request has no Authorization header at all; it names the account by mail address and
    // password.
    EXPECT_TRUE(server.To("/user_dashboard/deleteMe").back().Header("Authorization").isNull());
    ASSERT_TRUE(StepUntil([&] { return Showing("LoginPanel"); }));
    EXPECT_FALSE(PlayerInfoClass::isLogin);
    EXPECT_TRUE(PlayerInfoClass::token.isEmpty());
    // The two halves of the remembered login are kept apart, the address in the preferences and
    // the password in the credential store, so both have to be emptied.
    EXPECT_EQ(Preferences::GetString("RememberedMail"), "");
    EXPECT_EQ(Credentials::Current().Read("RememberedPass").Value(), "");
}

TEST_F(Accounts, TheProfileSendsTrimmedNamesAndComesBackAfterAFailure)
{
    Open();
    SignIn();
    ASSERT_TRUE(StepUntil([&] { return Showing("StartPanel") && Settled(); }));
    Click("BTN_EditProfile");
    ASSERT_TRUE(StepUntil([&] { return Showing("ProfilePanel"); }));
    EXPECT_EQ(InputField(Find("ProfileFirstName")).Text(), "Ada");
    EXPECT_EQ(InputField(Find("ProfileCompany")).Text(), "Engines");

    // Blanks alone count as empty here, unlike in the registration form, because names are trimmed
    // first.
    InputField(Find("ProfileLastName")).SetText("   ");
    Click("BTN_ProfileSave");
    EXPECT_EQ(Prompt("ProfilePrompt"), "Please fill in all fields");
    EXPECT_TRUE(server.To("/updateInfo").empty());

    server.Script("/updateInfo", 500, "broken");
    InputField(Find("ProfileFirstName")).SetText("  Augusta ");
    InputField(Find("ProfileLastName")).SetText("King");
    Click("BTN_ProfileSave");
    ASSERT_TRUE(
        StepUntil([&] { return Prompt("ProfilePrompt") == "An error occured!" && Interactable("BTN_ProfileSave"); }));
    // The session takes over the new name only once the backend accepts it, so a failed save
    // leaves "Ada".
    EXPECT_EQ(PlayerInfoClass::firstname, "Ada");

    server.Script("/updateInfo", 200, R"({"message":"success"})");
    // Saves again without retyping, so the fields must have survived the failure. "  Augusta "
    // goes out as "Augusta".
    Click("BTN_ProfileSave");
    ASSERT_TRUE(StepUntil([&] { return Prompt("ProfilePrompt") == "Update successful!"; }));
    const auto sent = server.To("/updateInfo").back();
    EXPECT_EQ(sent.form, (Fields{{"firstName", "Augusta"}, {"lastName", "King"}, {"companyName", "Engines"}}));
    EXPECT_EQ(sent.Header("Authorization"), QString("Bearer ") + kToken);
    ASSERT_TRUE(StepUntil([&] { return Showing("StartPanel"); }));
    EXPECT_EQ(TextOn("LoginNameText"), "Augusta King");
}

// The profile scene is loaded directly, with no start scene or login before it. With both flags
// set, the save changes only the session, and the prompt is there as soon as the click returns.
TEST_F(Accounts, ADynamicRoomGuestKeepsTheNewNamesWithoutARequest)
{
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::isGuestMode = true;
    PlayerInfoClass::firstname = "Guest";
    LoadScene("UserInfoUpdateScene");
    ASSERT_TRUE(StepUntil([&] { return Showing("ProfilePanel"); }));
    InputField(Find("ProfileLastName")).SetText("One");
    InputField(Find("ProfileCompany")).SetText("GUEST");
    Click("BTN_ProfileSave");
    EXPECT_EQ(Prompt("ProfilePrompt"), "Update successful!");
    EXPECT_EQ(PlayerInfoClass::lastname, "One");
    EXPECT_TRUE(server.To("/updateInfo").empty());
    // The flags are static and outlive the scene, so they are put back for whatever runs next.
    PlayerInfoClass::isDynamicRoomSystemActivated = false;
    PlayerInfoClass::isGuestMode = false;
}
