/*
 * Tests the download, check, caching and loading of venue bundles against a local content server.
 * Deploy points the client at the server's catalogue and trusts its certificate, so it comes
 * before a successful load. PreLoad runs the whole path with a loading bar and a scene change,
 * while Fetch runs the download alone and gives back its outcome. Tests that spoil bundles work on
 * a temporary copy, and the bundles from the build stay untouched.
 */
#include "client/startup/start/Loadingbar.h"
#include "client/startup/widgets/UICanvas.h"
#include "client/world/loading/AddressableSceneManager.h"
#include "net/content/VenueBundles.h"
#include "services/content/ContentShelf.h"
#include "support/ContentServer.h"
#include "support/SceneTest.h"

#include <QCryptographicHash>
#include <QResource>

namespace {

/// A copy of the bundles that the build made, which a test may spoil.
struct ShelfCopy {
    ShelfCopy()
    {
        for (const QFileInfo& file : QDir(ContentShelf::BuiltFolder()).entryInfoList(QDir::Files))
            QFile::copy(file.filePath(), folder.filePath(file.fileName()));
    }
    QString File(const QString& name) const { return folder.filePath(name); }

    // Removed with its contents when the object is destroyed.
    QTemporaryDir folder;
};

class VenueLoading : public SceneTest {
public:
    explicit VenueLoading(const QString& folder = {}) : server(folder) { }

    /// Trusts the server's certificate and points the content catalogue at it.
    void Deploy(const QString& catalogue)
    {
        Json deployment = OfflineDeployment();
        deployment["services"]["contentCatalogueURL"] = catalogue;
        deployment["trustedCertificate"] = server.CertificateFile();
        // Named with its class, because this method hides the base's Deploy, which takes the whole
        // deployment.
        SceneTest::Deploy(deployment);
    }

