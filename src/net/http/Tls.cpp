/*
 * Sets which authorities Qt's TLS connections trust by default and remembers the added file.
 */
#include "net/http/Tls.h"

#include <QSslConfiguration>

namespace {

QString trustedFile;

} // namespace

void Tls::Trust(const QString& pemFile)
{
    // Copied once, before the first change, so that a later call replaces the earlier certificate
    // instead of adding to it.
    static const QSslConfiguration system = QSslConfiguration::defaultConfiguration();
    QSslConfiguration configuration = system;
    if (!pemFile.isEmpty())
        configuration.addCaCertificates(QSslCertificate::fromPath(pemFile));
    QSslConfiguration::setDefaultConfiguration(configuration);
    trustedFile = pemFile;
}

QString Tls::TrustedFile()
{
    return trustedFile;
}
