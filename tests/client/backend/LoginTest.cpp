#include "client/backend/BackendFixture.h"
#include "client/world/locations/ProjectObject.h"
#include "engine/device/Credentials.h"

using Fields = Http::Fields;
using Login = BackendTest;

TEST_F(Login, StartUpAsksForTheWorldsSettingsAndLimits)
{
    Open();
    const auto ip = server.To("/ip");
    ASSERT_EQ(ip.size(), 1u);
    EXPECT_EQ(ip[0].method, "GET");
    EXPECT_TRUE(ip[0].Header("Authorization").isNull());
    for (const char* path : {"/world/getWorldSettings", "/getWorldTotalLimit", "/getSceneLimits"}) {
        SCOPED_TRACE(path);
        const auto requests = server.To(path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_TRUE(requests[0].Header("Authorization").isNull());
        EXPECT_EQ(requests[0].form, (Fields{{"worldName", "live"}}));
    }

    EXPECT_EQ(PlayerInfoClass::worldName, "live");
    EXPECT_EQ(TextOn("VersionText"), "QOR: 1");
    EXPECT_EQ(PlayerInfoClass::playerIP, "203.0.113.7");
    EXPECT_TRUE(PlayerInfoClass::isMultipleLoginPemitted);
    // A JSON true is not the text "yes".
    EXPECT_FALSE(PlayerInfoClass::agoraAISupport);
    EXPECT_TRUE(LogHas("World isMultipleLoginPermission : True"));
    EXPECT_TRUE(LogHas("World agoraAISupport : False"));
    EXPECT_EQ(PlayerInfoClass::worldTotalLimit, 120);
    ASSERT_TRUE(PlayerInfoClass::sceneLimitations);
    EXPECT_EQ(PlayerInfoClass::sceneLimitations->at("foyer1"), (Json{{"personLimit", "30"}, {"interestLimit", "100"}}));

    const auto outcomes = TakeOutcomes();
    EXPECT_THAT(Codes(outcomes), testing::UnorderedElementsAre("successLog 500", "successLog 310", "successLog 311"));
    for (const auto& outcome : outcomes) {
        EXPECT_THAT(TextOf(outcome.metaData, "sessionID").toStdString(),
                    testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
        if (outcome.value == "310") {
            EXPECT_EQ(outcome.name, "Login_GetWorldTotalLimitSuccess");
            EXPECT_EQ(TextOf(outcome.metaData, "WorldLimit"), "120");
        }
    }
}

TEST_F(Login, SignsInWithTheExactRequestsAndFillsTheSession)
{
    Open();
    TakeOutcomes();
    Toggle(Find("RememberMe")).SetOn(true);
    // A capital I must not turn into a dotless one, and the password keeps its case and spaces.
    SignIn("  Ada.LovelIce@Example.COM", kPassword);
    ASSERT_TRUE(
        StepUntil([&] { return Showing("StartPanel") && server.To("/checkbannedips").size() == 1 && Settled(); }));

    const auto token = server.To("/auth/token");
    ASSERT_EQ(token.size(), 1u);
    EXPECT_EQ(token[0].method, "POST");
    EXPECT_TRUE(token[0].Header("Authorization").isNull());
    EXPECT_EQ(token[0].form, (Fields{{"email", "  ada.lovelice@example.com"},
                                     {"password", kPassword},
                                     {"world", "live"},
                                     {"isDynamicRoomGuest", "false"}}));

    const QString bearer = QString("Bearer ") + kToken;
    const auto version = server.To("/getAppVersion");
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(version[0].form, (Fields{{"module", "version_android"}}));
    EXPECT_TRUE(version[0].Header("Authorization").isNull());
    for (const char* path : {"/getWorldsScenes", "/auth/me", "/checkbannedips"}) {
        SCOPED_TRACE(path);
        const auto requests = server.To(path);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "GET");
        EXPECT_EQ(requests[0].Header("Authorization"), bearer);
        EXPECT_TRUE(requests[0].body.isEmpty());
    }
    // The user record waits for the scene list.
    const auto order = [&](const QString& path) {
        return std::find_if(server.requests.begin(), server.requests.end(),
                            [&](const auto& request) { return request.path == path; })
               - server.requests.begin();
    };
    EXPECT_LT(order("/getWorldsScenes"), order("/auth/me"));

    EXPECT_EQ(PlayerInfoClass::token, kToken);
    EXPECT_EQ(PlayerInfoClass::id, "u-17");
    EXPECT_EQ(PlayerInfoClass::email, "ada@example.com");
    EXPECT_EQ(PlayerInfoClass::privilege, PlayerPrivileges::PRIVILEGES::Moderator);
    EXPECT_EQ(PlayerInfoClass::banLevel, 0);
    EXPECT_TRUE(PlayerInfoClass::isLogin);
    EXPECT_EQ(PlayerInfoClass::roomID, "foyer1");
    EXPECT_EQ(PlayerInfoClass::sceneName, "Foyer");
    EXPECT_EQ(PlayerInfoClass::mainFoyerRoomID, "foyer1");
    EXPECT_EQ(ProjectObject::English().sceneNames, (QStringList{"Foyer", "Hall"}));
    EXPECT_EQ(ProjectObject::Turkish().sceneNames, (QStringList{"Fuaye", "Salon"}));
    EXPECT_EQ(TextOn("LoginNameText"), "Ada Lovelace");
    EXPECT_EQ(TextOn("LoginCompanyText"), "Engines");
    EXPECT_FALSE(Showing("LoginPanel"));
    EXPECT_FALSE(Showing("BanPanel"));

    EXPECT_THAT(Codes(TakeOutcomes()), testing::IsSupersetOf({"successLog 102", "successLog 301", "successLog 316",
                                                              "successLog 318", "successLog 314", "successLog 507"}));

    // Remembered: the address in the preferences, the password only in the credential store.
    EXPECT_EQ(Preferences::GetInt("RememberMeIsOn"), 1);
    EXPECT_EQ(Preferences::GetString("RememberedMail"), "  ada.lovelice@example.com");
    EXPECT_EQ(Credentials::Current().Read("RememberedPass").Value(), kPassword);
    for (const QString& secret : {QString(kPassword), QString(kToken)}) {
        SCOPED_TRACE(secret.toStdString());
        EXPECT_FALSE(LogHas(secret));
        EXPECT_FALSE(EverythingStored().contains(secret.toUtf8()));
    }
}

TEST(LoginEmail, IsLowerCasedWithAPlainIUnderEitherLanguagesRules)
{
    const struct {
        const char* typed;
        QLocale::Language rules;
        const char* sent;
    } cases[] = {
        {"IRIS@Quorlin.TEST", QLocale::Turkish, "iris@quorlin.test"},
        {"IRIS@Quorlin.TEST", QLocale::English, "iris@quorlin.test"},
        {"Ada.Lovelace@quorlin.test", QLocale::Turkish, "ada.lovelace@quorlin.test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " under " + QLocale::languageToCode(c.rules).toStdString());
        EXPECT_EQ(APIManager::TypedEmail(c.typed, QLocale(c.rules)), c.sent);
    }
}

TEST_F(Login, ARememberedLoginFillsTheFormAfterARestart)
{
    Open();
    Toggle(Find("RememberMe")).SetOn(true);
    SignIn();
    ASSERT_TRUE(StepUntil([&] { return Showing("StartPanel"); }));
    Click("BTN_Logout");
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return Showing("LoginPanel"); }));
    EXPECT_EQ(InputField(Find("EmailInput")).Text(), "ada@example.com");
    EXPECT_EQ(InputField(Find("PasswordInput")).Text(), kPassword);
    EXPECT_TRUE(Toggle(Find("RememberMe")).IsOn());

    // Without remember-me the next login forgets both.
    Toggle(Find("RememberMe")).SetOn(false);
    Click("BTN_Login");
    ASSERT_TRUE(StepUntil([&] { return Showing("StartPanel"); }));
    EXPECT_EQ(Preferences::GetInt("RememberMeIsOn"), 0);
    EXPECT_EQ(Preferences::GetString("RememberedMail"), "");
    EXPECT_EQ(Credentials::Current().Read("RememberedPass").Value(), "");
}

