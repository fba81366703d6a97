#include "support/Visits.h"

namespace {

/// A copy of the bundles that the build made, which a test may spoil before the services serve it.
struct Shelf {
    Shelf()
    {
        for (const QFileInfo& file : QDir(BuiltProgram("venues")).entryInfoList(QDir::Files))
            QFile::copy(file.filePath(), folder.filePath(file.fileName()));
    }
    QString File(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

/// Presses start and expects the entry to end on the start panel with the connection notice, once: the client
/// neither reconnects nor tries the venue again by itself.
void EntryEndsOnTheStartPanel(Client& client, const QString& why)
{
    const auto count = [&](const char* line) { return client.Log().count(line); };
    const qsizetype connections = count("Connected to the multiplayer service");
    const qsizetype failures = count("could not be loaded");
    client.Click("BTN_Start");
    client.WaitFor("ConnectionErrorPanel");
    EXPECT_THAT(client.Log().toStdString(), testing::HasSubstr(why.toStdString()));
    const QString notice = client.Text("ConnectionErrorPanel/PopupText");
    EXPECT_TRUE(notice.contains("connection") || notice.contains("Bağlantı")) << notice.toStdString();
    client.Picture("notice");
    client.WaitFrames(180);
    EXPECT_EQ(client.Scene(), "Launcher");
    EXPECT_TRUE(client.Showing("StartPanel"));
    EXPECT_EQ(count("could not be loaded"), failures + 1);
    EXPECT_LE(count("Connected to the multiplayer service"), connections + 1);
    client.Click("BTN_ConnectionErrorOK");
    client.WaitUntilGone("ConnectionErrorPanel");
}

} // namespace

// A venue whose bundle was altered on the way, and then one that cannot be downloaded at all: each ends on the start
// panel with a notice, and the visitor can simply try again.
TEST(journey, brokenVenue)
{
    Shelf shelf;
    QByteArray bundle = ReadFile(shelf.File("foyer.rcc"));
    bundle[bundle.size() / 2] = char(bundle[bundle.size() / 2] ^ 0x20);
    WriteFile(shelf.File("foyer.rcc"), bundle);
    LocalServices services(shelf.folder.path());
    Client ada("ada", ClientDeployment(services));
    SignIn(ada, services.VisitorEmails()[0], services.Password());

    EntryEndsOnTheStartPanel(ada, "foyer does not match its SHA-256");
    QFile::remove(shelf.File("foyer.rcc"));
    EntryEndsOnTheStartPanel(ada, "could not be downloaded: HTTP 404");
}

namespace {

/// The role that `client` has heard for the player `id`.
QString RoleOf(Client& client, const QString& id)
{
    return TextOf(client.Ask("players").value(id.toStdString(), Json::object()), "role");
}

} // namespace

// Moderation calls reach a visitor from others in the room: one from someone whose role lacks the control changes
// nothing, while the same call from a role that holds it is obeyed.
TEST(journey, moderation)
{
    LocalServices services;
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    Client ece("ece", ClientDeployment(services));
    SignIn(ada, services.VisitorEmails()[0], services.Password());
    SignIn(bora, services.VisitorEmails()[1], services.Password());
    SignIn(ece, "security@quorlin.test", services.Password());
    const QString adaId = Enter(ada);
    const QString boraId = Enter(bora);
    const QString eceId = Enter(ece);
    for (Client* sender : {&ada, &ece})
        sender->WaitUntil("Bora", [&] { return sender->Ask("players").contains(boraId.toStdString()); });
    // A call is checked against the role that the target has heard for its sender.
    bora.WaitUntil("the senders' roles",
                   [&] { return RoleOf(bora, adaId) == "user" && RoleOf(bora, eceId) == "security"; });

    const struct {
        const char* call;
        Json arguments;
    } calls[] = {
        {"MuteByAdmin", {true}}, {"GoToNewScene", {"0eoj0u2k"}}, {"BanPlayerEvent", {}}, {"QuitApplication", {}}};
    for (const auto& c : calls)
        ASSERT_TRUE(ada.Ask("call", {{"target", boraId}, {"call", c.call}, {"arguments", c.arguments}})) << c.call;
    // A call from the security account afterwards shows that Ada's calls had time to arrive.
    ASSERT_TRUE(ece.Ask("call", {{"target", boraId}, {"call", "MuteByAdmin"}, {"arguments", {true}}}));
    bora.WaitUntil("the mute by security", [&] { return bora.Ask("moderated").value("mutedByAdmin", false); });
    const Json moderated = bora.Ask("moderated");
    EXPECT_EQ(moderated.value("banLevel", -1), 0);
    EXPECT_TRUE(moderated.value("appStarted", false));
    EXPECT_EQ(TextOf(moderated, "roomID"), "foyer");
    EXPECT_EQ(bora.Scene(), "Foyer");
    EXPECT_TRUE(bora.Ask("room").value("inRoom", false));

    // Security sends her out; her client obeys, ends the visit and stays on the start scene.
    ASSERT_TRUE(ece.Ask("call", {{"target", boraId}, {"call", "QuitApplication"}, {"arguments", Json::array()}}));
    bora.WaitForScene("Launcher");
    bora.WaitFrames(60);
    EXPECT_EQ(bora.Scene(), "Launcher");
    EXPECT_FALSE(bora.Ask("moderated").value("appStarted", true));
    bora.Picture("sent-out-by-security");
}
