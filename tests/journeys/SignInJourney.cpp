#include "support/Client.h"
#include "support/Visits.h"

#include <QDirIterator>
#include <QWebSocket>

namespace {

constexpr QSize kPhone(844, 390);

} // namespace

TEST(journey, signin)
{
    LocalServices services;
    Client ozan("ozan", ClientDeployment(services));
    ToStartScene(ozan);
    ozan.WaitFor("LoginPanel");
    ozan.Picture("login");

    ozan.Type("EmailInput", "User@Quorlin.Test");
    ozan.Type("PasswordInput", "not the password");
    ozan.Click("BTN_Login");
    ozan.WaitForText("LoginPrompt/PromptText", "Wrong email or password.");
    ozan.Picture("wrong-password");

    ozan.Type("PasswordInput", services.Password());
    ozan.Click("RememberMe");
    ozan.Click("BTN_Login");
    ozan.WaitFor("StartPanel");
    ozan.WaitForText("LoginNameText", "Ozan Polat");
    ozan.WaitUntil("the login background to fade", [&] { return ozan.Property("LoginGlow", "opacity") == 0; });
    ozan.Picture("start-panel");

    // After a restart the form holds the remembered login, and the password came from the keyring.
    ozan.Restart();
    ozan.WaitFor("LoginPanel");
    ozan.WaitUntil("the remembered login", [&] {
        return ozan.Text("EmailInput") == "user@quorlin.test" && ozan.Text("PasswordInput") == services.Password();
    });
    QDirIterator preferences(ozan.Home() + "/config", QDir::Files, QDirIterator::Subdirectories);
    while (preferences.hasNext())
        EXPECT_FALSE(ReadFile(preferences.next()).contains(services.Password().toUtf8()));
    EXPECT_FALSE(ozan.Log().contains(services.Password()));
    ozan.Click("BTN_Login");
    ozan.WaitFor("StartPanel");

    // The start panel in Turkish and on a phone held sideways.
    ozan.Click("Toggle_TR");
    ozan.WaitForText("BTN_Start", "BAŞLA");
    ozan.Picture("start-panel-turkish");
    ozan.Resize(kPhone.width(), kPhone.height());
    ozan.Picture("start-panel-phone");
    ozan.Click("BTN_Logout");
    ozan.WaitFor("LoginPanel");
    ozan.Picture("login-phone-turkish");
    ozan.Quit();
}

TEST(journey, signin_banned_and_full)
{
    LocalServices services;
    // A world that holds nobody more: the limit is read as the start scene opens.
    services.Sql("UPDATE worlds SET totalLimit = 0");
    Client bora("bora", ClientDeployment(services), Client::Display::None);
    ToStartScene(bora);
    bora.Type("EmailInput", "banned@quorlin.test");
    bora.Type("PasswordInput", services.Password());
    bora.Click("BTN_Login");
    bora.WaitFor("BanPanel");
    bora.Picture("banned");
    bora.Click("BTN_BanOK");

    // A banned user may still enter, but a full world offers the queue instead.
    bora.Click("BTN_Start");
    bora.WaitFor("WorldFullPanel");
    bora.Picture("world-full");
    bora.Click("BTN_WorldFullCancel");
    bora.WaitUntilGone("WorldFullPanel");
    bora.Quit();
}

TEST(journey, signin_queue)
{
    LocalServices services;
    services.Sql("UPDATE worlds SET totalLimit = 1");

    // Someone already in the world holds its one place. Standing in a world needs the world scenes, which this
    // build lacks, so the test says on the channel what a visitor's world would say.
    QWebSocket occupant;
    occupant.setSslConfiguration(services.Tls());
    bool welcomed = false;
    QObject::connect(&occupant, &QWebSocket::textMessageReceived,
                     [&](const QString& text) { welcomed = welcomed || text.contains("handShakeStart"); });
    occupant.open(QUrl(TextOf(services.Deployment()["config"]["backendAdresses"][1], "webSocketURL")));
    ASSERT_TRUE(Eventually([&] { return welcomed; }));
    const Json presence = {
        {"type", "operation"},
        {"operationCode", "AllInOne"},
        {"operationExtra",
         {{"worldName", "live"}, {"userEmail", "visitor01@quorlin.test"}, {"userCurrentRoomId", "foyer"}}}};
    occupant.sendTextMessage(Serialise(presence));

    Client ece("ece", ClientDeployment(services));
    ToStartScene(ece);
    ece.Type("EmailInput", "visitor02@quorlin.test");
    ece.Type("PasswordInput", services.Password());
    ece.Click("BTN_Login");
    ece.WaitFor("StartPanel");
    ece.Click("BTN_Start");
    ece.WaitFor("WorldFullPanel");
    ece.Click("BTN_QueueUp");
    ece.WaitForText("QueuePanel/PopupText", "Your waiting number is");
    ece.Picture("queue");
    EXPECT_EQ(ece.Property("Toggle_TR", "enabled"), false);

    // The place frees: the channel gives the turn, and the start scene goes on without the gates.
    occupant.close();
    ece.WaitUntilGone("QueuePanel");
    ece.WaitForScene("Foyer");
    ece.Quit();
}
