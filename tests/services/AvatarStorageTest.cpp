#include "services/ServicesFixture.h"

#include <QBuffer>
#include <QImage>

namespace {

// Named so that `scripts/test -R services` picks them out.
using servicesAvatars = ServicesTest;

QByteArray Png()
{
    QImage image(6, 10, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(servicesAvatars, KeepsTheSavedDescriptionInTheUserRecord)
{
    const QString token = SignIn(Sample("user"));
    const QByteArray saved = R"({"gender":"2","hair":"703","avatarLOD":"abc","uniqueid":"","dynamicItems":{}})";
    EXPECT_EQ(PutJson(services.Address("updateAvatarURL"), saved, token).status, 200);
    EXPECT_EQ(UserRecord(token)["avatar"], ParseJson(saved));
    EXPECT_EQ(PutJson(services.Address("updateAvatarURL"), "[1]", token).status, 400);
    EXPECT_EQ(PutJson(services.Address("updateAvatarURL"), saved).status, 401);
    EXPECT_EQ(UserRecord(token)["avatar"], ParseJson(saved));
}

TEST_F(servicesAvatars, StoresASnapshotAndServesItAtTheLinkItGives)
{
    const QString token = SignIn(Sample("user"));
    const QString id = TextOf(UserRecord(token), "id");
    const QString base = services.Address("baseURL");
    const QByteArray png = Png();
    const Response stored = Post(base + "handleAvatarLOD", {{"avatar64", png.toBase64()}, {"userID", id}}, token);
    ASSERT_EQ(stored.status, 200);
    const QString link = QString::fromUtf8(stored.body);
    EXPECT_TRUE(link.startsWith("https://127.0.0.1:")) << link.toStdString();
    EXPECT_TRUE(link.endsWith("/lod.png"));

    // The hub's download adds the version and a cache key, which the picture's address ignores.
    const Response picture = Get(link + "?ver=00000000-0000-0000-0000-000000000000?key=123456");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.body, png);

    const QString other = SignIn(Sample("admin"));
    EXPECT_EQ(Post(base + "getAvatarLodURL", {{"userID", id}}, other).body, link.toUtf8());
    EXPECT_EQ(Post(base + "getavatarlod", {{"id", id}, {"world", "live"}}, other).body, link.toUtf8());
    EXPECT_EQ(Post(base + "getavatarlod", {{"id", "nobody"}, {"world", "live"}}, other).status, 404);
}

TEST_F(servicesAvatars, RefusesSomeoneElsesSnapshotAndAnythingButAPicture)
{
    const QString token = SignIn(Sample("user"));
    const QString id = TextOf(UserRecord(token), "id");
    const QString admin = TextOf(UserRecord(SignIn(Sample("admin"))), "id");
    const QString base = services.Address("baseURL");
    const struct {
        QString picture;
        QString user;
        QString bearer;
        int status;
    } cases[] = {
        {Png().toBase64(), admin, token, 403},
        {Png().toBase64(), id, QString(), 401},
        {QByteArray("not a picture").toBase64(), id, token, 400},
        {"%%%", id, token, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture.left(12).toStdString() + " for " + c.user.toStdString());
        EXPECT_EQ(Post(base + "handleAvatarLOD", {{"avatar64", c.picture}, {"userID", c.user}}, c.bearer).status,
                  c.status);
    }
    EXPECT_EQ(Post(base + "getAvatarLodURL", {{"userID", id}}, token).status, 404);
}

} // namespace
