/*
 * Runs the avatar routines of APIManager directly, in a minimal scene against a scripted server. A
 * save puts the whole avatar description, picture included, to "/", then posts the picture to
 * "/handleAvatarLOD" and replaces it in the description with the returned link before the scene
 * changes. The tests follow this through the recorded requests, the static PlayerInfoClass state
 * and the logs queued for the channel. That state is shared between tests, so the fixture sets it
 * up each time.
 */
#include "client/backend/APIManager.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/channel/WebSocketClient.h"
#include "engine/render/Billboard.h"
#include "engine/render/Mesh.h"
#include "support/SceneTest.h"
#include "support/ScriptedServer.h"

#include <QBuffer>

namespace {

// The client adds this to a link before storing it. Waiting for it tells a finished conversion
// from the base64 picture that stands in the same field until then.
const QString kZeroGuid = "?ver=00000000-0000-0000-0000-000000000000";

/// A backend client in a scene of its own, against a scripted backend, for a signed-in user with a saved avatar.
class AvatarStorage : public SceneTest {
public:
    // Deploys first, so that the client made by Reopen finds this server's addresses. The queue is
    // cleared last, so logs from the setup are not counted as a test's outcomes.
    AvatarStorage()
    {
        Deploy(DeploymentAt(server.Url()));
        Scenes::SetStartScene("AnimationStage");
        Reopen();
        PlayerInfoClass::token = "tok-77";
        PlayerInfoClass::id = "u-17";
        // The order of the keys matters: the save test compares the request body byte for byte and
        // expects them in this order.
        PlayerInfoClass::avatarSettingsJsonObject = {
            {"gender", "2"}, {"hair", "701"}, {"avatarLOD", ""}, {"uniqueid", ""}, {"dynamicItems", Json::object()}};
        png = Picture();
        base64 = QString::fromLatin1(png.toBase64());
        WebSocketClient::messagesInQueue.clear();
    }

    /// A scene with a backend client of its own, as after the start scene has come and gone.
    void Reopen()
    {
        // The constructor calls this too, and an ASSERT cannot be used in a constructor, hence
        // EXPECT. The client is looked up again each time because the former one belongs to the
        // scene being replaced.
        EXPECT_TRUE(LoadQml("Node { objectName: 'Player'; APIManager { } }"));
        api = FindComponent<APIManager>();
        api->AddBackendAdresses();
    }

    // Encodes a real 4 by 8 image, so that the same bytes serve for upload and can be decoded
    // again by the billboard.
    static QByteArray Picture()
    {
        QImage image(4, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    /// The outcome logs waiting for the channel: operation, code name and the metadata's keys.
    static std::vector<std::tuple<QString, QString, std::vector<std::string>>> Outcomes()
    {
        std::vector<std::tuple<QString, QString, std::vector<std::string>>> outcomes;
        // Reading empties the queue, so a second call returns only what was logged since.
        while (!WebSocketClient::messagesInQueue.isEmpty()) {
            const Json log = ParseJson(WebSocketClient::messagesInQueue.dequeue());
            // The channel adds the device's description after the step's own keys.
            std::vector<std::string> keys;
            for (const auto& [key, value] : log["metaData"].items()) {
                // Relies on the log keeping its keys in order. The name must be spelled just as
                // the log has it, or the device's keys would end up in the list as well.
                if (key == "devideModel")
                    break;
                keys.push_back(key);
            }
            outcomes.emplace_back(TextOf(log, "operationCode"), TextOf(log, "errorCode"), keys);
        }
        return outcomes;
    }

    // Holds the base64 picture or the stored link, depending on how far a save got.
    QString Lod() const { return TextOf(PlayerInfoClass::avatarSettingsJsonObject, "avatarLOD"); }

    ScriptedServer server;
    Ref<APIManager> api;
    QByteArray png;
    QString base64;
};

TEST_F(AvatarStorage, ASaveSendsTheWholeDescriptionThenStoresTheSnapshot)
{
    server.Script("/", 200, "{}");
    server.Script("/handleAvatarLOD", 200, "https://cdn.example/u-17/lod.png");
    api->StartRoutine(api->UpdateAvatar(png));
    // The link is stored only after both replies, so by now both requests have been recorded.
    ASSERT_TRUE(StepUntil([&] { return Lod().endsWith(kZeroGuid); }));

    const auto puts = server.To("/");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].method, "PUT");
    EXPECT_EQ(puts[0].Header("Authorization"), "Bearer tok-77");
    EXPECT_EQ(puts[0].Header("Content-Type"), "application/json");
    // At this point the description carries the picture itself in "avatarLOD"; the link does not
    // exist until the conversion has answered.
    EXPECT_EQ(puts[0].body,
              QString(R"({"gender":"2","hair":"701","avatarLOD":")" + base64 + R"(","uniqueid":"","dynamicItems":{}})")
                  .toUtf8());
    const auto conversions = server.To("/handleAvatarLOD");
    ASSERT_EQ(conversions.size(), 1u);
    EXPECT_EQ(conversions[0].method, "POST");
    EXPECT_EQ(conversions[0].form, (Http::Fields{{"avatar64", base64}, {"userID", "u-17"}}));
    EXPECT_EQ(conversions[0].Header("Authorization"), "Bearer tok-77");

