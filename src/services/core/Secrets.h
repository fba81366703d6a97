#pragma once

#include <QByteArray>
#include <QString>

/// The secrets the services make for themselves: random tokens, password hashes and the TLS identity.
namespace Secrets {

/// Bytes from the operating system's cryptographic source. Throws when it cannot deliver.
QByteArray RandomBytes(int count);

/// `bytes` random bytes as lower-case hexadecimal.
QString RandomHex(int bytes);

/// A password that people can type: letters and digits without look-alikes.
QString RandomPassword(int length);

/// A stored password: the method, the work factor, the salt and the derived key, joined by "$".
QString HashPassword(const QString& password);

/// Whether `password` gives `stored`, compared in constant time. A malformed `stored` never matches.
bool VerifyPassword(const QString& password, const QString& stored);

/// SHA-256 of a bearer token, as hexadecimal; the store keeps only this.
QString TokenDigest(const QString& token);

struct Identity {
    QByteArray certificatePem;
    QByteArray keyPem;
};

/// A self-signed certificate for 127.0.0.1 and localhost, valid for ten years, with a fresh P-256 key.
Identity MakeSelfSignedIdentity();

} // namespace Secrets
