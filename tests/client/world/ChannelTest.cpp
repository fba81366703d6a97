/*
 * Runs the client's web socket channel against a local server and checks both directions: which
 * messages leave, with which keys and in which order, and how the client obeys what the server
 * sends. The channel's state is static, so publishing works without a channel object, and logs
 * made offline wait in a queue until a connection drains it. The name of the active scene decides
 * much of the behaviour: the start scene holds back everything but logs and the clone kick, and it
 * is also where a pending kick is shown. Tests step frames until a condition holds, because
 * messages arrive asynchronously.
 */
#include "client/backend/APIManager.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/channel/WebSocketClient.h"
#include "engine/device/Preferences.h"
#include "support/ChannelServer.h"
#include "support/SceneTest.h"

namespace {

// Returns the keys in the order in which the object holds them. Json keeps insertion order, so
// this is also the order on the wire, and the list comparisons in the tests fail when keys are
// merely rearranged.
QStringList Keys(const Json& object)
{
    QStringList keys;
    for (const auto& [key, value] : object.items())
        keys.append(QString::fromStdString(key));
    return keys;
}

const QStringList kEnvelope = {"type", "operationExtra", "operationCode"};
// The entry processorType must stay last: the log test cuts off the final element, because the
// caller's object already holds that key in an earlier place.
const QStringList kDevice = {"devideModel",        "deviceType",      "graphicsDeviceName",
                             "graphicsDeviceType", "operatingSystem", "operatingSystemFamily",
                             "processorType"};

} // namespace

/// The channel against a local TLS server that the deployment trusts. Scenes made inline are named "Inline" and
/// count as world scenes.
class Channel : public SceneTest {
public:
    Channel()
    {
        // The server is a member and so already constructed when this body runs, which lets the
        // deployment point to it before a channel object exists.
        Deploy(server.Deployment());
        Preferences::SetInt("AppFirstTimeOpen", 1);
        PlayerInfoClass::worldName = "live";
        PlayerInfoClass::email = "ada@example.org";
    }

    // A failed assertion in here leaves this helper only; the calling test runs on.
    void OpenChannel()
    {
        ASSERT_TRUE(LoadQml("QORWebSocketClient { }"));
        ASSERT_TRUE(Connected());
    }

    [[nodiscard]] bool Connected()
    {
        return StepUntil([] { return WebSocketClient::isConnected; });
    }

    /// Until the server holds `count` messages.
    [[nodiscard]] bool Received(int count)
    {
        // Waits for at least this many, so surplus messages go unnoticed here. Tests that must
        // rule them out compare the server's whole list of operations.
        return StepUntil([&] { return server.received.size() >= count; });
    }

    /// Loads a scene of this name whose root holds `body`.
    void LoadNamed(const QString& name, const QString& body)
    {
        // Each name gets its own folder, so scenes loaded under different names in one test do not
        // overwrite each other. The active scene's name comes from the second argument of LoadFile
        // and not from the file name.
        const QString path = home.filePath("named/" + name + "/Named.qml");
        WriteFile(path, ("import QtQuick; import QtQuick3D; import Quorlin; Scene { " + body + "\n}").toUtf8());
        Scenes::LoadFile(QUrl::fromLocalFile(path), name);
        engine->Step(0);
    }

    // Needs at least one received message, so wait with Received first.
    Json Last() const { return ParseJson(server.received.last()); }

    ChannelServer server;
};