    EXPECT_EQ(Lod(), "https://cdn.example/u-17/lod.png" + kZeroGuid);
    EXPECT_TRUE(PlayerInfoClass::isReturnedToAvatarMaker);
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "AnimationStage"; }));
    const auto outcomes = Outcomes();
    // The whole save logs a single outcome, although it makes two requests.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0], std::make_tuple(QString("successLog"), QString("Player_AvatarUpdatedSuccessfully"),
                                           std::vector<std::string>{"isBot", "isDynamicRoomSystemActivated",
                                                                    "isGuestMode", "sessionID"}));
}

// A failed save stops before the conversion and stays in the scene. A failed conversion still
// counts as a saved avatar and moves on. In either case the description keeps the base64 picture.
TEST_F(AvatarStorage, AFailedSaveOrConversionKeepsThePictureInTheDescription)
{
    const struct {
        int putStatus;
        int conversionStatus;
        std::size_t conversions;
        const char* outcome;
        bool leaves;
    } cases[] = {
        {500, 200, 0, "Player_UpdateAvatar_UnknownError", false},
        {401, 200, 0, "Player_UpdateAvatar_UnknownError", false},
        {200, 500, 1, "Player_AvatarUpdatedSuccessfully", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.putStatus) + " then " + std::to_string(c.conversionStatus));
        // Clearing the requests and the flag makes the counts and the result belong to this round
        // alone.
        server.requests.clear();
        PlayerInfoClass::isReturnedToAvatarMaker = false;
        server.Script("/", c.putStatus, "{}");
        server.Script("/handleAvatarLOD", c.conversionStatus, "https://cdn.example/u-17/lod.png");
        api->StartRoutine(api->UpdateAvatar(png));
        ASSERT_TRUE(StepUntil([&] { return !WebSocketClient::messagesInQueue.isEmpty(); }));
        // When no conversion is expected there is no event to wait for, so the scene runs on for
        // half a second to give a stray request time to appear.
        if (c.conversions)
            ASSERT_TRUE(StepUntil([&] { return PlayerInfoClass::isReturnedToAvatarMaker; }));
        else
            RunFor(0.5f);
        EXPECT_EQ(server.To("/handleAvatarLOD").size(), c.conversions);
        EXPECT_EQ(Lod(), base64);
        EXPECT_EQ(std::get<1>(Outcomes().at(0)), c.outcome);
        EXPECT_EQ(PlayerInfoClass::isReturnedToAvatarMaker, c.leaves);
        // Leaving changes the scene, and with it the client that this loop uses, so the row that
        // leaves has to be the last.
        if (c.leaves)
            return;
    }
}

