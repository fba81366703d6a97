#include "client/backend/BackendFixture.h"

using Fields = Http::Fields;

namespace {

class VoiceRecording : public BackendTest {
protected:
    void SetUp() override
    {
        Open();
        PlayerInfoClass::token = kToken;
        PlayerInfoClass::id = "u-17";
        PlayerInfoClass::worldName = "live";
        PlayerInfoClass::sceneUniqueID = "hall1";
    }

    /// Runs `routine` on the backend client until its last request has an answer.
    void Run(Routine routine, const QString& path)
    {
        const size_t before = server.To(path).size();
        api().StartRoutine(std::move(routine));
        ASSERT_TRUE(StepUntil([&] { return server.To(path).size() > before; }));
        ASSERT_TRUE(Settled());
    }
};

TEST_F(VoiceRecording, OnlyTheQuotedYesMeansARecordingRuns)
{
    const struct {
        int status;
        QByteArray body;
        std::optional<bool> answer;
    } cases[] = {
        {200, R"("yes")", true}, {200, "yes", false},   {200, "true", false},
        {200, R"("no")", false}, {500, R"("yes")", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.toStdString() + " " + std::to_string(c.status));
        server.Script("/agoracloudrecord/isRecording", c.status, c.body);
        std::optional<bool> answer;
        Run(api().IsAgoraVoiceRecording([&](bool running) { answer = running; }, "hallG1"),
            "/agoracloudrecord/isRecording");
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(server.To("/agoracloudrecord/isRecording").back().form,
                  (Fields{{"worldName", "live"}, {"sceneID", "hall1"}, {"channelName", "hallG1"}}));
        EXPECT_EQ(server.To("/agoracloudrecord/isRecording").back().Header("Authorization"),
                  QString("Bearer ") + kToken);
    }
}

TEST_F(VoiceRecording, StartAndStopNameEveryParticipantOnceAndSayWhetherTheyTookEffect)
{
    // Nobody else is here: the own account is the whole list, and the gathered ids follow it, each once.
    server.Script("/agoracloudrecord/startRecording", 200, R"("recording-started")");
    std::optional<bool> started;
    Run(api().AgoraStartVoiceRecording("English", [&](bool yes) { started = yes; }),
        "/agoracloudrecord/startRecording");
    EXPECT_EQ(started, true);
    EXPECT_EQ(server.To("/agoracloudrecord/startRecording").back().form, (Fields{{"env", "live"},
                                                                                 {"worldName", "live"},
                                                                                 {"sceneID", "hall1"},
                                                                                 {"channelName", ""},
                                                                                 {"choosenLang", "English"},
                                                                                 {"participants", R"(["u-17"])"}}));

    server.Script("/agoracloudrecord/stopRecording", 200, R"("recording-stopped")");
    std::optional<bool> stopped;
    Run(api().AgoraStopVoiceRecording({"u-3", "u-17", "u-5", "u-3"}, "hallG1", [&](bool yes) { stopped = yes; }),
        "/agoracloudrecord/stopRecording");
    EXPECT_EQ(stopped, true);
    const Fields form = server.To("/agoracloudrecord/stopRecording").back().form;
    EXPECT_EQ(form.at(3), (std::pair<QString, QString>("channelName", "hallG1")));
    EXPECT_EQ(form.at(4), (std::pair<QString, QString>("participants", R"(["u-17","u-3","u-5"])")));

    // A refusal or a failure is no start and no stop.
    const struct {
        const char* path;
        int status;
        QByteArray body;
    } refusals[] = {
        {"/agoracloudrecord/startRecording", 200, R"("already-recording")"},
        {"/agoracloudrecord/startRecording", 200, R"("invalid-parameters")"},
        {"/agoracloudrecord/startRecording", 503, "{}"},
        {"/agoracloudrecord/stopRecording", 200, R"("no-record-found")"},
        {"/agoracloudrecord/stopRecording", 500, "{}"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(std::string(c.path) + " " + c.body.toStdString());
        server.Script(c.path, c.status, c.body);
        std::optional<bool> tookEffect;
        const auto tell = [&](bool yes) { tookEffect = yes; };
        if (QString(c.path).endsWith("startRecording"))
            Run(api().AgoraStartVoiceRecording("Türkçe", tell), c.path);
        else
            Run(api().AgoraStopVoiceRecording({}, {}, tell), c.path);
        EXPECT_EQ(tookEffect, false);
    }
}

TEST_F(VoiceRecording, TheParticipantUpdateSendsTheGivenListAsItIs)
{
    server.Script("/agoracloudrecord/updateParticipants", 200, "ok");
    Run(api().UpdateAgoraRecordingParticipants({"u-5", "u-3"}, "hallG1"), "/agoracloudrecord/updateParticipants");
    EXPECT_EQ(server.To("/agoracloudrecord/updateParticipants").back().form,
              (Fields{{"env", "live"},
                      {"worldName", "live"},
                      {"sceneID", "hall1"},
                      {"channelName", "hallG1"},
                      {"participants", R"(["u-5","u-3"])"}}));
}

} // namespace
