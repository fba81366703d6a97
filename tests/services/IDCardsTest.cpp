#include "services/ServicesFixture.h"

namespace {

using servicesIDCards = ServicesTest;

TEST_F(servicesIDCards, ACardIsReadOnlyAfterTheOtherPartyApproves)
{
    const QString anaToken = SignIn(Sample("visitor01"));
    const QString boraToken = SignIn(Sample("visitor02"));
    const QString cemToken = SignIn(Sample("visitor03"));
    const QString ana = TextOf(UserRecord(anaToken), "id");
    const QString bora = TextOf(UserRecord(boraToken), "id");
    const QString portal = services.Address("portalURL") + "idcard/";
    const auto form = [](const QString& me, const QString& target) {
        return Form{{"meUserID", me}, {"targetUserID", target}, {"worldName", "live"}};
    };

    // Ana asks for Bora's card.
    EXPECT_EQ(Post(portal + "retrieve", form(ana, bora), anaToken).body, R"("no-friend-connection")");
    EXPECT_EQ(Post(portal + "requestShare", form(ana, bora), anaToken).body, R"("success")");
    // Neither the asker nor a third visitor may approve it; Bora may.
    EXPECT_EQ(Post(portal + "approve", form(bora, ana), anaToken).status, 403);
    EXPECT_EQ(Post(portal + "approve", form(bora, ana), cemToken).status, 403);
    EXPECT_EQ(Post(portal + "retrieve", form(ana, bora), cemToken).status, 403);
    EXPECT_EQ(Post(portal + "approve", form(bora, ana), boraToken).body, R"("success")");
    const Json card = Post(portal + "retrieve", form(ana, bora), anaToken).Document();
    EXPECT_EQ(TextOf(card, "email"), Sample("visitor02"));
    EXPECT_EQ(TextOf(card, "instagram"), "#");
    EXPECT_EQ(Post(portal + "approve", form(bora, ana), boraToken).body, R"("impossible-state-error")");

    // Bora offers his card... to Ana, who has it already; Ana offers hers, and Bora declines.
    EXPECT_EQ(Post(portal + "requestShare", form(ana, bora), boraToken).body, R"("already-exists")");
    EXPECT_EQ(Post(portal + "requestShare", form(bora, ana), anaToken).body, R"("success")");
    EXPECT_EQ(Post(portal + "reject", form(ana, bora), anaToken).status, 403);
    EXPECT_EQ(Post(portal + "reject", form(ana, bora), boraToken).body, R"("success")");
    EXPECT_EQ(Post(portal + "retrieve", form(bora, ana), boraToken).body, R"("no-friend-connection")");

    const struct {
        Form fields;
        QString token;
        int status;
        QByteArray body;
    } refused[] = {
        {form(ana, bora), {}, 401, {}},
        {form(ana, ana), anaToken, 200, R"("invalid-parameters")"},
        {form(ana, ""), anaToken, 200, R"("invalid-parameters")"},
        {form(ana, "nobody"), anaToken, 200, R"("user-could-not-find")"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.fields[1].second.toStdString());
        const Response response = Post(portal + "requestShare", c.fields, c.token);
        EXPECT_EQ(response.status, c.status);
        if (!c.body.isEmpty())
            EXPECT_EQ(response.body, c.body);
    }
}

} // namespace
