#include "support/ContentServer.h"

#include "services/content/ContentShelf.h"
#include "support/Support.h"

#include <QSslCertificate>
#include <QSslKey>

namespace {

/// A self-signed certificate for 127.0.0.1, made with the system's openssl.
void MakeIdentity(const QTemporaryDir& folder)
{
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                              "-keyout", folder.filePath("key.pem"), "-out", folder.filePath("certificate.pem")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        throw std::runtime_error("openssl could not make a certificate: "
                                 + openssl.readAllStandardError().toStdString());
}

} // namespace

ContentServer::ContentServer(const QString& contentFolder)
    : folder(contentFolder.isEmpty() ? ContentShelf::BuiltFolder() : contentFolder)
{
    MakeIdentity(identity);
    server.sslSetup(QSslCertificate(ReadFile(CertificateFile()), QSsl::Pem),
                    QSslKey(ReadFile(identity.filePath("key.pem")), QSsl::Ec, QSsl::Pem));
    ContentShelf(folder).Serve(server);
    port = server.listen(QHostAddress::LocalHost, 0);
    if (!port)
        throw std::runtime_error("the content server cannot listen");
}

QString ContentServer::CatalogueURL() const
{
    return QString("https://127.0.0.1:%1/content/%2").arg(port).arg(ContentShelf::kCatalogue);
}