TEST_F(Channel, EachOperationWritesItsKeysInOrder)
{
    OpenChannel();
    const Json stats = {{"time", "9:5:0"}, {"isWatcing", "False"}, {"isMicOpen", "True"}};
    // The keys are compared letter by letter, in wire order. Unusual spellings such as isWatcing
    // are part of the message format and cannot be changed on one side alone.
    const struct {
        const char* code;
        std::function<void()> publish;
        QStringList extraKeys;
    } cases[] = {
        {"BindMicStatus", [] { WebSocketClient::PublishMicStatus("Open"); }, {"micStatus"}},
        {"BindAnnouncerStatus", [] { WebSocketClient::PublishAnnouncerInfo("YES"); }, {"announcerStatus"}},
        {"kickAllClones", [] { WebSocketClient::KickAllMyClones(); }, {"email", "socketID", "worldName"}},
        {"StatsPackage", [&] { WebSocketClient::PublishStatsPackage(stats); }, {"time", "isWatcing", "isMicOpen"}},
        {"AllInOne",
         [] { WebSocketClient::PublishAllInfo(); },
         {"worldName", "userQorPrivilege", "userCompanyName", "userGenderInfo", "userLastName", "userFirstName",
          "userEmail", "portalID", "userCurrentRoomId", "userAvatarLOD", "sceneCompanionName", "env"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Counting first makes the wait end at the message this case produced, which is then the
        // one that Last returns.
        const int before = int(server.received.size());
        c.publish();
        ASSERT_TRUE(Received(before + 1));
        const Json message = Last();
        EXPECT_EQ(Keys(message), kEnvelope);
        EXPECT_EQ(TextOf(message, "type"), "operation");
        EXPECT_EQ(TextOf(message, "operationCode"), c.code);
        EXPECT_EQ(Keys(message["operationExtra"]), c.extraKeys);
    }
    // The indices follow the order of the cases above: 0 is the microphone, 2 the clone kick and 3
    // the statistics. A case inserted before them shifts these numbers.
    EXPECT_EQ(TextOf(ParseJson(server.received[0])["operationExtra"], "micStatus"), "Open");
    EXPECT_EQ(TextOf(ParseJson(server.received[2])["operationExtra"], "email"), "ada@example.org");
    EXPECT_EQ(TextOf(ParseJson(server.received[3])["operationExtra"], "isWatcing"), "False");
    // The indented form, as the backend's tools show it.
    EXPECT_TRUE(server.received[0].contains("\n  \"operationExtra\""));
}

TEST_F(Channel, ALogCarriesTheCodesNameAndNumberAndExtendsTheCallersObject)
{
    OpenChannel();
    Json metaData = {{"sessionID", "g-1"}, {"processorType", "old"}};
    WebSocketClient::PublishSuccessLog(QORLogger::SuccessCode::Player_AvatarUpdatedSuccessfully, metaData);
    // The number 504 is used for both logs and yields a different name in each, so a number
    // identifies an outcome only together with the kind of log. The same metaData goes in again,
    // now already holding the device's keys.
    WebSocketClient::PublishErrorLog(QORLogger::ErrorCode(504), metaData);
    ASSERT_TRUE(Received(2));

    const Json success = ParseJson(server.received[0]);
    EXPECT_EQ(Keys(success), QStringList({"timeStamp", "type", "env", "operationCode", "errorCode", "errorCodeValue",
                                          "world", "metaData"}));
    EXPECT_EQ(TextOf(success, "operationCode"), "successLog");
    EXPECT_EQ(TextOf(success, "errorCode"), "Player_AvatarUpdatedSuccessfully");
    // The number travels as text, not as a JSON number.
    EXPECT_EQ(success["errorCodeValue"], "504");
    EXPECT_EQ(TextOf(success, "env"), "envlive");
    EXPECT_EQ(TextOf(success, "world"), "live");
    EXPECT_FALSE(TextOf(success, "timeStamp").isEmpty());
    // An existing key keeps its place and takes the device's value; the others follow the caller's keys.
    EXPECT_EQ(Keys(success["metaData"]),
              QStringList({"sessionID", "processorType"}) + QStringList(kDevice.begin(), kDevice.end() - 1));
    EXPECT_NE(TextOf(success["metaData"], "processorType"), "old");
    // The caller's own object was extended in place, which is why the publishers take a variable.
    // This is compared after the second log, so it also shows that a repeat adds no key twice.
    EXPECT_EQ(Keys(metaData), Keys(success["metaData"]));

    const Json error = ParseJson(server.received[1]);
    EXPECT_EQ(TextOf(error, "operationCode"), "errorLog");
    EXPECT_EQ(TextOf(error, "errorCode"), "Player_UpdateAvatar_UnknownError");
}

TEST_F(Channel, PresenceIsFullFirstAndForTheFirstTwoRecordsAfterALoss)
{
    PlayerInfoClass::privilege = PlayerPrivileges::PRIVILEGES::Admin;
    PlayerInfoClass::roomID = "r2";
    // The companion name is looked up by the current room's id, so the key here has to match
    // roomID for "Hall" to appear.
    PlayerInfoClass::scenesDataArray = std::map<QString, Json>{{"r2", {{"sceneCompanionName", "Hall"}}}};
    PlayerInfoClass::avatarSettingsJsonObject = {{"gender", "2"}};
    OpenChannel();

    WebSocketClient::PublishAllInfo();
    WebSocketClient::PublishAllInfo();
    ASSERT_TRUE(Received(2));
    const Json extra = ParseJson(server.received[0])["operationExtra"];
    EXPECT_EQ(TextOf(extra, "userQorPrivilege"), "Admin");
    EXPECT_EQ(TextOf(extra, "userGenderInfo"), "2");
    // Avatar settings without a picture give null, whereas a picture left out for its length gives
    // an empty string.
    EXPECT_TRUE(extra["userAvatarLOD"].is_null());
    EXPECT_EQ(TextOf(extra, "sceneCompanionName"), "Hall");
    EXPECT_EQ(TextOf(extra, "env"), "envlive");

    server.Drop();
    // Counting the accepted connections matters here: isConnected alone may still be true from the
    // dropped connection, and the wait would end too early.
    ASSERT_TRUE(StepUntil([&] { return server.accepted == 2 && WebSocketClient::isConnected; }));
    // Nothing was published since the drop, so the channel sends this full record by itself on
    // reconnecting. The next published one is full as well, and the one after it is an update
    // again.
    ASSERT_TRUE(Received(3));
    WebSocketClient::PublishAllInfo();
    WebSocketClient::PublishAllInfo();
    ASSERT_TRUE(Received(5));
    EXPECT_EQ(server.Operations(),
              QStringList({"AllInOne", "AllInOneUpdate", "AllInOne", "AllInOne", "AllInOneUpdate"}));
}

TEST_F(Channel, PresenceThatWouldBeTooLongGoesWithoutThePicture)
{
    // The picture has to be long enough to push the record over the channel's limit; a short one
    // would be sent along and the test would no longer reach this case. The record's other values
    // must still arrive.
    PlayerInfoClass::avatarSettingsJsonObject = {{"gender", "1"}, {"avatarLOD", std::string(40000, 'A')}};
    OpenChannel();
    WebSocketClient::PublishAllInfo();
    ASSERT_TRUE(Received(1));
    EXPECT_EQ(TextOf(Last(), "operationCode"), "AllInOne");
    EXPECT_EQ(TextOf(Last()["operationExtra"], "userAvatarLOD"), "");
    EXPECT_EQ(TextOf(Last()["operationExtra"], "userGenderInfo"), "1");
}

TEST_F(Channel, OnlyLogsAndTheCloneKickLeaveTheStartScene)
{
    OpenChannel();
    // The channel was opened in another scene and has to outlive this change, or the logs and the
    // kick below could not reach the server.
    LoadScene("Launcher");
    ASSERT_EQ(Scenes::ActiveName(), "Launcher");
    EXPECT_FALSE(WebSocketClient::IsPermittedIO());
    WebSocketClient::PublishAllInfo();
    WebSocketClient::PublishMicStatus("Closed");
    WebSocketClient::PublishStatsPackage(Json::object());
    WebSocketClient::PublishAnnouncerInfo("NO");
    WebSocketClient::KickAllMyClones();
    Json metaData = Json::object();
    WebSocketClient::PublishSuccessLog(QORLogger::SuccessCode(504), metaData);
    ASSERT_TRUE(StepUntil([&] { return server.Operations().contains("successLog"); }));
    // Extra frames after the log has arrived give a held-back message the chance to turn up late,
    // so the comparison below also shows that such messages are dropped and not merely delayed.
    Step(5);
    // The start scene's backend client publishes its own outcomes meanwhile.
    QStringList operations = server.Operations();
    operations.removeAll("errorLog");
    EXPECT_EQ(operations, QStringList({"kickAllClones", "successLog"}));
}

TEST_F(Channel, LogsMadeOfflineGoOutInOrderOnePerFrameOnceConnected)
{
    server.Stop();
    ASSERT_TRUE(LoadQml("QORWebSocketClient { }"));
    for (int n = 0; n < 3; ++n) {
        Json metaData = {{"n", n}};
        WebSocketClient::PublishErrorLog(QORLogger::ErrorCode(504), metaData);
    }
    // Made while offline, this is discarded and not queued: the count below stays at the three
    // logs.
    WebSocketClient::PublishMicStatus("Open");
    // Three seconds leave time for failed connection attempts, which must not cost the queue its
    // messages.
    ASSERT_TRUE(StepUntil([] { return Time::Now() > 3; }));
    EXPECT_EQ(WebSocketClient::messagesInQueue.size(), 3);

    server.Resume();
    ASSERT_TRUE(Connected());
    // The connection may come up between two frames or inside one, which then sends the first already; from there
    // on each frame sends one.
    size_t left = WebSocketClient::messagesInQueue.size();
    ASSERT_TRUE(left == 3 || left == 2) << left;
    while (left > 0) {
        Step();
        EXPECT_EQ(WebSocketClient::messagesInQueue.size(), --left);
    }
    ASSERT_TRUE(Received(3));
    // Back in a world scene, presence also goes out in full; the microphone status made meanwhile does not.
    ASSERT_TRUE(Received(4));
    EXPECT_EQ(server.Operations(), QStringList({"errorLog", "AllInOne", "errorLog", "errorLog"}));
    // The presence record sits at index 1 among the logs, hence the shift: message 0 carries n =
    // 0, message 2 carries n = 1 and message 3 carries n = 2.
    const std::vector<Json> sent = server.Messages();
    for (int n : {0, 2, 3})
        EXPECT_EQ(sent[n]["metaData"]["n"], n == 0 ? 0 : n - 1);
}

TEST_F(Channel, FailedReconnectionsPauseLongerEachTime)
{
    server.Stop();
    ASSERT_TRUE(LoadQml("QORWebSocketClient { }"));
    // Attempts are counted by their log line, so the text has to match the client's wording
    // exactly, spelling included.
    const auto attempts = [] { return Logged().filter("Socket is trying to connnecting..").size(); };
    ASSERT_TRUE(StepUntil([] { return Time::Now() > 20; }));
    // Without pauses a refused connection is tried again hundreds of times a second.
    EXPECT_LE(attempts(), 7);
    const QStringList pauses = Logged().filter("Trying again in");
    ASSERT_GE(pauses.size(), 3);
    // The expected pauses are 1, 2 and 4 s, from 1 shifted left by 0, 1 and 2. The space in front
    // of the number keeps " 1 s" from matching a pause such as 11 s.
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(pauses[i].toStdString(), testing::HasSubstr(QString(" %1 s").arg(1 << i).toStdString()));

    // The growing pause must not become a dead end: once the server is back, the attempt after the
    // current pause connects.
    server.Resume();
    ASSERT_TRUE(Connected());
}

TEST_F(Channel, TheOfflineQueueIsBounded)
{
    Deploy(OfflineDeployment());
    ASSERT_TRUE(LoadQml("QORWebSocketClient { }"));
    Step();
    // Under an offline deployment the channel object does not stay, yet publishing logs still
    // works because the queue is static.
    EXPECT_FALSE(FindComponent<WebSocketClient>());
    for (int n = 0; n < WebSocketClient::kQueueLimit + 5; ++n) {
        Json metaData = {{"n", n}};
        WebSocketClient::PublishSuccessLog(QORLogger::SuccessCode(504), metaData);
    }
    ASSERT_EQ(WebSocketClient::messagesInQueue.size(), WebSocketClient::kQueueLimit);
    // The numbers run from 0 to kQueueLimit + 4. Five too many were logged, so the oldest five, 0
    // to 4, are gone and the queue begins with 5.
    EXPECT_EQ(ParseJson(WebSocketClient::messagesInQueue.head())["metaData"]["n"], 5);
}

TEST_F(Channel, ALaterChannelObjectRemovesItselfAndLeavesTheConnection)
{
    OpenChannel();
    ASSERT_TRUE(LoadQml("QORWebSocketClient { }"));
    Step(3);
    EXPECT_EQ(FindComponents<WebSocketClient>().size(), 1u);
    // One accepted connection means that the second object opened none of its own; the flag below
    // shows that its removal did not close the first one's.
    EXPECT_EQ(server.accepted, 1);
    EXPECT_TRUE(WebSocketClient::isConnected);
}

TEST_F(Channel, OnlyWellFormedOperationsWithAnExtraAreObeyed)
{
    OpenChannel();
    // The last message is valid and ends the wait. They travel in order over one connection, so
    // the ones before it have been handled by then; had "s-1" been accepted, the wait would have
    // ended with that id. The text "three" matters because a failed Qt number conversion yields 0,
    // and 0 means that it is the user's turn.
    const QString messages[] = {
        "not json",
        R"(["handShakeStart", "s-0"])",
        R"({"type": "event", "operationCode": "handShakeStart", "operationExtra": "s-1"})",
        R"({"type": "operation", "operationCode": "handShakeStart", "operationExtra": ""})",
        R"({"type": "operation", "operationCode": "handShake", "operationExtra": "s-2"})",
        R"({"type": "operation", "operationCode": "teleportCustom", "operationExtra": "nowhere"})",
        R"({"type": "operation", "operationCode": "queueUpdated", "operationExtra": "three"})",
        R"({"type": "operation", "operationCode": "handShakeStart", "operationExtra": "s-3"})",
    };
    for (const QString& message : messages)
        server.Send(message);
    ASSERT_TRUE(StepUntil([] { return !WebSocketClient::id.isEmpty(); }));
    EXPECT_EQ(WebSocketClient::SocketID(), "s-3");
    EXPECT_EQ(Scenes::ActiveName(), "Inline");
}

TEST_F(Channel, AKickReplicantActsOnlyOnThisSocketInAWorldOfOneLogin)
{
    // The case that kicks has to come last: kickUser stays set outside the start scene, and the
    // other two expect it to be false.
    const struct {
        bool multipleLogins;
        const char* socket;
        bool kicked;
    } cases[] = {{false, "other", false}, {true, "mine", false}, {false, "mine", true}};
    OpenChannel();
    server.SendOperation("handShakeStart", "mine");
    ASSERT_TRUE(StepUntil([] { return WebSocketClient::id == "mine"; }));
    // Two of the cases change nothing that could be waited for, so a growing number of log lines
    // tells that the message was handled.
    qsizetype heard = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.socket);
        PlayerInfoClass::isMultipleLoginPemitted = c.multipleLogins;
        PlayerInfoClass::isLogin = true;
        PlayerInfoClass::email = "ada@example.org";
        server.SendOperation("kickReplicant", c.socket);
        ASSERT_TRUE(StepUntil([&] { return Logged().filter("kickReplicant").size() > heard; }));
        heard = Logged().filter("kickReplicant").size();
        EXPECT_EQ(WebSocketClient::kickUser, c.kicked);
        EXPECT_EQ(PlayerInfoClass::isLogin, !c.kicked);
        EXPECT_EQ(PlayerInfoClass::email.isEmpty(), c.kicked);
    }
}