TEST_F(Login, AFailedTokenRequestSaysWhyAndLetsTheUserTryAgain)
{
    const struct {
        const char* what;
        int status;
        QByteArray body;
        const char* message;
        const char* published;
    } cases[] = {
        {"wrong password", 401, R"({"message":"wrong-credentials"})", "Wrong email or password.", "errorLog 301"},
        {"server error", 500, "", "Wrong email or password.", "errorLog 301"},
        {"empty success", 200, "", "DataProcessingError", ""},
        {"not JSON", 200, "<html>maintenance</html>", "DataProcessingError", ""},
        {"no token", 200, R"({"message":"ok"})", "DataProcessingError", ""},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.Script("/auth/token", c.status, c.body);
        PlayerInfoClass::token = "";
        TakeOutcomes();
        SignIn();
        ASSERT_TRUE(StepUntil([&] { return Showing("LoginPrompt"); }));
        EXPECT_EQ(TextOn("LoginPrompt/PromptText"), c.message);
        EXPECT_TRUE(Interactable("BTN_Login"));
        EXPECT_TRUE(Showing("LoginPanel"));
        EXPECT_EQ(PlayerInfoClass::token, "");
        EXPECT_TRUE(server.To("/getWorldsScenes").empty());
        const QStringList codes = Codes(TakeOutcomes());
        if (*c.published)
            EXPECT_TRUE(codes.contains(c.published)) << codes.join(", ").toStdString();
        EXPECT_FALSE(codes.contains("successLog 316"));
        RunFor(5.2f);
        EXPECT_FALSE(Showing("LoginPrompt"));
    }
}

