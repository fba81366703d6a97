/*
 * Uploads files through StorageUpload to a running S3 store and reads them back with unsigned
 * requests, so that a real server judges the signature and the escaping of keys. SetUp turns one
 * environment variable into the account both tests use, and skips them without it. Upload and
 * Fetch wait in Eventually, which turns signals and replies into plain return values.
 */
#include "net/storage/ObjectStorage.h"
#include "support/Support.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

/// The upload client against a third-party S3 store that `scripts/test --peers` starts and names in
/// QUORLIN_PEER_S3 as "endpoint key secret"; its bucket qor-file-share is readable by anyone.
class PeerStorage : public testing::Test {
protected:
    void SetUp() override
    {
        const QStringList peer = qEnvironmentVariable("QUORLIN_PEER_S3").split(' ', Qt::SkipEmptyParts);
        // An unset variable splits into no parts, so it skips the test just as an incomplete one
        // does.
        if (peer.size() != 3)
            GTEST_SKIP() << "no S3 store to test against; scripts/test --peers starts one";
        account = {.endpoint = peer[0],
                   .region = "eu-central-1",
                   .accessKeyId = peer[1],
                   .secretAccessKey = peer[2],
                   .trustedCertificate = {}};
    }

    std::pair<bool, QString> Upload(const StorageAccount& as, const QString& key, const QByteArray& content)
    {
        const QString path = folder.filePath("upload.pdf");
        WriteFile(path, content);
        // Stays empty until finished arrives, which tells a missing answer from a reported
        // failure. It is declared before the upload, so it outlives the object whose signal writes
        // to it.
        std::optional<std::pair<bool, QString>> outcome;
        StorageUpload upload(as, {"qor-file-share", key, "application/pdf"}, path);
        QObject::connect(&upload, &StorageUpload::finished, [&](bool succeeded, const QString& error) {
            outcome = {succeeded, error};
        });
        upload.Start();
        EXPECT_TRUE(Eventually([&] { return outcome.has_value(); }));
        return outcome.value_or(std::pair{false, QString("no answer")});
    }

    /// Status, type and body of the object at its public address.
    std::tuple<int, QString, QByteArray> Fetch(const QString& key)
    {
        QNetworkReply* reply =
            network.get(QNetworkRequest(QUrl(ObjectAddress(account.endpoint, "qor-file-share", key))));
        EXPECT_TRUE(Eventually([&] { return reply->isFinished(); }));
        // Deletion is only queued here, so the reply can still be read in the return below.
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->header(QNetworkRequest::ContentTypeHeader).toString(), reply->readAll()};
    }

    StorageAccount account;
    QTemporaryDir folder;
    QNetworkAccessManager network;
};

TEST_F(PeerStorage, TakesASignedUploadWhoseKeyHasBlanksAndTurkishLetters)
{
    const QByteArray pdf = "%PDF-1.4\n" + QByteArray(3 << 20, 'q');
    // The second key holds blanks, a slash and non-ASCII letters, which must be escaped alike in
    // the signed request and in the address that Fetch asks for.
    for (const QString& key : {QString("QORPDF42.pdf"), QString::fromUtf8("Sunum ğüşıöç İ/Konuşma 1.pdf")}) {
        SCOPED_TRACE(key.toStdString());
        QElapsedTimer clock;
        clock.start();
        const auto [succeeded, error] = Upload(account, key, pdf);
        std::printf("peer_storage_upload_3MiB_seconds %.3f\n", clock.nsecsElapsed() / 1e9);
        EXPECT_TRUE(succeeded) << error.toStdString();
        const auto [status, type, body] = Fetch(key);
        EXPECT_EQ(status, 200);
        EXPECT_EQ(type, "application/pdf");
        EXPECT_TRUE(body == pdf);
    }
}

TEST_F(PeerStorage, ReportsAWrongSecretAsAFailure)
{
    StorageAccount wrong = account;
    // The access key stays known and only the signature stops matching, which the store answers
    // with 403.
    wrong.secretAccessKey += "x";
    const auto [succeeded, error] = Upload(wrong, "QORPDF43.pdf", "%PDF-1.4\nwrong");
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(error.startsWith("the store refused the upload (403")) << error.toStdString();
    // Without the right to list, a missing object reads as forbidden rather than absent.
    EXPECT_THAT(std::get<0>(Fetch("QORPDF43.pdf")), testing::AnyOf(403, 404));
}