TEST_F(Channel, AKickShowsItsToastInTheStartSceneAndRenewsTheConnection)
{
    LanguageSelectorObject::Shared().SetAppLanguageType(AppLanguageTypes::EN);
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::dynamicRoomName = "room";
    OpenChannel();
    server.SendOperation("handShakeStart", "mine");
    // Sent right behind the handshake without waiting; the order on the connection ensures that
    // the socket's id is known when the kick is compared with it.
    server.SendOperation("kickReplicant", "mine");
    ASSERT_TRUE(StepUntil([] { return WebSocketClient::kickUser; }));
    EXPECT_FALSE(PlayerInfoClass::isDynamicRoomSystemActivated);
    EXPECT_EQ(PlayerInfoClass::dynamicRoomName, "");
    // Outside the start scene the kick waits.
    Step(3);
    EXPECT_TRUE(WebSocketClient::kickUser);
    EXPECT_FALSE(Showing("ToastText"));

    // Entering the start scene lets the waiting kick through: the toast appears, the flag and the
    // reason are reset, and the channel reconnects.
    LoadScene("Launcher");
    Step();
    EXPECT_EQ(WebSocketClient::kickReason, -1);
    EXPECT_FALSE(WebSocketClient::kickUser);
    EXPECT_EQ(TextOn("ToastText"), "You cannot log in more than once with the same account");
    ASSERT_TRUE(StepUntil([&] { return server.accepted == 2 && WebSocketClient::isConnected; }));
    // Two connections were accepted but one is open, so the old one was closed and not left
    // behind.
    EXPECT_EQ(server.Connections(), 1);
    // The toast is still there after 9 s and gone after 11 s, which brackets its lifetime without
    // depending on the exact frame.
    RunFor(9);
    EXPECT_TRUE(Find("Toast"));
    RunFor(2);
    EXPECT_FALSE(Find("Toast"));
}

