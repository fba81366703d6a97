#include "services/content/ContentShelf.h"
#include "net/http/Http.h"
#include "net/http/Tls.h"
#include "support/ContentServer.h"
#include "support/Support.h"

#include <QCryptographicHash>

namespace {

Reply Get(const QString& url)
{
    const Future<Reply> reply = Http::Get(url);
    EXPECT_TRUE(Eventually([&] { return reply.Ready(); }));
    return reply.Ready() ? reply.Value() : Reply{};
}

TEST(ContentShelf, ServesTheBuiltBundlesAndTheirCatalogueOverTls)
{
    ContentServer server;
    Tls::Trust(server.CertificateFile());

    const Reply catalogue = Get(server.CatalogueURL());
    ASSERT_FALSE(catalogue.Failed()) << catalogue.error.toStdString();
    const Json bundles = ParseJson(catalogue.body).at("bundles");
    const struct {
        const char* label;
        const char* scene;
        const char* file;
    } venues[] = {{"foyer", "Foyer", "foyer.rcc"},
                  {"hall", "ConferenceHall", "conference.rcc"},
                  {"0", "Workshop", "workshop.rcc"},
                  {"1", "Dome", "dome.rcc"},
                  {"expo", "Expo", "expo.rcc"}};
    ASSERT_EQ(bundles.size(), std::size(venues));
    for (const auto& venue : venues) {
        SCOPED_TRACE(venue.label);
        const Json& entry = bundles.at(venue.label);
        EXPECT_EQ(TextOf(entry, "scene"), venue.scene);
        EXPECT_EQ(TextOf(entry, "file"), venue.file);
        const Reply bundle = Get(QUrl(server.CatalogueURL()).resolved(QUrl(venue.file)).toString());
        ASSERT_FALSE(bundle.Failed());
        EXPECT_EQ(bundle.body.size(), entry.at("size").get<qint64>());
        EXPECT_EQ(QCryptographicHash::hash(bundle.body, QCryptographicHash::Sha256).toHex().toStdString(),
                  entry.at("sha256").get<std::string>());
    }
}

TEST(ContentShelf, ServesNothingButWhatTheCatalogueNames)
{
    QTemporaryDir folder;
    WriteFile(folder.filePath("catalogue.json"),
              R"({"bundles": {"a": {"scene": "A", "file": "a.rcc", "size": 1, "sha256": "00"},
                              "b": {"scene": "B", "file": "../outside.txt", "size": 1, "sha256": "00"}}})");
    WriteFile(folder.filePath("a.rcc"), "a");
    WriteFile(folder.filePath("private.pem"), "secret");
    const ContentShelf shelf(folder.path());
    EXPECT_EQ(shelf.Names(), QStringList({"catalogue.json", "a.rcc"}));
    EXPECT_EQ(shelf.Reply("a.rcc")->body, "a");
    EXPECT_EQ(shelf.Reply("a.rcc")->type, "application/octet-stream");
    for (const char* name : {"private.pem", "../outside.txt", "", "b"})
        EXPECT_FALSE(shelf.Reply(name)) << name;

    ContentServer server(folder.path());
    Tls::Trust(server.CertificateFile());
    EXPECT_EQ(Get(QUrl(server.CatalogueURL()).resolved(QUrl("private.pem")).toString()).status, 404);
    EXPECT_EQ(Get(QUrl(server.CatalogueURL()).resolved(QUrl("a.rcc")).toString()).body, "a");
}

} // namespace
