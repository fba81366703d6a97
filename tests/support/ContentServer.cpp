/*
 * Makes a certificate, hands it to the HTTP server and lets `ContentShelf` register its routes,
 * all before listening starts, so that no request can come too early.
 */
#include "support/ContentServer.h"

#include "services/content/ContentShelf.h"
#include "support/Certificate.h"
#include "support/Support.h"

#include <QSslCertificate>
#include <QSslKey>

ContentServer::ContentServer(const QString& contentFolder)
    : folder(contentFolder.isEmpty() ? ContentShelf::BuiltFolder() : contentFolder)
{
    MakeCertificate(CertificateFile(), identity.filePath("key.pem"));
    server.sslSetup(QSslCertificate(ReadFile(CertificateFile()), QSsl::Pem),
                    QSslKey(ReadFile(identity.filePath("key.pem")), QSsl::Ec, QSsl::Pem));
    ContentShelf(folder).Serve(server);
    // Port 0 asks the system for a free port; the call returns the one chosen, or 0 on failure.
    port = server.listen(QHostAddress::LocalHost, 0);
    if (!port)
        throw std::runtime_error("the content server cannot listen");
}

QString ContentServer::CatalogueURL() const
{
    return QString("https://127.0.0.1:%1/content/%2").arg(port).arg(ContentShelf::kCatalogue);
}
