#include "support/Visits.h"

#include <memory>

namespace {

/// The texts of the chat entries that `client` shows, as "sender: message (note)".
QStringList Entries(Client& client)
{
    QStringList entries;
    for (int i = 0; client.Showing(QString("ChatEntries/Element %1").arg(i)); ++i) {
        const QString entry = QString("ChatEntries/Element %1/").arg(i);
        QString line = client.Text(entry + "Sender") + ": " + client.Text(entry + "Message");
        if (const QString note = client.Text(entry + "Note"); !note.isEmpty())
            line += " (" + note + ")";
        entries << line;
    }
    return entries;
}

void Say(Client& client, const QString& text)
{
    client.Type("ChatField", text);
    client.Click("BTN_SendChat");
}

QString Row(const QString& id)
{
    return "UserList/" + id + "(UserList)";
}

} // namespace

// Three visitors in separate clients chat in the foyer: a line reaches everyone, a whisper only its receiver, markup
// shows as typed; one asks for a card that is accepted and opened, another's question is declined.
TEST(journey, mingle_social)
{
    LocalServices services;
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    Client cem("cem", ClientDeployment(services));
    SignIn(ada, visitors[0], services.Password());
    SignIn(bora, visitors[1], services.Password());
    SignIn(cem, visitors[2], services.Password());
    const QString adaId = Enter(ada);
    const QString boraId = Enter(bora);
    const QString cemId = Enter(cem);
    for (Client* client : {&ada, &bora, &cem})
        client->WaitUntil("everyone in the list", [&] {
            int rows = 0;
            for (const QString& id : {adaId, boraId, cemId})
                rows += client->Showing(Row(id)) ? 1 : 0;
            return rows == 2;
        });
    const QString boraName = ada.Text(Row(boraId) + "/PlayerName");
    const QString adaSeen = bora.Text(Row(adaId) + "/PlayerName");
    ASSERT_FALSE(boraName.isEmpty());
    ASSERT_FALSE(adaSeen.isEmpty());

    // A line to everyone.
    for (Client* client : {&ada, &bora, &cem})
        client->Click("BTN_Chat");
    Say(ada, "Hello, everyone");
    for (Client* client : {&ada, &bora, &cem})
        client->WaitUntil("Ada's line", [&] { return Entries(*client).contains(adaSeen + ": Hello, everyone"); });

    // A whisper from the row's button reaches Bora and nobody else.
    ada.Click(Row(boraId) + "/BTN_Whisper");
    const QString prefill = ada.Text("ChatField");
    EXPECT_EQ(prefill, "@" + QString(boraName).remove(' ') + " ");
    Say(ada, prefill.toUpper() + "just for you");
    bora.WaitUntil("the whisper",
                   [&] { return Entries(bora).contains(adaSeen + ": just for you (to me (Private Message))"); });
    ada.WaitUntil("the own whisper", [&] {
        return Entries(ada).contains(adaSeen + ": just for you (@" + QString(boraName).remove(' ').toUpper() + ")");
    });

    // Markup is shown as typed, and separators stay in the message.
    const QString markup = "<b>bold</b> <img src=\"http://127.0.0.1:9/x.png\"> a ][ b | c";
    Say(bora, markup);
    cem.WaitUntil("Bora's markup", [&] { return Entries(cem).join('\n').contains(markup); });
    EXPECT_EQ(cem.Property("ChatEntries/Element 1/Message", "textFormat"), "PlainText");
    EXPECT_FALSE(Entries(cem).join('\n').contains("just for you"));
    cem.Click("ChatEntries/Element 1/Message");
    EXPECT_EQ(TextOf(cem.Ask("clipboard")), markup + "\n");
    cem.WaitFor("ChatEntries/Element 1/Message/CopiedNotice");
    cem.Picture("chat");

    // Shift+Return starts a new line and keeps what was typed; Return then sends it.
    cem.Type("ChatField", "first");
    cem.KeyDown(Qt::Key_Shift);
    cem.Tap(Qt::Key_Return);
    cem.KeyUp(Qt::Key_Shift);
    cem.WaitUntil("the new line", [&] { return cem.Text("ChatField") == "first\n"; });
    cem.Tap(Qt::Key_Return);
    const QString cemSeen = ada.Text(Row(cemId) + "/PlayerName");
    ada.WaitUntil("the two-line message", [&] { return Entries(ada).contains(cemSeen + ": first\n"); });

    // Calls that claim another sender are dropped: a line in Ada's name, and a card question in Ada's name.
    const qsizetype adaLines = Entries(bora).size();
    cem.Ask("call", {{"target", boraId.toStdString()},
                     {"call", "SendChatMessage"},
                     {"arguments", {adaSeen.toStdString(), "forged"}}});
    cem.Ask("call",
            {{"target", boraId.toStdString()}, {"call", "ProfileRequestEvent"}, {"arguments", {adaId.toStdString()}}});
    bora.WaitUntil("the dropped calls", [&] { return bora.Log().count("Dropped a") >= 2; });
    EXPECT_EQ(Entries(bora).size(), adaLines);
    EXPECT_FALSE(bora.Showing("notification(" + adaId + ")"));

    // Ada asks for Bora's card; Bora accepts and Ada sees it.
    ada.Click(Row(boraId) + "/BTN_RequestCard");
    ada.WaitFor(Row(boraId) + "/Pending");
    bora.WaitFor("notification(" + adaId + ")/BTN_Accept");
    bora.Picture("card-request");
    bora.Click("notification(" + adaId + ")/BTN_Accept");
    ada.WaitFor(boraId + "(User_IDCard)");
    EXPECT_EQ(ada.Text(boraId + "(User_IDCard)/CardEmail"), visitors[1]);
    EXPECT_EQ(ada.Text(boraId + "(User_IDCard)/CardName"), boraName);
    ada.WaitFor(Row(boraId) + "/BTN_RequestCard");
    ada.Picture("card-open");
    ada.Click(boraId + "(User_IDCard)/BTN_CloseCard");
    ada.WaitUntilGone(boraId + "(User_IDCard)");

    // Cem asks for Ada's card; Ada declines, and Cem's row is idle again with no card.
    cem.Click(Row(adaId) + "/BTN_RequestCard");
    ada.WaitFor("notification(" + cemId + ")/BTN_Decline");
    ada.Click("notification(" + cemId + ")/BTN_Decline");
    cem.WaitForText("notificationInfo(" + cemId + ")/NoticeText", "has declined the business card query.");
    cem.WaitFor(Row(adaId) + "/BTN_RequestCard");
    EXPECT_FALSE(cem.Showing(adaId + "(User_IDCard)"));

    // Cem offers his card to Bora, who accepts and sees it; offered again, it is one Bora has already.
    cem.Click(Row(boraId) + "/BTN_OfferCard");
    bora.WaitFor("notification(" + cemId + ")/BTN_Accept");
    EXPECT_TRUE(
        bora.Text("notification(" + cemId + ")/NoticeText").endsWith(" would like to send you their business card."));
    bora.Click("notification(" + cemId + ")/BTN_Accept");
    bora.WaitFor(cemId + "(User_IDCard)");
    EXPECT_EQ(bora.Text(cemId + "(User_IDCard)/CardEmail"), visitors[2]);
    cem.WaitFor(Row(boraId) + "/BTN_OfferCard");
    cem.Click(Row(boraId) + "/BTN_OfferCard");
    cem.WaitForText("notificationInfo(" + cemId + ")/NoticeText", "already has your business card.");
    cem.WaitFor(Row(boraId) + "/BTN_OfferCard");
}

// In a crowd the plates and the participant list stay legible, on a desktop window and on a phone held sideways.
TEST(journey, mingle_plates)
{
    constexpr int kVisitors = 8;
    LocalServices services;
    const auto crowd = AutomatedVisitors(services, kVisitors);
    Client ada("ada", ClientDeployment(services));
    SignIn(ada, "user@quorlin.test", services.Password());
    Enter(ada);
    ada.WaitUntil("the crowd in the list", [&] {
        return ada.Ask("players").size() == kVisitors + 1 && !ada.Showing("NoOneUserList")
               && ada.Property("UserList", "contentHeight").get<double>() > 50.0 * kVisitors;
    });
    ada.WaitFrames(200);
    ada.Click("BTN_Chat");
    ada.Picture("crowd-desktop");
    ada.Resize(844, 390);
    ada.WaitFrames(30);
    ada.Picture("crowd-phone");
    // The list scrolls inside the phone's screen instead of running off it, and the plates of the near stay up.
    EXPECT_GT(ada.Property("UserList", "contentHeight").get<double>(),
              ada.Property("UserList", "height").get<double>());
}
