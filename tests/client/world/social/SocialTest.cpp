/*
 * Checks how chat text is taken apart and copied, and how the ID card shows a person's data and
 * opens their links. The chat tests run table cases through static functions: Compose reads what
 * was typed, Split separates a received line into sender and message, and Copied gives the
 * clipboard text. The card test creates the prefab under a holder, gives it a JSON object, and
 * after two steps reads its fields and calls its link and copy methods.
 */
#include "client/startup/widgets/UICopyText.h"
#include "client/world/social/CustomPhotonChatApp.h"
#include "client/world/social/UserIDCard.h"
#include "support/SceneTest.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using Chat = CustomPhotonChatApp;

// A leading line break is dropped, and nothing is sent if no text remains. After an @, the text up
// to the first space is the receiver with its capitals kept, and the rest is the message. Without
// a space there is no whisper, while "@ " gives one with both parts empty.
TEST(Chat, ReadsTheTypedTextAsALineAWhisperOrNothing)
{
    const struct {
        const char* typed;
        Chat::Outgoing::Kind kind;
        const char* message;
        const char* receiver;
    } cases[] = {
        {"hello", Chat::Outgoing::Everyone, "hello", ""},
        {"\nhello", Chat::Outgoing::Everyone, "hello", ""},
        {"\n", Chat::Outgoing::None, "", ""},
        {"", Chat::Outgoing::None, "", ""},
        {"@AyseKaya see you | at 5 ][ ok", Chat::Outgoing::Whisper, "see you | at 5 ][ ok", "AyseKaya"},
        {"@aysekaya", Chat::Outgoing::None, "", ""},
        {"@ ", Chat::Outgoing::Whisper, "", ""},
        {"a ][ b", Chat::Outgoing::Everyone, "a ][ b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Chat::Outgoing out = Chat::Compose(c.typed);
        EXPECT_EQ(out.kind, c.kind);
        EXPECT_EQ(out.message, c.message);
        EXPECT_EQ(out.receiver, c.receiver);
    }
}

TEST(Chat, AMessageKeepsSeparatorsAndBarsWholeOnScreenAndOnTheClipboard)
{
    const struct {
        const char* line;
        const char* sender;
        const char* message;
    } cases[] = {
        {"Ana][hello", "Ana", "hello"},
        {"Ana][a ][ b][c", "Ana", "a ][ b][c"},
        {"Ana Lee][x | y | z", "Ana Lee", "x | y | z"},
        {"Ana][<b>not bold</b> <img src=\"http://example.com/a.png\">", "Ana",
         "<b>not bold</b> <img src=\"http://example.com/a.png\">"},
        {"Ana][", "Ana", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Only the first separator splits, so "Ana][a ][ b][c" gives Ana and "a ][ b][c".
        const auto [sender, message] = Chat::Split(c.line);
        EXPECT_EQ(sender, c.sender);
        EXPECT_EQ(message, c.message);
        // Copied chat ends with a line break, so several messages pasted in a row stay on separate
        // lines. The BASIC kind below adds nothing.
        EXPECT_EQ(UICopyText::Copied(UICopyText::CHAT, message), message + "\n");
    }
    EXPECT_EQ(UICopyText::Copied(UICopyText::BASIC, "a | b"), "a | b");
}

class IDCardView : public SceneTest { };

TEST_F(IDCardView, FillsBothSidesShowsOnlyRealLinksAndOpensOnlyWebAddresses)
{
    ASSERT_TRUE(LoadCanvas("Item { id: holder; objectName: \"Holder\"; anchors.fill: parent }"));
    const GameObject view = Instantiate("PFB_User_IDCard", Find("Holder"));
    ASSERT_TRUE(view);
    // The object is set before the steps below, which give the card time to fill its fields from
    // it.
    view.Get<UserIDCard>()->idCardObject = ParseJson(R"J({
        "pp": "", "email": "ana@example.com", "firstname": "Ana", "lastname": "<i>Lee</i>",
        "phonenumber": "+90 555", "facebook": "javascript:alert(1)", "twitter": "https://x.example/ana",
        "instagram": "#", "linkedin": "file:///etc/passwd", "discord": "#", "companyname": "Engines",
        "department": "R&D", "position": "Lead", "jobdetails": "", "country": "TR", "state": "Izmir",
        "other": "Kordon 1", "bio": "Hi | there ][", "qr": ""})J");
    Step(2);
    const UserIDCard& card = *view.Get<UserIDCard>();
    EXPECT_EQ(card.frontNameText.Text(), "Ana <i>Lee</i>");
    EXPECT_EQ(card.frontNameText.Property("textFormat").toInt(), Qt::PlainText);
    // The address is put together from other, state and country, in that order.
    EXPECT_EQ(card.backAddressText.Text(), "Kordon 1 Izmir / TR");
    EXPECT_EQ(card.backBioText.Text(), "Hi | there ][");
    // A lone # stands for no link and hides the button. The Facebook button stays although its
    // address is no web link, so the refusal has to come on opening.
    EXPECT_FALSE(card.but_Insta.ActiveSelf());
    EXPECT_FALSE(card.but_discord.ActiveSelf());
    EXPECT_TRUE(card.but_Facebook.ActiveSelf());

    UserIDCard& mutableCard = *view.Get<UserIDCard>();
    mutableCard.OpenLinkFacebook();
    mutableCard.OpenLinkLinkedin();
    mutableCard.OpenLinkX();
    // Comparing the whole list shows that the other two calls opened nothing.
    EXPECT_EQ(device->openedLinks, QStringList{"https://x.example/ana"});

    mutableCard.CopyBio();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Hi | there ][");
}

} // namespace