TEST_F(Login, AnUnknownWorldClosesTheLoginUntilTheSceneLoadsAgain)
{
    Open();
    TakeOutcomes();
    server.Script("/auth/token", 400, R"({"message":"no-world-found"})");
    SignIn();
    ASSERT_TRUE(StepUntil([&] { return Showing("LoginPrompt"); }));
    EXPECT_EQ(TextOn("LoginPrompt/PromptText"), "Wrong email or password.");
    EXPECT_FALSE(Interactable("BTN_Login"));
    EXPECT_THAT(Codes(TakeOutcomes()), testing::ElementsAre("errorLog 303", "errorLog 301"));
}

TEST_F(Login, AFailedSceneListOrUserRecordLeavesTheLoginUsable)
{
    const struct {
        const char* path;
        int status;
        QByteArray body;
        const char* message;
    } cases[] = {
        {"/getWorldsScenes", 500, "", nullptr},
        {"/getWorldsScenes", 200, "not a list", nullptr},
        {"/auth/me", 500, "", "Cannot connect server."},
        {"/auth/me", 200, "", "Cannot connect server."},
    };
    Open();
    const QByteArray sceneList = "[]";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.status) + " " + c.body.toStdString());
        const size_t before = server.requests.size();
        server.Script(c.path, c.status, c.body);
        SignIn();
        ASSERT_TRUE(StepUntil([&] { return server.requests.size() > before + 2 && Settled(); }));
        if (c.message) {
            EXPECT_EQ(TextOn("LoginPrompt/PromptText"), c.message);
            EXPECT_TRUE(Showing("LoginPrompt"));
        }
        EXPECT_TRUE(Interactable("BTN_Login"));
        EXPECT_FALSE(Showing("StartPanel"));
        server.Script(c.path, 200, std::string(c.path) == "/auth/me" ? QByteArray() : sceneList);
        RunFor(5);
    }
    // With both answering again, the same form signs in.
    server.Script("/auth/me", 200, R"({"firstName":"Ada","lastName":"L","id":"u-17","avatar":{"gender":"1"}})");
    SignIn();
    ASSERT_TRUE(StepUntil([&] { return Showing("StartPanel"); }));
}

