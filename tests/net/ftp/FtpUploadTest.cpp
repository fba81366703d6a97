/*
 * Checks how file names turn into upload addresses, then uploads real files to the local services
 * and compares what is stored, served and reported. Each upload runs to its end inside one helper,
 * which collects the signals into a plain record that the tests inspect. Nothing is mocked: the
 * tests look into the server's data folder and ask its web host.
 */
#include "net/ftp/FtpUpload.h"
#include "support/LocalServices.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    std::vector<int> percents;
    // Empty until the upload has finished. The tests read it with the fallback that fails them, so
    // an upload that never answers passes neither as a success nor as an expected failure.
    std::optional<bool> succeeded;
    QString error;
    bool allOnMainThread = true;
};

Outcome Upload(const FtpAccount& account, const QString& path, const QString& name)
{
    Outcome outcome;
    FtpUpload upload(account, path, name);
    QThread* main = QThread::currentThread();
    // A lambda connected without a context object runs in the thread that emits the signal, which
    // is what makes the thread comparison below meaningful. The flag is combined with &=, so one
    // call from another thread leaves it false for good.
    QObject::connect(&upload, &FtpUpload::progress, [&](int percent) {
        outcome.percents.push_back(percent);
        outcome.allOnMainThread &= QThread::currentThread() == main;
    });
    QObject::connect(&upload, &FtpUpload::finished, [&](bool succeeded, const QString& error) {
        outcome.succeeded = succeeded;
        outcome.error = error;
        outcome.allOnMainThread &= QThread::currentThread() == main;
    });
    upload.Start();
    EXPECT_TRUE(Eventually([&] { return outcome.succeeded.has_value(); }));
    return outcome;
}

} // namespace

TEST(FtpNames, AreOneEncodedSegmentAndRefuseSeparatorsAndControls)
{
    // Refused names have no address, and FtpAddress is not called for them. In the others the
    // UTF-8 bytes are escaped one by one: "ş" becomes %C5%9F, a space %20, and a literal "%"
    // becomes %25 so that it is not read as an escape.
    const struct {
        const char* name;
        bool shareable;
        const char* address;
    } cases[] = {
        {"Konuşma 1.pdf", true, "ftp://h/files/Konu%C5%9Fma%201.pdf"},
        {"50%#?.png", true, "ftp://h/files/50%25%23%3F.png"},
        {"a\r\nDELE x.pdf", false, nullptr},
        {"../services.sqlite", false, nullptr},
        {"a\\b.jpg", false, nullptr},
        {"..", false, nullptr},
        {"", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsShareableName(QString::fromUtf8(c.name)), c.shareable);
        if (c.address)
            EXPECT_EQ(FtpAddress("ftp://h/files", QString::fromUtf8(c.name)), c.address);
    }
}

/// Uploads to the local services' file-share server.
class FtpUploads : public testing::Test {
protected:
    FtpAccount Account() const
    {
        return {services.Service("ftpHost"), services.Service("ftpUsername"), services.Service("ftpPassword"), {}};
    }

    // Each call writes a new numbered file, such as "file1". The local name differs from the
    // shared one, so the name on the server can only come from the name given to the upload.
    QString File(const QByteArray& content)
    {
        const QString path = folder.filePath("file" + QString::number(++files));
        WriteFile(path, content);
        return path;
    }

    QString Shared(const QString& name) const { return services.DataFolder() + "/sharedfiles/" + name; }

    /// What the file-share web host hands out at `path`: status and body.
    std::pair<int, QByteArray> Download(const QString& path)
    {
        QNetworkRequest request(QUrl(services.Service("fileShareHost") + path));
        request.setSslConfiguration(services.Tls());
        QNetworkReply* reply = network.get(request);
        EXPECT_TRUE(Eventually([&] { return reply->isFinished(); }));
        // Deletion waits until control returns to an event loop, so the reply can still be read in
        // the next line.
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    QNetworkAccessManager network;

    LocalServices services;
    QTemporaryDir folder;
    int files = 0;
};

TEST_F(FtpUploads, StoresTheFileByteForByteUnderItsOwnName)
{
    QByteArray content;
    // 3 MiB in which every byte value occurs: 31 is odd, so i * 31 % 256 takes all 256 values
    // before it repeats. A transfer that altered line ends or zero bytes would show in the
    // comparison.
    for (int i = 0; i < 3 << 20; ++i)
        content += char(i * 31 % 256);
    const Outcome outcome = Upload(Account(), File(content), "Sunum ğü #1.pdf");
    EXPECT_TRUE(outcome.succeeded.value_or(false)) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.allOnMainThread);
    ASSERT_FALSE(outcome.percents.empty());
    EXPECT_EQ(outcome.percents.back(), 100);
    EXPECT_TRUE(std::ranges::is_sorted(outcome.percents));
    QFile stored(Shared("Sunum ğü #1.pdf"));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), content);

    // The web host hands it out again under its name, and nothing outside the folder.
    EXPECT_EQ(Download("sharedfiles/Sunum%20%C4%9F%C3%BC%20%231.pdf"), std::pair(200, content));
    // An encoded slash, encoded dots and the bare folder must each give 404.
    for (const char* outside : {"sharedfiles/..%2Fservices.sqlite", "sharedfiles/%2E%2E/key.pem", "sharedfiles/"})
        EXPECT_EQ(Download(outside).first, 404) << outside;
}

TEST_F(FtpUploads, FailuresSayWhyAndNeverTheSecret)
{
    FtpAccount wrongPassword = Account();
    wrongPassword.password = "not-the-password";
    FtpAccount dead = Account();
    // Listening without a port number picks a free one; closing the server again leaves an address
    // where the connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    dead.host = "ftp://127.0.0.1:" + QString::number(closed.serverPort()) + "/";
    closed.close();
    FtpAccount web = Account();
    web.host = "https://127.0.0.1/";

    const struct {
        const char* what;
        FtpAccount account;
        QString name;
        const char* error;
    } cases[] = {
        {"a wrong password", wrongPassword, "a.pdf", "refused the account"},
        {"a dead server", dead, "a.pdf", "cannot be reached"},
        {"no ftp address", web, "a.pdf", "ftp://"},
        {"a name that leaves the folder", Account(), "../a.pdf", "file name"},
    };
    const QString path = File("%PDF-1.4 small");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Upload(c.account, path, c.name);
        EXPECT_FALSE(outcome.succeeded.value_or(true));
        EXPECT_TRUE(outcome.error.contains(c.error)) << outcome.error.toStdString();
        EXPECT_FALSE(outcome.error.contains(Account().password));
    }
    // The second path is where "../a.pdf" would land, one level above the shared folder.
    EXPECT_FALSE(QFile::exists(Shared("a.pdf")));
    EXPECT_FALSE(QFile::exists(services.DataFolder() + "/a.pdf"));
}
