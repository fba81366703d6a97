/*
 * Checks how object addresses are built, and runs uploads against a store that the test's local
 * services provide. Upload starts a StorageUpload, gathers its signals in an Outcome and waits for
 * the end; Fetch then reads the object back without credentials. The failure tests vary the
 * account and expect an error text, no 100 percent and no stored object.
 */
#include "net/storage/ObjectStorage.h"
#include "support/LocalServices.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

/// What an upload reported, and on which thread.
struct Outcome {
    std::vector<int> percents;
    // Stays empty until finished is heard, which is what the wait in Upload looks for.
    std::optional<bool> succeeded;
    QString error;
    bool allOnMainThread = true;
};

QByteArray FakePdf(qsizetype size)
{
    QByteArray bytes = "%PDF-1.4\n";
    // Adds letters until the size is reached: 12 gives the 9-byte header and "abc". The 26-letter
    // cycle does not line up with power-of-two blocks, so swapped blocks would show in a
    // comparison.
    for (qsizetype i = 0; bytes.size() < size; ++i)
        bytes += char('a' + i % 26);
    return bytes;
}

} // namespace

/// The upload client against the local services' store.
class StorageUploads : public testing::Test {
protected:
    // The services are asked anew on each call, so the account matches what they report at that
    // moment.
    StorageAccount Account() const
    {
        return {
            .endpoint = services.Service("storageServiceURL"),
            .region = "eu-central-1",
            .accessKeyId = services.Service("AwsAccessKeyID"),
            .secretAccessKey = services.Service("AwsSecretAccessKey"),
            .trustedCertificate = services.DataFolder() + "/certificate.pem",
        };
    }

    QString File(const QByteArray& content)
    {
        // The counter gives each file its own name, so one test can hold several. QFile closes,
        // and so flushes, when it goes out of scope at the return, before an upload reads the
        // path.
        const QString path = folder.filePath("file" + QString::number(++files));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    Outcome Upload(const StorageAccount& account, const QString& key, const QString& path)
    {
        // Declared before the upload, so it is destroyed after it; the handlers below write to it
        // by reference.
        Outcome outcome;
        StorageUpload upload(account, {"qor-file-share", key, "application/pdf"}, path);
        QThread* main = QThread::currentThread();
        QObject::connect(&upload, &StorageUpload::progress, [&](int percent) {
            outcome.percents.push_back(percent);
            // With &= a single signal on another thread leaves the flag false for good.
            outcome.allOnMainThread &= QThread::currentThread() == main;
        });
        QObject::connect(&upload, &StorageUpload::finished, [&](bool succeeded, const QString& error) {
            outcome.succeeded = succeeded;
            outcome.error = error;
            outcome.allOnMainThread &= QThread::currentThread() == main;
        });
        upload.Start();
        // The wait has to let signals through to the handlers. If it runs out, the outcome goes
        // back with no result in it.
        EXPECT_TRUE(Eventually([&] { return outcome.succeeded.has_value(); }));
        return outcome;
    }

    /// The object as anyone may read it through the public link base: status, type and body.
    std::tuple<int, QString, QByteArray> Fetch(const QString& key)
    {
        QNetworkRequest request(QUrl(ObjectAddress(services.Service("storageServiceURL"), "qor-file-share", key)));
        request.setSslConfiguration(services.Tls());
        QNetworkReply* reply = network.get(request);
        EXPECT_TRUE(Eventually([&] { return reply->isFinished(); }));
        // The reply is deleted only when control is back in the event loop, so reading from it
        // below is still valid.
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->header(QNetworkRequest::ContentTypeHeader).toString(), reply->readAll()};
    }

    LocalServices services;
    QTemporaryDir folder;
    QNetworkAccessManager network;
    int files = 0;
};

TEST(StorageAddress, PercentEncodesEveryByteOutsideTheUnreservedCharacters)
{
    const struct {
        const char* key;
        const char* path;
    } cases[] = {
        {"QORPDF417.pdf", "QORPDF417.pdf"},
        {"a b+c&d?e#f%g", "a%20b%2Bc%26d%3Fe%23f%25g"},
        {"ğüşıöç İ.pdf", "%C4%9F%C3%BC%C5%9F%C4%B1%C3%B6%C3%A7%20%C4%B0.pdf"},
        {"folder/name-_.~", "folder/name-_.~"},
    };
    // Encoding works on UTF-8 bytes, so one letter can become two escapes: ğ turns into %C4%9F.
    // The slash stays, as it separates the parts of the key.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ObjectAddress("https://store.test:9000", "qor-file-share", QString::fromUtf8(c.key)),
                  QString("https://store.test:9000/qor-file-share/") + c.path);
    }
    // A base address that ends in a slash must not lead to a double one.
    EXPECT_EQ(ObjectAddress("https://store.test/", "b", "k"), "https://store.test/b/k");
}