TEST_F(Login, ADownBackendGivesTheConnectionMessage)
{
    // A port that nobody listens on.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QString url = QString("http://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    Deploy(DeploymentAt(url));
    LoadScene("Launcher");
    RunFor(0.5f);
    SignIn();
    ASSERT_TRUE(
        StepUntil([&] { return TextOn("LoginPrompt/PromptText") == "Please check your internet connection."; }));
    EXPECT_TRUE(Showing("LoginPrompt"));
    EXPECT_TRUE(Interactable("BTN_Login"));
    EXPECT_EQ(PlayerInfoClass::worldTotalLimit, 50);
    EXPECT_FALSE(PlayerInfoClass::sceneLimitations);
    EXPECT_THAT(Codes(TakeOutcomes()),
                testing::IsSupersetOf({"errorLog 500", "errorLog 310", "errorLog 311", "errorLog 102"}));
}

class UntrustedLogin : public BackendTest {
public:
    UntrustedLogin() : BackendTest(ScriptedServer::Security::SelfSigned) { }
};

TEST_F(UntrustedLogin, ACertificateThatNobodyTrustsIsADownBackend)
{
    LoadScene("Launcher");
    RunFor(0.5f);
    SignIn();
    ASSERT_TRUE(
        StepUntil([&] { return TextOn("LoginPrompt/PromptText") == "Please check your internet connection."; }));
    EXPECT_TRUE(Interactable("BTN_Login"));
    EXPECT_TRUE(server.requests.empty());
    EXPECT_EQ(PlayerInfoClass::token, "");
}

TEST_F(UntrustedLogin, TheDeploymentsOwnCertificateIsTrusted)
{
    Json deployment = DeploymentAt(server.Url());
    deployment["trustedCertificate"] = server.CertificateFile();
    Deploy(deployment);
    Open();
    SignIn();
    ASSERT_TRUE(StepUntil([&] { return Showing("StartPanel"); }));
}

TEST_F(Login, ADynamicRoomGuestGetsAMadeUpIdentityWithoutAUserRecord)
{
    Json deployment = DeploymentAt(server.Url());
    deployment["services"]["guestMailDomain"] = "guests.example";
    Deploy(deployment);
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::isGuestMode = true;
    PlayerInfoClass::dynamicRoomName = "studio";
    PlayerInfoClass::dynamicRoomSceneType = 0;
    Open();
    TakeOutcomes();
    Click("BTN_Login");
    ASSERT_TRUE(StepUntil([&] { return !PlayerInfoClass::id.isEmpty() && Settled(); }));

    const auto token = server.To("/auth/token");
    ASSERT_EQ(token.size(), 1u);
    // The phone form has no guest name fields, so both names are "GUEST".
    EXPECT_EQ(
        token[0].form,
        (Fields{{"firstName", "GUEST"}, {"lastName", "GUEST"}, {"world", "live"}, {"isDynamicRoomGuest", "true"}}));
    EXPECT_TRUE(server.To("/auth/me").empty());
    EXPECT_EQ(PlayerInfoClass::email, "GUEST_GUEST@guests.example");
    EXPECT_EQ(PlayerInfoClass::companyname, "GUEST");
    EXPECT_EQ(PlayerInfoClass::privilege, PlayerPrivileges::PRIVILEGES::User);
    EXPECT_EQ(PlayerInfoClass::id.size(), 36);
    EXPECT_EQ(PlayerInfoClass::roomID, "DynamicRoom#studio");
    EXPECT_EQ(PlayerInfoClass::sceneName, "WorkShopA");
    EXPECT_EQ(PlayerInfoClass::initalSceneRoomID, "foyer1");
    // The guest becomes signed in when the avatar maker saves.
    EXPECT_FALSE(PlayerInfoClass::isLogin);
    EXPECT_TRUE(Codes(TakeOutcomes()).contains("successLog 317"));
}
