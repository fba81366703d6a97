#include "services/ServicesFixture.h"

#include "client/startup/config/ConfigObject.h"
#include "client/startup/config/Deployment.h"
#include "client/startup/config/ExampleGlobals.h"
#include "net/http/Tls.h"

#include <QNetworkReply>

namespace {

// Named so that `scripts/test -R services` picks them out.
using servicesBackend = ServicesTest;

TEST_F(servicesBackend, GivesATokenAndTheUserRecordOnlyForTheRightPassword)
{
    const struct {
        QString email;
        QString password;
        QString world;
        int status;
        const char* message;
    } cases[] = {
        {Sample("admin"), services.Password(), "live", 200, nullptr},
        {Sample("admin"), services.Password() + "x", "live", 401, "wrong-email-or-password"},
        {Sample("admin"), services.Password().toUpper(), "live", 401, "wrong-email-or-password"},
        {Sample("nobody"), services.Password(), "live", 401, "wrong-email-or-password"},
        {Sample("admin"), services.Password(), "elsewhere", 400, "no-world-found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email.toStdString() + " in " + c.world.toStdString());
        const Response response =
            Post(services.Address("authenticationURL"),
                 {{"email", c.email}, {"password", c.password}, {"world", c.world}, {"isDynamicRoomGuest", "false"}});
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.Document().contains("token"), c.status == 200);
        if (c.message)
            EXPECT_EQ(TextOf(response.Document(), "message"), c.message);
    }

    const Json record = UserRecord(SignIn(Sample("admin")));
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"firstName", "lastName", "companyName", "id", "email", "banLevel",
                                              "privilege", "avatar"}));
    EXPECT_EQ(TextOf(record, "email"), Sample("admin"));
    EXPECT_EQ(TextOf(record, "privilege"), "admin");
    EXPECT_EQ(TextOf(record, "banLevel"), "0");
    EXPECT_EQ(TextOf(record["avatar"], "uniqueid"), "");
    EXPECT_FALSE(TextOf(record["avatar"], "gender").isEmpty());
}

TEST_F(servicesBackend, RefusesAMissingOrUnknownToken)
{
    const QString token = SignIn(Sample("user"));
    QString forged = token;
    forged[0] = forged[0] == 'a' ? 'b' : 'a';
    const QString base = services.Address("baseURL");
    for (const QString& bearer : {QString(), QString(""), forged}) {
        SCOPED_TRACE("bearer \"" + bearer.toStdString() + "\"");
        EXPECT_EQ(Get(services.Address("loginURL"), bearer).status, 401);
        EXPECT_EQ(Get(base + "getWorldsScenes", bearer).status, 401);
        EXPECT_EQ(Get(base + "checkbannedips", bearer).status, 401);
        EXPECT_EQ(Post(base + "banplayer", {{"banLevel", "1"}, {"id", TextOf(UserRecord(token), "id")}}, bearer).status,
                  401);
    }
    EXPECT_EQ(TextOf(UserRecord(token), "banLevel"), "0");
}

TEST_F(servicesBackend, BansOnlyWithTheRightOrOneself)
{
    const QString base = services.Address("baseURL");
    const auto idOf = [&](const QString& name) { return TextOf(UserRecord(SignIn(Sample(name))), "id"); };
    const struct {
        const char* bearer;
        const char* target;
        const char* level;
        int status;
    } cases[] = {
        {"user", "speaker", "1", 403},     {"moderator", "speaker", "1", 403}, {"banned", "banned", "0", 403},
        {"security", "speaker", "1", 200}, {"admin", "presenter", "1", 200},   {"user", "user", "1", 200},
        {"admin", "presenter", "-1", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bearer) + " bans " + c.target + " to " + c.level);
        const QString target = idOf(c.target);
        EXPECT_EQ(Post(base + "banplayer", {{"banLevel", c.level}, {"id", target}}, SignIn(Sample(c.bearer))).status,
                  c.status);
    }
    for (const auto& [name, level] :
         {std::pair{"speaker", "1"}, {"presenter", "1"}, {"user", "1"}, {"banned", "1"}, {"moderator", "0"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TextOf(UserRecord(SignIn(Sample(name))), "banLevel"), level);
    }

    // An address: only its owner or someone with the right may list it.
    const QString own = QString::fromUtf8(Get(services.Service("publicIpServiceURL")).body).trimmed();
    EXPECT_EQ(Post(base + "addbanip", {{"ip", "203.0.113.7"}}, SignIn(Sample("moderator"))).status, 403);
    EXPECT_EQ(Post(base + "addbanip", {{"ip", "not an address"}}, SignIn(Sample("admin"))).status, 400);
    EXPECT_EQ(Post(base + "addbanip", {{"ip", own}}, SignIn(Sample("moderator"))).status, 200);
    EXPECT_EQ(Post(base + "addbanip", {{"ip", "203.0.113.8"}}, SignIn(Sample("security"))).status, 200);
    EXPECT_EQ(Get(base + "checkbannedips", SignIn(Sample("visitor01"))).Document(),
              Json::parse(R"([{"ip": ")" + own.toStdString() + R"("}, {"ip": "203.0.113.8"}])"));
}

