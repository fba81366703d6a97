#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

/// Checks a request signed with AWS Signature Version 4 in its Authorization header, as an S3 store does. Only the
/// store's own implementation is used: nothing here is shared with the client that signs.
namespace SignatureCheck {

struct Account {
    QString accessKeyId;
    QString secretAccessKey;
    QString region;
};

struct Request {
    QByteArray method;
    /// The path as it arrived, percent-encoded.
    QByteArray encodedPath;
    /// The query as it arrived, without "?".
    QByteArray encodedQuery;
    /// A header's value by its name in lower case; empty when it is missing.
    std::function<QByteArray(const QByteArray&)> header;
    /// SHA-256 of the body as lower-case hexadecimal.
    QByteArray bodyDigest;
    QDateTime now;
};

/// Why a request was refused: the S3 error code and its HTTP status.
struct Refusal {
    int status;
    QString code;
};

/// Nothing when the request is signed by `account`'s secret, for this region and the S3 service, within 15 minutes
/// of `now`, and its body is the one it declares.
std::optional<Refusal> Verify(const Request& request, const Account& account);

/// S3's encoding of a path: each byte other than the unreserved characters and "/" as %XX in upper case.
QByteArray EncodePath(const QByteArray& decodedUtf8);

} // namespace SignatureCheck