TEST_F(Channel, AnAdministratorsKickUsesItsOwnTextInTurkishAlsoOnTheLoginCanvas)
{
    LanguageSelectorObject::Shared().SetAppLanguageType(AppLanguageTypes::TR);
    OpenChannel();
    // This start scene has no canvas but Canvas_Login, so the toast must find its place there.
    LoadNamed("Launcher", "ScreenCanvas { objectName: 'Canvas_Login' }");
    ASSERT_EQ(Scenes::ActiveName(), "Launcher");
    // The reason picks the text, and 1 stands for the administrator's kick. Both fields are set
    // directly, with no server message involved.
    WebSocketClient::kickReason = 1;
    WebSocketClient::kickUser = true;
    Step();
    EXPECT_EQ(TextOn("ToastText"), "Yönetici tarafından sistemden atıldınız");
    EXPECT_EQ(WebSocketClient::kickReason, -1);
}

TEST_F(Channel, TheQueuesTurnInAWorldSceneGoesBackToTheStartScene)
{
    OpenChannel();
    server.SendOperation("queueUpdated", "2");
    // A position other than 0 changes nothing in a world scene, so the logged message is the sign
    // that it was handled.
    ASSERT_TRUE(StepUntil([] { return Logged().filter("\"2\"").size() >= 1; }));
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Inline");
    EXPECT_FALSE(PlayerInfoClass::isQueueQuickLoginAllowed);

    server.SendOperation("queueUpdated", "0");
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Launcher"; }));
    EXPECT_TRUE(PlayerInfoClass::isLogin);
    // The start scene's backend client takes the flag up as it starts.
    Step(2);
    EXPECT_FALSE(PlayerInfoClass::isQueueQuickLoginAllowed);
    // One trigger in the log shows that the flag was used up by a single login and did not start
    // another.
    EXPECT_EQ(Logged().filter("Join world triggered by socket").size(), 1);
}

