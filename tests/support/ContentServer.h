#pragma once

#include <QHttpServer>
#include <QTemporaryDir>

/// The content service on loopback over TLS, with a certificate of its own that the client must be told to trust.
/// It serves the bundles and catalogue of `folder`: by default, those that the build made.
class ContentServer {
public:
    explicit ContentServer(const QString& folder = {});

    /// The address of the catalogue, for the deployment's "contentCatalogueURL".
    QString CatalogueURL() const;
    /// The certificate to trust, for the deployment's "trustedCertificate".
    QString CertificateFile() const { return identity.filePath("certificate.pem"); }
    QString Folder() const { return folder; }

private:
    QTemporaryDir identity;
    QString folder;
    QHttpServer server;
    quint16 port = 0;
};