// A bot skips the description and its log but still gets a stored link. A guest in a dynamic room
// keeps the picture locally and goes straight to the next scene.
TEST_F(AvatarStorage, ABotOnlyConvertsAndADynamicRoomGuestSendsNothing)
{
    server.Script("/handleAvatarLOD", 200, "https://cdn.example/bot/lod.png");
    PlayerInfoClass::isBot = true;
    api->StartRoutine(api->UpdateAvatar(png));
    ASSERT_TRUE(StepUntil([&] { return Lod().endsWith(kZeroGuid); }));
    EXPECT_TRUE(server.To("/").empty());
    EXPECT_TRUE(Outcomes().empty());

    // The pending scene change has to finish first, or it could replace the scene that Reopen is
    // about to build.
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "AnimationStage"; }));

    Reopen();
    PlayerInfoClass::isBot = false;
    PlayerInfoClass::isDynamicRoomSystemActivated = true;
    PlayerInfoClass::isGuestMode = true;
    server.requests.clear();
    api->StartRoutine(api->UpdateAvatar(png));
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "AnimationStage"; }));
    EXPECT_TRUE(server.requests.empty());
    EXPECT_EQ(Lod(), base64);
    EXPECT_TRUE(PlayerInfoClass::isLogin);
}

// The two queries look alike but differ: one sends "userID", the other "id" with the world and the
// token. On a failure the caller's function is not called, and an outcome is logged instead.
TEST_F(AvatarStorage, LinkQueriesHandTheirCallerTheAnswer)
{
    server.Script("/getAvatarLodURL", 200, "https://cdn.example/u-9/lod.png");
    server.Script("/getavatarlod", 404, "none");
    PlayerInfoClass::worldName = "live";
    QStringList heard;
    api->StartRoutine(api->GetAvatarLodURL("u-9", [&](QString text) { heard << "url " + text; }));
    api->StartRoutine(api->GetAvatarLod("u-9", [&](QString text) { heard << "lod " + text; }));
    ASSERT_TRUE(StepUntil([&] { return server.To("/getavatarlod").size() == 1 && !heard.isEmpty(); }));
    // The request is recorded before its 404 has been handled, so a little more time lets that
    // reply arrive. The list then shows that only the first query answered.
    RunFor(0.3f);
    EXPECT_EQ(heard, QStringList{"url https://cdn.example/u-9/lod.png"});
    EXPECT_EQ(server.To("/getAvatarLodURL")[0].form, (Http::Fields{{"userID", "u-9"}}));
    EXPECT_EQ(server.To("/getavatarlod")[0].form, (Http::Fields{{"id", "u-9"}, {"world", "live"}}));
    EXPECT_EQ(server.To("/getavatarlod")[0].Header("Authorization"), "Bearer tok-77");
    const auto outcomes = Outcomes();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(std::get<1>(outcomes[0]), "PLayer_AvatarGetLodError");
    EXPECT_EQ(std::get<2>(outcomes[0]), (std::vector<std::string>{"sessionID", "id"}));
}

TEST_F(AvatarStorage, ABillboardTakesTheDownloadedPictureOrKeepsItsOwn)
{
    // This scene replaces the fixture's, so the client has to be fetched again. The links passed
    // below are complete addresses.
    ASSERT_TRUE(LoadQml("FigureBillboard { objectName: 'Quad' } Node { APIManager { } }"));
    api = FindComponent<APIManager>();
    const GameObject quad = Find("Quad");
    server.Script("/u-17/lod.png", 200, png);
    // Status 200 with bytes that are no image must end like the unscripted path: one log line and
    // no new picture.
    server.Script("/broken/lod.png", 200, "not a picture");
    api->StartRoutine(api->SetAvatarLodTexture(server.Url() + "broken/lod.png" + kZeroGuid, quad));
    api->StartRoutine(api->SetAvatarLodTexture(server.Url() + "missing/lod.png", quad));
    // Both failures are awaited before the good download starts, so the picture found afterwards
    // can only come from that one.
    ASSERT_TRUE(StepUntil([] { return Logged().filter("AvatarLOD cannot reach").size() == 2; }));
    api->StartRoutine(api->SetAvatarLodTexture(server.Url() + "u-17/lod.png" + kZeroGuid, quad));
    // The version text after "?" is a query, so the request still matches the scripted path
    // "/u-17/lod.png".
    EXPECT_TRUE(StepUntil([&] { return Mesh(quad).Material()->property("baseColorMap").value<QObject*>(); }));
    EXPECT_EQ(Logged().filter("AvatarLOD cannot reach").size(), 2);
}

} // namespace