TEST_F(Channel, TheQueueIsShownOnTheCurrentStartScenesPanelAndItsTurnLetsTheUserIn)
{
    OpenChannel();
    const QString startScene = R"(
        ScreenCanvas { objectName: "Canvas"
            Item { id: panel; objectName: "Panel_QueueInfo"; visible: false; Label { id: text; objectName: "QueueText" } }
            Item { objectName: "Launch Manager"; APIManager { panelQueueInfo: panel; panelQueueInfoText: text } } })";
    // The channel was made in another scene, so only the start scene that shows now can hold the queue.
    LoadNamed("LauncherVR", startScene);
    Step();
    // Set by hand, so that the later false shows that the login consumed the flag and does not
    // just reflect a default. A waiting number of 3 must leave it untouched.
    PlayerInfoClass::isQueueQuickLoginAllowed = true;

    server.SendOperation("queueUpdated", "3");
    ASSERT_TRUE(StepUntil([] { return Showing("Canvas/Panel_QueueInfo"); }));
    EXPECT_EQ(TextOn("QueueText"), "Your waiting number is <color=lime>3</color>\nYou will be automatically logged "
                                   "into the world when it is your turn");
    EXPECT_TRUE(PlayerInfoClass::isQueueQuickLoginAllowed);

    // Position 0 hides the panel and logs in on the spot, whereas in a world scene the same
    // message first loads the start scene.
    server.SendOperation("queueUpdated", "0");
    ASSERT_TRUE(StepUntil([] { return !Showing("Canvas/Panel_QueueInfo"); }));
    // The queue-ready login of that scene's backend client ran, and no other scene was loaded.
    EXPECT_FALSE(PlayerInfoClass::isQueueQuickLoginAllowed);
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "LauncherVR");
    EXPECT_EQ(Logged().filter("Join world triggered by socket").size(), 1);
}
