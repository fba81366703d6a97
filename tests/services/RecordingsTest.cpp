#include "services/ServicesFixture.h"

namespace {

using servicesRecordings = ServicesTest;

TEST_F(servicesRecordings, AVoiceRecordingRunsOncePerChannelAndKeepsEveryParticipant)
{
    const QString token = SignIn(Sample("moderator"));
    const QString portal = services.Address("portalURL") + "agoracloudrecord/";
    const Form where = {{"worldName", "live"}, {"sceneID", "0eoj0u2k"}, {"channelName", "hallID0eoj0u2kG1"}};
    const auto with = [&](Form extra) {
        Form form = where;
        form.insert(form.end(), extra.begin(), extra.end());
        return form;
    };
    const Form start = with({{"env", "live"}, {"choosenLang", "English"}, {"participants", R"(["a1"])"}});

    EXPECT_EQ(Post(portal + "isRecording", where).status, 401);
    EXPECT_EQ(Post(portal + "isRecording", where, token).body, R"("no")");
    EXPECT_EQ(Post(portal + "stopRecording", with({{"participants", "[]"}}), token).body, R"("no-record-found")");
    EXPECT_EQ(Post(portal + "startRecording", start, token).body, R"("recording-started")");
    EXPECT_EQ(Post(portal + "isRecording", where, token).body, R"("yes")");
    EXPECT_EQ(Post(portal + "startRecording", start, token).body, R"("already-recording")");
    // Another channel of the same scene is a recording of its own.
    Form elsewhere = where;
    elsewhere[2].second = "hallID0eoj0u2kG2";
    EXPECT_EQ(Post(portal + "isRecording", elsewhere, token).body, R"("no")");

    EXPECT_EQ(Post(portal + "updateParticipants", with({{"participants", R"(["b2","a1"])"}}), token).body, R"("ok")");
    EXPECT_EQ(Post(portal + "updateParticipants", with({{"participants", "not a list"}}), token).body,
              R"("invalid-parameters")");
    EXPECT_EQ(Post(portal + "stopRecording", with({{"participants", R"(["c3","b2"])"}}), token).body,
              R"("recording-stopped")");
    EXPECT_EQ(Post(portal + "isRecording", where, token).body, R"("no")");
    EXPECT_EQ(Post(portal + "startRecording", with({{"participants", "[]"}}), token).body, R"("invalid-parameters")");
}

TEST_F(servicesRecordings, TheRelayStopsOnlyTheRecordingItStartedOnItsChannel)
{
    const QString relay = services.Service("cloudRecordServerURL");
    ASSERT_TRUE(relay.endsWith("/qor/phpserver")) << relay.toStdString();
    const Json acquired = Post(relay + "/acquire.php", {{"channel", "hallG1"}}).Document();
    const QString resource = TextOf(acquired, "resourceId");
    ASSERT_FALSE(resource.isEmpty());
    EXPECT_EQ(Post(relay + "/acquire.php", {{"channel", ""}}).status, 400);
    EXPECT_EQ(Post(relay + "/start.php", {{"channel", "hallG2"}, {"resourceId", resource}}).status, 404);
    const Json started = Post(relay + "/start.php", {{"channel", "hallG1"}, {"resourceId", resource}}).Document();
    const QString sid = TextOf(started, "sid");
    ASSERT_FALSE(sid.isEmpty());
    EXPECT_EQ(started.at("serverResponse").value("status", -1), 1);

    const Form query = {{"resourceId", resource}, {"sid", sid}};
    EXPECT_EQ(Post(relay + "/query.php", query).Document().at("serverResponse").value("status", -1), 1);
    EXPECT_EQ(Post(relay + "/stop.php", {{"channel", "hallG2"}, {"resourceId", resource}, {"sid", sid}}).status, 404);
    const Json stopped =
        Post(relay + "/stop.php", {{"channel", "hallG1"}, {"resourceId", resource}, {"sid", sid}}).Document();
    EXPECT_EQ(stopped.at("serverResponse").value("status", -1), 0);
    EXPECT_EQ(TextOf(stopped.at("serverResponse"), "filelist"), sid + ".m3u8");
    EXPECT_EQ(Post(relay + "/query.php", query).Document().at("serverResponse").value("status", -1), 0);
    EXPECT_EQ(Post(relay + "/stop.php", {{"channel", "hallG1"}, {"resourceId", resource}, {"sid", sid}}).status, 404);
}

} // namespace
