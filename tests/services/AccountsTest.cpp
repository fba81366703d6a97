#include "services/ServicesFixture.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using servicesAccounts = ServicesTest;

TEST_F(servicesAccounts, SignsUpOnceForEachAddressAndSignsTheNewAccountIn)
{
    const Form form = {{"lang", "eng"},          {"worldName", "live"}, {"email", "New.Person@Example.com"},
                       {"password", "Pw 12345"}, {"firstName", "New"},  {"lastName", "Person"},
                       {"companyName", "Acme"}};
    const Response made = Post(services.Address("portalURL") + "user_dashboard/signUpFromApp", form);
    ASSERT_EQ(made.status, 200);
    EXPECT_EQ(made.Document()["error"], false);
    const Json record = UserRecord(SignIn("new.person@example.com", "Pw 12345"));
    EXPECT_EQ(TextOf(record, "firstName"), "New");
    EXPECT_EQ(TextOf(record, "privilege"), "user");

    const Response taken = Post(services.Address("portalURL") + "user_dashboard/signUpFromApp", form);
    EXPECT_EQ(taken.Document()["error"], true);
    EXPECT_EQ(TextOf(taken.Document(), "message"), "There is already an account with this e-mail.");
}

TEST_F(servicesAccounts, GrantsTheQuickEventAdministratorOnlyWhereTheEventAllowsIt)
{
    const QString password = services.Service("quickEventPassword");
    ASSERT_FALSE(password.isEmpty());
    const auto quick = [&](const QString& number, const QString& privilege) {
        const Response made = Post(services.Address("baseURL") + "register", {{"usernumber", number},
                                                                              {"name", "Kim"},
                                                                              {"companyname", "Quorlin"},
                                                                              {"privilege", privilege},
                                                                              {"password", password},
                                                                              {"world", "live"}});
        EXPECT_EQ(TextOf(made.Document(), "message"), "success");
        const Response token = Post(services.Address("authenticationURL"),
                                    {{"usernumber", number}, {"password", password}, {"world", "live"}});
        return UserRecord(TextOf(token.Document(), "token"));
    };
    const Json refused = quick("101", "admin");
    EXPECT_EQ(TextOf(refused, "privilege"), "user");
    EXPECT_EQ(TextOf(refused, "usernumber"), "101");
    EXPECT_EQ(TextOf(refused, "name"), "Kim");
    EXPECT_TRUE(refused["avatar"].is_object());
    EXPECT_FALSE(refused.contains("email"));

    services.Sql("INSERT OR REPLACE INTO settings (key, value) VALUES ('quickEventAdminAllowed', 'yes')");
    EXPECT_EQ(TextOf(quick("102", "admin"), "privilege"), "admin");

    const Response wrong = Post(services.Address("baseURL") + "register",
                                {{"usernumber", "103"}, {"name", "Kim"}, {"password", "guess"}, {"world", "live"}});
    EXPECT_EQ(wrong.status, 400);
}

TEST_F(servicesAccounts, WritesThePasswordMailWithAResetLinkIntoTheMailFolder)
{
    const QString url = services.Address("sendMailURL");
    EXPECT_EQ(TextOf(Post(url, {{"email", "nobody@x.test"}, {"lang", "eng"}, {"world", "live"}}).Document(), "message"),
              "error2");
    EXPECT_EQ(TextOf(Post(url, {{"email", Sample("admin")}, {"lang", "eng"}, {"world", "live"}}).Document(), "message"),
              "success");
    const QDir mail(services.DataFolder() + "/mail");
    const QStringList files = mail.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile file(mail.filePath(files[0]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith("To: " + Sample("admin") + "\n"));
    EXPECT_TRUE(text.contains(
        QRegularExpression(R"(https://127\.0\.0\.1:\d+/portal/user_dashboard/resetPassword\?token=[0-9a-f]{48})")));
}

TEST_F(servicesAccounts, DeletesAnAccountOnlyWithItsPasswordAndChangesNamesOnlyForItsBearer)
{
    const QString token = SignIn(Sample("visitor01"));
    const Response changed = Post(services.Address("updateinfoURL"),
                                  {{"firstName", " Vera "}, {"lastName", "Ng"}, {"companyName", "Co"}}, token);
    EXPECT_EQ(TextOf(changed.Document(), "message"), "success");
    EXPECT_EQ(TextOf(UserRecord(token), "firstName"), "Vera");
    EXPECT_EQ(
        Post(services.Address("updateinfoURL"), {{"firstName", "X"}, {"lastName", "Y"}, {"companyName", "Z"}}).status,
        401);

    const QString url = services.Address("portalURL") + "user_dashboard/deleteMe";
    const struct {
        QString email;
        QString password;
        const char* message;
    } cases[] = {
        {Sample("visitor01"), "", "invalid-parameters"},
        {Sample("visitor01"), "wrong", "wrong-password"},
        {Sample("nobody"), services.Password(), "no-user-found"},
        {Sample("visitor01"), services.Password(), "deleted"},
        {Sample("visitor01"), services.Password(), "no-user-found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(TextOf(Post(url, {{"email", c.email}, {"password", c.password}}).Document(), "message"), c.message);
    }
    // The deleted account's token speaks for nobody.
    EXPECT_EQ(Get(services.Address("loginURL"), token).status, 401);
}

} // namespace

namespace {

using servicesDynamicRooms = ServicesTest;

TEST_F(servicesDynamicRooms, AMemberMakesARoomInTheirOwnNameThatAnyoneCanLookUp)
{
    const QString portal = services.Address("portalURL");
    const QString token = SignIn(Sample("visitor02"));
    const auto create = [&](const QString& name, const QString& owner, const QString& world = "live") {
        return Post(portal + "dynamicroom/createDynamicRoom",
                    {{"roomName", name},
                     {"connectedWorldName", world},
                     {"roomOwnerEmail", owner},
                     {"isPrivate", "public"},
                     {"roomSceneIndex", "1"}},
                    token);
    };
    const struct {
        QString name;
        QString world;
        const char* word;
    } cases[] = {
        {"", "live", "invalid-length"},           {"a-name-of-21-letters!", "live", "invalid-length"},
        {"my_room", "live", "invalid-room-name"}, {"Upper", "live", "invalid-room-name"},
        {"my-room", "elsewhere", "no-world"},     {"my-room", "live", "created"},
        {"my-room", "live", "already-exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(TextOf(create(c.name, Sample("visitor02"), c.world).Document()), c.word);
    }
    // Nobody makes a room in another's name.
    EXPECT_EQ(create("other-room", Sample("admin")).status, 403);

    const Json room = Post(portal + "dynamicroom/getDynamicRoom", {{"roomNameID", "my-room"}}).Document();
    EXPECT_EQ(room, (Json{{"connectedWorldName", "live"}, {"roomSceneIndex", "1"}}));
    EXPECT_EQ(TextOf(Post(portal + "dynamicroom/getDynamicRoom", {{"roomNameID", "nothing"}}).Document()), "error");
    EXPECT_EQ(TextOf(Post(portal + "dynamicroom/getDynamicRoomSettings", {}).Document(), "maxUserCount"), "20");
    EXPECT_EQ(Post(portal + "scene/getAllDynamicRoomReferences", {}).Document().size(), 2u);
}

} // namespace
