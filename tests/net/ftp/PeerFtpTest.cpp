/*
 * Uploads through FtpUpload to a server described by an environment variable, and skips itself
 * when there is none. One test sends the same content with the right account, a wrong password and
 * no trusted certificate, and then reads the server's folder directly to see what arrived.
 */
#include "net/ftp/FtpUpload.h"
#include "support/Support.h"

#include <gtest/gtest.h>

/// The FTP client against a third-party server with explicit TLS required, which `scripts/test --peers` starts and
/// names in QUORLIN_PEER_FTP as "address user password certificate folder".
class PeerFtp : public testing::Test {
protected:
    void SetUp() override
    {
        // Fields are separated by spaces, so none of them may contain one. The first four make the
        // account; the fifth is the folder the test reads.
        peer = qEnvironmentVariable("QUORLIN_PEER_FTP").split(' ', Qt::SkipEmptyParts);
        if (peer.size() != 5)
            GTEST_SKIP() << "no FTP server to test against; scripts/test --peers starts one";
        account = {peer[0], peer[1], peer[2], peer[3]};
    }

    std::pair<bool, QString> Upload(const FtpAccount& as, const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath("upload");
        WriteFile(path, content);
        std::optional<std::pair<bool, QString>> outcome;
        FtpUpload upload(as, path, name);
        QObject::connect(&upload, &FtpUpload::finished, [&](bool succeeded, const QString& error) {
            outcome = {succeeded, error};
        });
        upload.Start();
        EXPECT_TRUE(Eventually([&] { return outcome.has_value(); }));
        // An upload that never finishes counts as a failure with its own text, so it cannot match
        // the expected reasons.
        return outcome.value_or(std::pair{false, QString("no answer")});
    }

    QStringList peer;
    FtpAccount account;
    QTemporaryDir folder;
};

TEST_F(PeerFtp, SendsOverTlsWithTheRightPasswordOnly)
{
    // The length is given explicitly. These bytes mix CR LF with a lone LF, so a transfer that
    // converted line ends would change the file.
    QByteArray content("\x89PNG\r\n\x1a\n", 8);
    for (int i = 0; i < 500'000; ++i)
        content += char(i % 253);
    const auto sent = Upload(account, "Sahne planı #1.png", content);
    ASSERT_TRUE(sent.first) << sent.second.toStdString();
    QFile stored(peer[4] + "/Sahne planı #1.png");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), content);

    FtpAccount wrong = account;
    wrong.password += "x";
    const auto refused = Upload(wrong, "wrong.png", content);
    EXPECT_FALSE(refused.first);
    EXPECT_TRUE(refused.second.contains("refused the account")) << refused.second.toStdString();
    EXPECT_FALSE(refused.second.contains(account.password));

    // The server's certificate is verified: without the deployment's certificate nothing is sent.
    FtpAccount untrusted = account;
    // All else equals the account that has just succeeded, so only the missing certificate can
    // explain the refusal.
    untrusted.trustedCertificate.clear();
    const auto unverified = Upload(untrusted, "untrusted.png", content);
    EXPECT_FALSE(unverified.first);
    EXPECT_TRUE(unverified.second.contains("identity")) << unverified.second.toStdString();
    EXPECT_FALSE(QFile::exists(peer[4] + "/wrong.png"));
    EXPECT_FALSE(QFile::exists(peer[4] + "/untrusted.png"));
}
