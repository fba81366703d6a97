#include "client/content/companion/CompanionAreaRecord.h"
#include "client/content/companion/PdfLinkChecker.h"
#include "client/content/companion/QORCompanionBridgeClient.h"
#include "client/content/media/VideoPlayer.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "engine/render/CameraLens.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "support/SceneTest.h"
#include "support/ScriptedServer.h"

#include <QBuffer>

namespace {

/// A record with every member unset but those given.
Json Area(std::initializer_list<std::pair<const char*, Json>> set)
{
    Json record = Json::object();
    for (const char* member : CompanionAreaRecord::kMembers)
        record[member] = "null";
    for (const auto& [member, value] : set)
        record[member] = value;
    return record;
}

QByteArray Png(const QColor& color, QSize size = {8, 4})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(CompanionRecord, ReadsMembersCodesColoursAndCountersAsTheServiceWritesThem)
{
    Json full = Area({{"appliedAreaTypes", "0,12, 12,,4,4"}, {"appliedAreaFileImgENG", nullptr}});
    const std::optional<CompanionAreaRecord> record = CompanionAreaRecord::Read(full);
    ASSERT_TRUE(record);
    // Pieces are not trimmed: " 12" is no code, and a repeat applies twice.
    EXPECT_EQ(record->Codes(), (QStringList{"0", "12", " 12", "", "4", "4"}));
    // JSON null is the empty text, which is set; the text "null" is not.
    EXPECT_EQ(record->Get("appliedAreaFileImgENG"), "");
    EXPECT_TRUE(IsUnset(record->Get("appliedAreaFileImgTR")));
    full.erase("appliedAreaIsEmissionActive");
    EXPECT_FALSE(CompanionAreaRecord::Read(full));
    EXPECT_FALSE(CompanionAreaRecord::Read(Json::array()));

    EXPECT_EQ(ReadColorText("RGBA(0.200, 0.400, 0.600, 1.000)"), QColor::fromRgbF(0.2f, 0.4f, 0.6f, 1));
    for (const char* bad : {"RGBA(", "RGBA(0.2,0.4,0.6,1)", "RGBA(0.2, 0.4, x, 1)", "RGBA(0.2, 0.4, 0.6)"})
        EXPECT_FALSE(ReadColorText(bad)) << bad;

    EXPECT_EQ(ReadHtmlColor("#E76F51"), QColor(0xE7, 0x6F, 0x51));
    EXPECT_EQ(ReadHtmlColor("#E76F5180"), QColor(0xE7, 0x6F, 0x51, 0x80));
    EXPECT_EQ(ReadHtmlColor("#F00"), QColor(255, 0, 0));
    for (const char* bad : {"#", "#E76F5", "#GGGGGG", "E76F51", "#-1"})
        EXPECT_FALSE(ReadHtmlColor(bad)) << bad;

    EXPECT_EQ(ReadChangeCounter("17#whatever"), 17);
    EXPECT_EQ(ReadChangeCounter(R"("17")"), 17);
    EXPECT_EQ(ReadChangeCounter("-3"), -3);
    EXPECT_FALSE(ReadChangeCounter(""));
    EXPECT_FALSE(ReadChangeCounter("no digits#17"));

    EXPECT_EQ(ReadTruth(" FALSE "), false);
    EXPECT_EQ(ReadTruth("True"), true);
    EXPECT_FALSE(ReadTruth("yes"));

    EXPECT_EQ(CacheBusted("a.png?v=2", false, 123456), "a.png?v=2?key=123456");
    EXPECT_EQ(CacheBusted("v.webm", true, 654321), "v.webm?key654321");
}

/// A scene with areas of every kind, dressed by a scripted companion.
class Companion : public SceneTest {
public:
    Companion()
    {
        Json deployment = DeploymentAt(server.Url());
        deployment["config"]["companionSystemEnabled"] = true;
        Deploy(deployment);
        PlayerInfoClass::worldName = "live";
        PlayerInfoClass::sceneUniqueID = "foyer";
        LanguageSelectorObject::Shared().SetAppLanguageType(AppLanguageTypes::EN);
        server.Script("/red.png", 200, Png(Qt::red));
        server.Script("/blue.png", 200, Png(Qt::blue));
        server.Script("/corrupt.png", 200, "not a picture");
    }

    void Serve(const Json& areas)
    {
        server.Script("/world/loadSceneData", 200, QByteArray::fromStdString(areas.dump()));
    }