    /// Runs the load from a start scene with a hidden loading bar. The bar is kept across scenes here, so that what
    /// it showed last can be read after the venue has replaced the start scene.
    void PreLoad(const QString& label)
    {
        ASSERT_TRUE(LoadQml(R"(
            ScreenCanvas { objectName: "Canvas"; UICanvas {} }
            ScreenCanvas {
                objectName: "BarCanvas"
                Item {
                    id: bar
                    objectName: "Bar"
                    visible: false
                    width: 400; height: 40
                    Loadingbar { progressImage: fill; percentageText: percent }
                    Picture { id: fill; objectName: "Fill"; width: 400; height: 20; fill: 0 }
                    Label { id: percent; objectName: "Percent" }
                }
            })"));
        // Without this the bar would go with the start scene, and BarShown, BarFill and BarText
        // would have nothing to read.
        Find("BarCanvas").KeepAcrossScenes();
        // The caller runs the load on one of its own components, as the launcher does.
        const RoutineHandle routine = FindComponent<UICanvas>()->StartRoutine(
            AddressableSceneManager::PreLoadScene(label, Find("BarCanvas/Bar")));
        // Ends on failure as well as on success, so the caller still has to check which scene is
        // active.
        ASSERT_TRUE(StepUntil([&] { return !routine.Running(); }));
    }

    bool BarShown() { return Find("BarCanvas/Bar").ActiveSelf(); }
    float BarFill() { return Picture(Find("BarCanvas/Bar/Fill")).Fill(); }
    QString BarText() { return Label(Find("BarCanvas/Bar/Percent")).Text(); }

    ContentServer server;
};

/// Fetches without a scene, for the cases that need no bar.
std::shared_ptr<VenueFetch> Fetch(SceneTest& test, const QString& catalogue, const QString& label)
{
    const auto fetch = VenueFetch::Start(catalogue, label);
    // Finished covers failure too, so callers look at Outcome before using the result.
    EXPECT_TRUE(test.StepUntil([&] { return fetch->Finished(); }));
    return fetch;
}

TEST_F(VenueLoading, DownloadsTheVenueWithProgressAndLoadsItsScene)
{
    Deploy(server.CatalogueURL());
    PreLoad("0");

    // The scene's name comes from the bundle and differs from the label "0" that was asked for.
    // The cache file below is named after the label.
    EXPECT_EQ(Scenes::ActiveName(), "Workshop");
    EXPECT_TRUE(Showing("gate_foyer"));
    EXPECT_TRUE(Showing("InstantiatePosition_gate_foyer"));
    EXPECT_TRUE(BarShown());
    EXPECT_FLOAT_EQ(BarFill(), 1);
    EXPECT_EQ(BarText(), "100 %");
    EXPECT_TRUE(QFile::exists(VenueFetch::CacheFolder() + "/0.rcc"));
    EXPECT_TRUE(Logged().filter("QORADDRESSABLE  -> 0 scene loaded").size() == 1);
}

TEST(VenuePercent, IsTheWholePercentCutNotRounded)
{
    // The value 0.29f is stored slightly below 0.29, so plainly cutting its hundredfold could give
    // 28. At the other end, 0.999 must stay at 99, so that 100 means finished.
    const struct {
        float fraction;
        const char* text;
    } cases[] = {{0, "0 %"}, {0.29f, "29 %"}, {0.37f, "37 %"}, {0.5f, "50 %"}, {0.999f, "99 %"}, {1, "100 %"}};
    for (const auto& c : cases)
        EXPECT_EQ(AddressableSceneManager::PercentText(c.fraction), c.text) << c.fraction;
}

/// Serves a copy of the bundles, made before the server starts.
class CachedVenues : private ShelfCopy, public VenueLoading {
public:
    // Bases are built in the order of their declaration, so the copy is complete before its path
    // reaches the server. They are destroyed in reverse, so the server goes before its folder.
    CachedVenues() : VenueLoading(ShelfCopy::folder.path()) { }
    // The copy is a private base, which the test bodies cannot name as derived classes. This
    // reference gives them access.
    ShelfCopy& shelf = *this;
};

TEST_F(CachedVenues, ReuseAKeptBundleWithoutDownloadingOrShowingTheBar)
{
    Deploy(server.CatalogueURL());
    // Fills the cache. The load below has to find the bundle there.
    ASSERT_EQ(Fetch(*this, server.CatalogueURL(), "expo")->Outcome(), VenueFetch::State::Ready);

    // The server can no longer give the bundle, so a load now can only come from the cache.
    QFile::remove(shelf.File("expo.rcc"));
    PreLoad("expo");
    EXPECT_EQ(Scenes::ActiveName(), "Expo");
    EXPECT_FALSE(BarShown());
}

TEST_F(CachedVenues, DownloadAgainWhenTheKeptBundleNoLongerMatches)
{
    Deploy(server.CatalogueURL());
    ASSERT_EQ(Fetch(*this, server.CatalogueURL(), "1")->Outcome(), VenueFetch::State::Ready);
    QFile kept(VenueFetch::CacheFolder() + "/1.rcc");
    ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
    // Overwrites eight bytes in the middle and leaves the length as it was, so a comparison of
    // sizes would not notice.
    kept.seek(kept.size() / 2);
    kept.write("tampered");
    kept.close();

    const auto again = Fetch(*this, server.CatalogueURL(), "1");
    EXPECT_EQ(again->Outcome(), VenueFetch::State::Ready);
    EXPECT_FALSE(again->FromCache());
    // The fresh download has replaced the spoiled file. The catalogue's label "1" stands for the
    // file dome.rcc.
    EXPECT_EQ(ReadFile(VenueFetch::CacheFolder() + "/1.rcc"), ReadFile(shelf.File("dome.rcc")));
}

TEST_F(CachedVenues, RefuseABundleThatDoesNotMatchTheCatalogue)
{
    Deploy(server.CatalogueURL());
    QByteArray bundle = ReadFile(shelf.File("foyer.rcc"));
    // Flips a single bit and keeps the size, so the bundle arrives whole and fails on its hash
    // alone.
    bundle[bundle.size() / 2] = char(bundle[bundle.size() / 2] ^ 0x20);
    WriteFile(shelf.File("foyer.rcc"), bundle);

    PreLoad("foyer");
    // This is the inline scene that PreLoad started from. A refused bundle leaves it in place.
    EXPECT_EQ(Scenes::ActiveName(), "Inline");
    EXPECT_THAT(Logged().join('\n').toStdString(), testing::HasSubstr("foyer does not match its SHA-256"));
    EXPECT_FALSE(QFile::exists(VenueFetch::CacheFolder() + "/foyer.rcc"));
    // Resources for a venue are looked up under the first 16 hex digits of the bundle's hash.
    // Nothing there means that the refused bundle was not registered.
    const QByteArray hash = QCryptographicHash::hash(bundle, QCryptographicHash::Sha256).toHex();
    EXPECT_FALSE(QFile::exists(":/venues/" + hash.left(16)));
}

TEST_F(VenueLoading, RefuseWhatTheCatalogueCannotVouchFor)
{
    const struct {
        const char* why;
        QString catalogue;
        QString label;
        const char* error;
    } cases[] = {
        {"a label that the catalogue lacks", server.CatalogueURL(), "7", "has no venue labelled 7"},
        {"a catalogue that is not there", server.CatalogueURL() + ".old", "foyer", "HTTP 404"},
        {"a catalogue over plain HTTP", QString(server.CatalogueURL()).replace("https:", "http:"), "foyer",
         "not https"},
        {"no catalogue address at all", "", "foyer", "not https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The catalogue differs between cases, so each pass deploys its own before fetching.
        Deploy(c.catalogue);
        const auto fetch = Fetch(*this, c.catalogue, c.label);
        EXPECT_EQ(fetch->Outcome(), VenueFetch::State::Failed);
        EXPECT_THAT(fetch->Error().toStdString(), testing::HasSubstr(c.error));
        // A failed fetch offers no scene file that a caller could load by mistake.
        EXPECT_TRUE(fetch->SceneFile().isEmpty());
    }
    PreLoad("7");
    EXPECT_EQ(Scenes::ActiveName(), "Inline");
    EXPECT_FALSE(BarShown());
    // A refused venue is an expected outcome: it is reported as an error of the fetch and not
    // recorded as a defect.
    EXPECT_THAT(TakeDefects(), testing::IsEmpty());
}

TEST_F(VenueLoading, RefuseAServerWhoseCertificateIsNotTrusted)
{
    // Calls the base directly, so the server's certificate is not added to the trusted ones. The
    // address goes to Fetch itself, and the connection fails at the handshake.
    SceneTest::Deploy(OfflineDeployment());
    const auto fetch = Fetch(*this, server.CatalogueURL(), "foyer");
    EXPECT_EQ(fetch->Outcome(), VenueFetch::State::Failed);
    EXPECT_THAT(fetch->Error().toStdString(), testing::HasSubstr("SSL handshake failed"));
}

} // namespace