TEST_F(StorageUploads, PutsTheFileWhereItsPublicLinkReadsItBackAndReportsProgressOnTheMainThread)
{
    const QByteArray pdf = FakePdf(3 << 20);
    const QString key = QString::fromUtf8("Sunum ğüşıöç İ 1.pdf");
    const Outcome outcome = Upload(Account(), key, File(pdf));

    EXPECT_EQ(outcome.succeeded, true) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.allOnMainThread);
    ASSERT_FALSE(outcome.percents.empty());
    // Progress may repeat a value but never falls, and 100 comes once, as the last report.
    EXPECT_TRUE(std::ranges::is_sorted(outcome.percents));
    EXPECT_EQ(outcome.percents.back(), 100);
    EXPECT_EQ(std::ranges::count(outcome.percents, 100), 1);

    const auto [status, type, body] = Fetch(key);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(type, "application/pdf");
    EXPECT_TRUE(body == pdf);
    EXPECT_EQ(std::get<0>(Fetch("QORPDF1.pdf")), 404);

    // The store keeps what it took, and its account, across a kill.
    services.KillAndRestart();
    // The same key must give the same 3 MiB after the restart.
    EXPECT_TRUE(std::get<2>(Fetch(key)) == pdf);
    EXPECT_EQ(Upload(Account(), "QORPDF2.pdf", File(pdf)).succeeded, true);
}

TEST_F(StorageUploads, AFailureIsReportedAsOneAndNeverReaches100)
{
    // Listening makes the system pick a free port, and closing it leaves an address where nothing
    // answers.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    // Plain http passes for this loopback address: the case expects an unreachable store, while
    // the remote http address is refused for not being https.
    const QString deadStore = "http://127.0.0.1:" + QString::number(closed.serverPort()) + "/";
    closed.close();

    StorageAccount wrongSecret = Account();
    wrongSecret.secretAccessKey += "x";
    StorageAccount wrongKey = Account();
    wrongKey.accessKeyId = "QORNOSUCHKEY";
    StorageAccount dead = Account();
    dead.endpoint = deadStore;
    StorageAccount untrusted = Account();
    // Without the certificate the local store cannot be verified, and that is reported in the same
    // way as a store that cannot be reached.
    untrusted.trustedCertificate.clear();
    StorageAccount unset = Account();
    unset.endpoint.clear();
    StorageAccount plainRemote = Account();
    plainRemote.endpoint = "http://storage.example.com/";

    const struct {
        const char* what;
        StorageAccount account;
        const char* error;
    } cases[] = {
        {"wrong secret", wrongSecret, "the store refused the upload (403 SignatureDoesNotMatch)"},
        {"unknown key", wrongKey, "the store refused the upload (403 InvalidAccessKeyId)"},
        {"dead store", dead, "the store cannot be reached"},
        {"unverified certificate", untrusted, "the store cannot be reached"},
        {"plain http elsewhere", plainRemote, "the storage address must be https"},
        {"no store set up", unset, "no storage service is set up"},
    };
    const QString path = File(FakePdf(200 << 10));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Upload(c.account, "QORPDF7.pdf", path);
        EXPECT_EQ(outcome.succeeded, false);
        // Only the start is compared, so further detail may follow it.
        EXPECT_TRUE(outcome.error.startsWith(c.error)) << outcome.error.toStdString();
        // The wrong secret is the right one with an x added, so this check would catch either of
        // them in the message.
        EXPECT_FALSE(outcome.error.contains(Account().secretAccessKey));
        EXPECT_THAT(outcome.percents, testing::Not(testing::Contains(100)));
    }
    // None of the failed attempts may leave an object behind under the shared key.
    EXPECT_EQ(std::get<0>(Fetch("QORPDF7.pdf")), 404);
}

TEST_F(StorageUploads, ACancelledUploadEndsAsAFailureAndADestroyedOneSaysNothing)
{
    // At 64 MiB the upload is unlikely to finish before the cancel that follows directly on its
    // start.
    const QString path = File(FakePdf(64 << 20));
    Outcome outcome;
    StorageUpload upload(Account(), {"qor-file-share", "big.pdf", "application/pdf"}, path);
    QObject::connect(&upload, &StorageUpload::finished, [&](bool succeeded, const QString& error) {
        outcome.succeeded = succeeded;
        outcome.error = error;
    });
    upload.Start();
    upload.Cancel();
    // Cancelling does not silence the upload: finished still comes, with false and a text of its
    // own.
    ASSERT_TRUE(Eventually([&] { return outcome.succeeded.has_value(); }));
    EXPECT_EQ(outcome.succeeded, false);
    EXPECT_EQ(outcome.error, "the upload was cancelled");

    // Lives outside the block, so a signal that came after the upload's destruction could still be
    // recorded.
    bool heard = false;
    {
        StorageUpload dropped(Account(), {"qor-file-share", "dropped.pdf", "application/pdf"}, path);
        QObject::connect(&dropped, &StorageUpload::finished, [&] { heard = true; });
        dropped.Start();
    }
    // Delivers whatever is still queued for this thread; without it a late signal would go
    // unnoticed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(heard);
}

TEST_F(StorageUploads, MeasuresTheSpeedOnLoopback)
{
    constexpr qsizetype kSize = 8 << 20;
    const QString path = File(FakePdf(kSize));
    QElapsedTimer clock;
    // Starts once the file is written, so the figure covers the upload and the wait for its end,
    // not the making of the data.
    clock.start();
    const Outcome outcome = Upload(Account(), "speed.pdf", path);
    const double seconds = clock.nsecsElapsed() / 1e9;
    ASSERT_EQ(outcome.succeeded, true) << outcome.error.toStdString();
    // The speed is printed and not held to a limit. The 8 has to match kSize, which is 8 MiB.
    std::printf("storage_upload_8MiB_seconds %.3f\nstorage_upload_MiB_per_second %.1f\n", seconds, 8 / seconds);
}