    void Open(bool tracking)
    {
        ASSERT_TRUE(LoadQml(QString(R"(
            Model { objectName: "Board"; z: -6; source: "#Rectangle"
                scale: Qt.vector3d(0.04, 0.02, 0.0005)
                materials: [PrincipledMaterial { property Texture holoEffectTex; emissiveFactor: Qt.vector3d(1, 1, 1) }] }
            Model { objectName: "Tinted"; x: 4; source: "#Cube"; materials: [PrincipledMaterial { baseColor: "white" }] }
            Node { objectName: "Kiosk"; x: -4
                Model { objectName: "KioskBody"; source: "#Cube"; materials: [PrincipledMaterial { }] }
                Model { objectName: "SeatTrigger"; source: "#Cube"; materials: [PrincipledMaterial { }] } }
            Node { objectName: "Stand"; Node { objectName: "Slot"; x: -3; y: -2; z: -3; PdfLinkChecker { } } }
            Node { visible: false; Model { objectName: "Stored"; source: "#Cube"; materials: [PrincipledMaterial { }] } }
            Model { objectName: "Screen"; source: "#Rectangle"; materials: [PrincipledMaterial { }]
                VideoPlayer { } }
            ScreenCanvas { Picture { objectName: "Logo"; width: 40; height: 40 } }
            SceneCamera { objectName: "Eye"; depth: 5 }
            Node { objectName: "CompanionBridge"; QORCompanionBridgeClient { beta10Sec: %1 } })")
                                .arg(tracking ? "true" : "false")));
        // As the player's camera controller marks its camera.
        Find("Eye").SetTag("playerCamera");
        bridge = Find("CompanionBridge").Get<QORCompanionBridgeClient>();
        ASSERT_TRUE(bridge);
    }

    bool Loaded(size_t loads)
    {
        return StepUntil(
            [&] { return server.To("/world/loadSceneData").size() >= loads && bridge->isCompanionLoadDone; });
    }

    /// Lets the download queue work off what the loads so far gave it.
    bool Downloaded()
    {
        const bool drained = StepUntil([&] { return bridge->downloadQueue.empty(); });
        // The last step's download is still on its way when the queue empties.
        (void)Eventually([] { return false; }, 400ms, [this] { Step(); });
        return drained;
    }

    static bool Textured(const QString& name, const char* property = "baseColorMap")
    {
        QObject* material = Mesh(Find(name)).Material();
        return material && material->property(property).value<QObject*>() != nullptr;
    }

