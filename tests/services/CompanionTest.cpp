#include "services/ServicesFixture.h"

#include <QFile>

namespace {

using servicesCompanion = ServicesTest;

TEST_F(servicesCompanion, ServesTheOrganisersDressingAndFollowsItsEdits)
{
    const QString companion = services.Address("companionServiceURL");
    const Form foyer{{"worldName", "live"}, {"sceneName", "foyer"}};

    const Json areas = Post(companion + "world/loadSceneData", foyer).Document();
    const QStringList expectedStart = {"scenePermittedImageTypes", "scenePermittedVideoTypes", "sceneMaxImageSize",
                                       "sceneMaxVideoSize", "sceneChangesInt"};
    QStringList names;
    for (const auto& [name, value] : areas.items())
        names.append(QString::fromStdString(name));
    EXPECT_EQ(names.mid(0, 5), expectedStart);
    const Json& welcome = areas["Banner_Welcome"];
    EXPECT_EQ(welcome.size(), 22u);
    EXPECT_EQ(TextOf(welcome, "appliedAreaTypes"), "1,12");
    EXPECT_EQ(TextOf(welcome, "appliedAreaFileImgENG"), companion + "media/welcome-en.svg");
    EXPECT_EQ(TextOf(welcome, "appliedAreaVideoTR"), "");
    const Response banner = Get(TextOf(welcome, "appliedAreaFileImgENG"));
    EXPECT_EQ(banner.status, 200);
    EXPECT_TRUE(banner.body.startsWith("<svg"));
    EXPECT_EQ(Get(companion + "media/../companion.json").status, 404);

    const Json colours = Post(companion + "world/getUIColorSettings", {{"worldName", "live"}}).Document();
    EXPECT_EQ(colours,
              Json::parse(R"({"message":{"Color":"E76F51","outlineColor":"F4A261","highlightColor":"F7B58A"}})"));
    EXPECT_EQ(Post(companion + "world/getUIColorSettings", {{"worldName", "elsewhere"}}).Document(),
              Json::parse(R"({"message":"error"})"));
    EXPECT_EQ(Post(companion + "world/checkUpdates", {{"worldName", "live"}, {"sceneName", "nowhere"}}).body, "0#");

    // An organiser's edit changes the counter of that scene only.
    const auto counter = [&](const QString& scene) {
        return Post(companion + "world/checkUpdates", {{"worldName", "live"}, {"sceneName", scene}}).body;
    };
    const QByteArray foyerBefore = counter("foyer");
    const QByteArray launcherBefore = counter("Launcher");
    EXPECT_EQ(counter("foyer"), foyerBefore);
    QFile file(services.DataFolder() + "/companion.json");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    Json dressing = ParseJson(file.readAll());
    dressing["worlds"]["live"]["scenes"]["foyer"]["Banner_Sponsor"]["appliedAreaVisibility"] = "false";
    file.resize(0);
    file.write(QByteArray::fromStdString(dressing.dump()));
    file.close();
    EXPECT_NE(counter("foyer"), foyerBefore);
    EXPECT_EQ(counter("Launcher"), launcherBefore);
    EXPECT_EQ(
        TextOf(Post(companion + "world/loadSceneData", foyer).Document()["Banner_Sponsor"], "appliedAreaVisibility"),
        "false");
}

} // namespace