TEST_F(servicesBackend, EchoesTheCallersAddressWithOneLineBreak)
{
    const Response response = Get(services.Service("publicIpServiceURL"));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "127.0.0.1\n");
}

TEST_F(servicesBackend, KeepsEverythingThroughAKillAndARestart)
{
    const QString password = services.Password();
    const QByteArray certificate = ReadFile(services.DataFolder() + "/certificate.pem");
    const QString admin = SignIn(Sample("admin"));
    const QString speaker = TextOf(UserRecord(SignIn(Sample("speaker"))), "id");
    ASSERT_EQ(Post(services.Address("baseURL") + "banplayer", {{"banLevel", "1"}, {"id", speaker}}, admin).status, 200);
    const QString address = services.Address("baseURL");

    services.KillAndRestart();
    EXPECT_EQ(services.Password(), password);
    EXPECT_EQ(ReadFile(services.DataFolder() + "/certificate.pem"), certificate);
    EXPECT_EQ(services.Address("baseURL"), address);
    EXPECT_EQ(TextOf(UserRecord(admin), "email"), Sample("admin"));
    EXPECT_EQ(TextOf(UserRecord(SignIn(Sample("speaker"))), "banLevel"), "1");

    services.Restart();
    EXPECT_EQ(TextOf(UserRecord(admin), "email"), Sample("admin"));
}