    ScriptedServer server;
    Ref<QORCompanionBridgeClient> bridge;
};

TEST_F(Companion, EveryTypeCodeDressesItsAreaAndAFaultStaysWithItsArea)
{
    Serve({{"sceneChangesInt", "9"},
           {"Board", Area({{"appliedAreaTypes", "1,2,12"},
                           {"appliedAreaFileImgENG", (server.Url() + "red.png").toStdString()},
                           {"appliedAreaFileImgTR", (server.Url() + "blue.png").toStdString()},
                           {"appliedAreaLink", " https://quorlin.test/program"}})},
           {"Tinted", Area({{"appliedAreaTypes", "8"},
                            {"appliedAreaMainColor", "RGBA(1.000, 0.000, 0.000, 1.000)"},
                            {"appliedAreaColor2", "RGBA(bad)"}})},
           {"Kiosk", Area({{"appliedAreaTypes", "11,13"}, {"appliedAreaVisibility", " FALSE"}})},
           {"Slot", Area({{"appliedAreaTypes", "15"}, {"appliedAreaLink", "https://quorlin.test/brochure.pdf"}})},
           {"Stored", Area({{"appliedAreaTypes", "14"},
                            {"appliedAreaFileImgENG", (server.Url() + "corrupt.png").toStdString()}})},
           {"Screen", Area({{"appliedAreaTypes", "4"}, {"appliedAreaFileVideoENG", "https://127.0.0.1:1/loop.webm"}})},
           {"Logo", Area({{"appliedAreaTypes", "0,7"},
                          {"appliedAreaFileImgENG", (server.Url() + "blue.png").toStdString()},
                          {"appliedAreaUIColor", "RGBA(0.000, 1.000, 0.000, 1.000)"}})},
           {"Nowhere", Area({{"appliedAreaTypes", "1"}, {"appliedAreaFileImgENG", "https://127.0.0.1:1/x.png"}})},
           {"Incomplete", Json{{"appliedAreaTypes", "10"}}}});
    Open(false);
    ASSERT_TRUE(Loaded(1));
    const ScriptedServer::Request load = server.To("/world/loadSceneData").front();
    EXPECT_EQ(load.form, (Http::Fields{{"worldName", "live"}, {"sceneName", "foyer"}}));
    ASSERT_TRUE(Downloaded());

    // The English picture, as the main texture and as the scrolling one; the Turkish one is never fetched.
    EXPECT_TRUE(Textured("Board"));
    EXPECT_TRUE(Textured("Board", "holoEffectTex"));
    EXPECT_EQ(server.To("/red.png").size(), 2u);
    // The main colour is set; the unreadable second one stops the code there.
    EXPECT_EQ(Mesh(Find("Tinted")).Color("_MainColor"), QColor(Qt::red));
    // Hidden: the body, but not the seat trigger; the object itself stays active.
    EXPECT_EQ(Find("Kiosk/KioskBody").Property("opacity").toFloat(), 0.f);
    EXPECT_EQ(Find("Kiosk/SeatTrigger").Property("opacity").toFloat(), 1.f);
    EXPECT_TRUE(Find("Kiosk").ActiveSelf());
    // The stand slot is marked and its stand listed.
    EXPECT_TRUE(Find("Slot").Get<PdfLinkChecker>()->isActive);
    ASSERT_EQ(bridge->CompanionUsingStands.size(), 1u);
    EXPECT_EQ(bridge->CompanionUsingStands.front().Name(), "Stand");
    // A corrupt picture leaves the inactive area it was meant for as it was.
    EXPECT_FALSE(Textured("Stored"));
    // The video plays muted and looping from its link with the key after it.
    const Ref<VideoPlayer> video = Find("Screen").Get<VideoPlayer>();
    EXPECT_TRUE(video->url.startsWith("https://127.0.0.1:1/loop.webm?key")) << video->url.toStdString();
    EXPECT_EQ(video->url.size(), QString("https://127.0.0.1:1/loop.webm?key").size() + 6);
    EXPECT_TRUE(video->isLooping);
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_EQ(video->DirectAudioVolume(), 0.f);
    // The interface picture gets its pixels and its colour.
    EXPECT_FALSE(Picture(Find("Logo")).Image().isNull());
    EXPECT_EQ(Picture(Find("Logo")).Color(), QColor(Qt::green));
    EXPECT_EQ(bridge->LinkList.size(), 2u);
    EXPECT_EQ(bridge->LinkList["Board#CompanionLinkObject"], " https://quorlin.test/program");

    // A click on the board opens its link with the system; a click beside it opens nothing.
    const Ref<CameraLens> lens = Find("Eye").Get<CameraLens>();
    const QVector3D onBoard = lens->WorldToScreen(Find("Board").Position());
    const auto click = [&](QVector3D at) {
        User::Press(QPoint(int(at.x()), int(Screen::Size().y() - at.y())));
        Step(2);
        User::Release(QPoint(int(at.x()), int(Screen::Size().y() - at.y())));
        Step();
    };
    click(onBoard + QVector3D(0, Screen::Size().y() * 0.45f, 0));
    EXPECT_TRUE(device->openedLinks.isEmpty());
    click(onBoard);
    EXPECT_EQ(device->openedLinks, QStringList{"https://quorlin.test/program"});
    TakeDefects();
}

TEST_F(Companion, TrackingReloadsOnlyWhatChangedAndBothCodesOfOneMemberApply)
{
    const auto board = [&](const char* picture) {
        return Json{
            {"Board",
             Area({{"appliedAreaTypes", "1,2"}, {"appliedAreaFileImgENG", (server.Url() + picture).toStdString()}})},
            {"Tinted",
             Area({{"appliedAreaTypes", "14"}, {"appliedAreaFileImgENG", (server.Url() + "blue.png").toStdString()}})}};
    };
    Serve(board("red.png"));
    server.Script("/world/checkUpdates", 200, "17#x");
    Open(true);
    ASSERT_TRUE(Loaded(1));
    ASSERT_TRUE(Downloaded());
    EXPECT_EQ(server.To("/red.png").size(), 2u);
    EXPECT_EQ(server.To("/blue.png").size(), 1u);

    // The first check sends 0 and sees 17: one reload, in which only the emissive picture comes again.
    ASSERT_TRUE(Loaded(2));
    ASSERT_TRUE(Downloaded());
    EXPECT_EQ(server.To("/world/checkUpdates").front().form.back(),
              (std::pair<QString, QString>{"lastCheckUpdateValue", "0"}));
    EXPECT_EQ(server.To("/red.png").size(), 2u);
    EXPECT_EQ(server.To("/blue.png").size(), 2u);

    // The organiser changes the board's picture: both of its codes take the new one.
    Serve(board("blue.png"));
    server.Script("/world/checkUpdates", 200, "18#x");
    ASSERT_TRUE(Loaded(3));
    ASSERT_TRUE(Downloaded());
    EXPECT_EQ(server.To("/blue.png").size(), 5u);
    EXPECT_EQ(server.To("/world/checkUpdates").back().form.back().second, "17");

    // An unchanged counter causes no load.
    const size_t checks = server.To("/world/checkUpdates").size();
    ASSERT_TRUE(StepUntil([&] { return server.To("/world/checkUpdates").size() > checks; }));
    EXPECT_EQ(server.To("/world/loadSceneData").size(), 3u);
}

TEST_F(Companion, ADeadServiceStillEndsTheFirstLoad)
{
    Json deployment = DeploymentAt("https://127.0.0.1:1/");
    deployment["config"]["companionSystemEnabled"] = true;
    Deploy(deployment);
    Open(false);
    ASSERT_TRUE(StepUntil([&] { return bridge->isCompanionLoadDone; }));
    EXPECT_FALSE(Textured("Board"));
    TakeDefects();
}

TEST_F(Companion, WithTheCompanionOffTheBridgeAsksNothingAndGoes)
{
    Deploy(DeploymentAt(server.Url()));
    Open(false);
    RunFor(2);
    EXPECT_FALSE(Find("CompanionBridge").Get<QORCompanionBridgeClient>());
    EXPECT_TRUE(server.requests.empty());
}

} // namespace