TEST_F(servicesBackend, HoldsTheSampleEvent)
{
    const QString base = services.Address("baseURL");
    const QString portal = services.Address("portalURL");
    EXPECT_EQ(Post(portal + "world/getWorldSettings", {{"worldName", "live"}}).Document(),
              Json::parse(R"({"isMultipleLoginPemitted": "no", "agoraAISupport": "yes"})"));
    EXPECT_EQ(Post(portal + "world/getWorldSettings", {{"worldName", "elsewhere"}}).body, R"("no-world-found")");
    EXPECT_EQ(Post(base + "getWorldTotalLimit", {{"worldName", "live"}}).body, "150");
    EXPECT_EQ(Post(base + "getWorldTotalLimit", {{"worldName", "elsewhere"}}).body, R"("no-world-found")");
    EXPECT_EQ(Post(base + "getSceneLimits", {{"worldName", "elsewhere"}}).status, 404);
    EXPECT_EQ(Post(base + "getAppVersion", {{"module", "version_android"}}).body, R"("1")");
    EXPECT_EQ(TextOf(services.Deployment()["config"], "version"), "1");

    const Json scenes = Get(base + "getWorldsScenes", SignIn(Sample("user"))).Document();
    const Json limits = Post(base + "getSceneLimits", {{"worldName", "live"}}).Document();
    ASSERT_EQ(scenes.size(), 6u);
    ASSERT_EQ(limits.size(), 6u);
    const struct {
        const char* kind;
        const char* label;
        const char* initial;
    } venues[] = {{"FUAYE", "foyer", "true"}, {"CONFERENCE", "hall", "false"}, {"CALISTAY", "0", "false"},
                  {"CALISTAY", "0", "false"}, {"ICOSPHERE", "1", "false"},     {"EXPO", "expo", "false"}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(venues[i].kind);
        EXPECT_EQ(TextOf(scenes[i], "sceneType"), venues[i].kind);
        EXPECT_EQ(TextOf(scenes[i], "sceneIndex"), venues[i].label);
        EXPECT_EQ(TextOf(scenes[i], "isInitialScene"), venues[i].initial);
        EXPECT_EQ(TextOf(scenes[i], "isMainFoyer"), venues[i].initial);
        EXPECT_EQ(TextOf(scenes[i], "isInLocations"), "true");
        EXPECT_EQ(TextOf(limits[i], "sceneUniqueID"), TextOf(scenes[i], "sceneUniqueID"));
        EXPECT_FALSE(TextOf(limits[i], "personLimit").isEmpty());
        // Every other venue is reached from the foyer, the two workshop rooms through one gate, and the foyer from
        // each.
        const Json& gates = scenes[i]["gateConnections"];
        EXPECT_EQ(gates.size(), i == 0 ? 4u : 1u);
        if (i == 0)
            EXPECT_EQ(gates["gate_workshop"], Json::array({"workshop", "workshop-b"}));
        if (i > 0)
            EXPECT_EQ(TextOf(gates.front().front()), TextOf(scenes[0], "sceneUniqueID"));
    }

    const QStringList visitors = services.VisitorEmails();
    ASSERT_EQ(visitors.size(), 10);
    for (const QString& visitor : visitors)
        EXPECT_EQ(TextOf(UserRecord(SignIn(visitor)), "email"), visitor);
    for (const char* role : {"admin", "moderator", "speaker", "presenter", "translator1", "translator2", "cameraman",
                             "security", "boothmaster", "quizmaster"})
        EXPECT_EQ(TextOf(UserRecord(SignIn(Sample(role))), "privilege"), role);
    EXPECT_EQ(TextOf(UserRecord(SignIn(Sample("banned"))), "banLevel"), "1");
    EXPECT_EQ(TextOf(UserRecord(SignIn(Sample("premade")))["avatar"], "uniqueid"), "0");
    EXPECT_FALSE(UserRecord(SignIn(Sample("noavatar"))).contains("avatar"));
}

TEST_F(servicesBackend, GivesAGuestATokenButNoRecord)
{
    const Response response =
        Post(services.Address("authenticationURL"),
             {{"firstName", "Ayşe"}, {"lastName", "Deniz"}, {"world", "live"}, {"isDynamicRoomGuest", "true"}});
    const QString token = TextOf(response.Document(), "token");
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(Get(services.Address("baseURL") + "getWorldsScenes", token).Document().size(), 6u);
    EXPECT_EQ(Get(services.Address("loginURL"), token).status, 403);
    EXPECT_EQ(Post(services.Address("baseURL") + "banplayer",
                   {{"banLevel", "1"}, {"id", TextOf(UserRecord(SignIn(Sample("user"))), "id")}}, token)
                  .status,
              403);
}

TEST_F(servicesBackend, WritesADeploymentThatTheClientReads)
{
    ASSERT_NO_THROW(Deployment::Load(services.DeploymentPath()));
    EXPECT_EQ(Deployment::trustedCertificate, services.DataFolder() + "/certificate.pem");
    EXPECT_FALSE(Deployment::automatedVisitor);
    EXPECT_EQ(ExampleGlobals::testAccountEmails, services.VisitorEmails());
    EXPECT_EQ(ExampleGlobals::testAccountPassword, services.Password());
    EXPECT_EQ(ExampleGlobals::publicIpServiceURL, services.Service("publicIpServiceURL"));
    const ConfigObject& config = ConfigObject::Shared();
    EXPECT_TRUE(config.QORWebSocketSystemEnabled);
    ASSERT_NE(config.ExactAdresses(), nullptr);
    EXPECT_EQ(config.ExactAdresses()->WorldName, "live");
    EXPECT_TRUE(config.ExactAdresses()->webSocketURL.startsWith("wss://127.0.0.1:"));

    // The client's own trust, with nothing set per request, accepts the services' certificate.
    Tls::Trust(Deployment::trustedCertificate);
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(ExampleGlobals::publicIpServiceURL))));
    ASSERT_TRUE(Eventually([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->readAll(), "127.0.0.1\n");
}

} // namespace
