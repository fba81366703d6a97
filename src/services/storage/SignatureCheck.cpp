/*
 * Recomputes the signature of a request from its own parts and the account's secret, then compares
 * it with the one in the Authorization header. Verify first checks the header's form, the
 * credential scope, the time and the declared body digest, and returns at the first refusal. It
 * then builds the canonical request, hashes it into the text to sign and signs that with a key
 * derived from the secret. The helpers bring path, query and header values into one fixed
 * spelling, so that both sides hash the same bytes. No state is kept between calls.
 */
#include "services/storage/SignatureCheck.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QUrl>

#include <map>

namespace {

// Used twice: as the scheme that opens the header and as the first line of the text to sign.
constexpr const char* kAlgorithm = "AWS4-HMAC-SHA256";
constexpr const char* kUnsignedPayload = "UNSIGNED-PAYLOAD";
constexpr qint64 kSkewSeconds = 15 * 60;

bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

// Works on bytes, not characters: a space becomes %20 and a UTF-8 "ä" (C3 A4) becomes %C3%A4. A
// "/" stays as it is in a path but becomes %2F in a query.
QByteArray Encode(const QByteArray& bytes, bool keepSlash)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray encoded;
    for (const char c : bytes) {
        if (IsUnreserved(c) || (keepSlash && c == '/')) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[(uchar(c) >> 4) & 0xF];
            encoded += hex[uchar(c) & 0xF];
        }
    }
    return encoded;
}

QByteArray Hmac(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray Sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool SameInConstantTime(const QByteArray& a, const QByteArray& b)
{
    // A different length returns early; for equal lengths the loop visits every byte, so the time
    // taken does not tell where the first difference is.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= uchar(a[i]) ^ uchar(b[i]);
    return difference == 0;
}

/// The parts of "AWS4-HMAC-SHA256 Credential=..., SignedHeaders=..., Signature=...".
std::optional<std::map<QByteArray, QByteArray>> ParseAuthorization(const QByteArray& header)
{
    if (!header.startsWith(QByteArray(kAlgorithm) + ' '))
        return std::nullopt;
    std::map<QByteArray, QByteArray> parts;
    for (const QByteArray& each : header.mid(qstrlen(kAlgorithm) + 1).split(',')) {
        const QByteArray part = each.trimmed();
        const qsizetype equals = part.indexOf('=');
        // A part without "=" or without a name refuses the whole header, and so does the empty
        // part after a trailing comma. If a name comes twice, the later value wins.
        if (equals <= 0)
            return std::nullopt;
        parts[part.left(equals)] = part.mid(equals + 1);
    }
    for (const char* needed : {"Credential", "SignedHeaders", "Signature"}) {
        if (!parts.contains(needed) || parts[needed].isEmpty())
            return std::nullopt;
    }
    return parts;
}

// Puts the query in a fixed order and spelling: "b=2&a=1&c" becomes "a=1&b=2&c=". A name without
// "=" gets an empty value.
QByteArray CanonicalQuery(const QByteArray& query)
{
    std::vector<std::pair<QByteArray, QByteArray>> pairs;
    for (const QByteArray& pair : query.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        const QByteArray name = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        // Decoding first makes %7e and "~" the same. The sort below then compares encoded names,
        // and encoded values where names are equal.
        pairs.emplace_back(Encode(QByteArray::fromPercentEncoding(name), false),
                           Encode(QByteArray::fromPercentEncoding(value), false));
    }
    std::ranges::sort(pairs);
    QByteArray canonical;
    for (const auto& [name, value] : pairs)
        canonical += (canonical.isEmpty() ? "" : "&") + name + '=' + value;
    return canonical;
}

QByteArray CanonicalValue(const QByteArray& value)
{
    return value.simplified();
}

} // namespace

QByteArray SignatureCheck::EncodePath(const QByteArray& decodedUtf8)
{
    return Encode(decodedUtf8, true);
}

std::optional<SignatureCheck::Refusal> SignatureCheck::Verify(const Request& request, const Account& account)
{
    const Refusal denied{403, "AccessDenied"};
    const Refusal mismatch{403, "SignatureDoesNotMatch"};
    const auto parts = ParseAuthorization(request.header("authorization"));
    if (!parts)
        return denied;

    // Credential=<key id>/<yyyymmdd>/<region>/s3/aws4_request
    const QList<QByteArray> scope = parts->at("Credential").split('/');
    // The credential must split into exactly five pieces, as
    // "KEY/20250102/us-east-1/s3/aws4_request" does.
    if (scope.size() != 5 || scope[3] != "s3" || scope[4] != "aws4_request")
        return Refusal{400, "AuthorizationHeaderMalformed"};
    if (!SameInConstantTime(scope[0], account.accessKeyId.toUtf8()))
        return Refusal{403, "InvalidAccessKeyId"};
    if (scope[2] != account.region.toUtf8())
        return Refusal{400, "AuthorizationHeaderMalformed"};

    const QByteArray stamp = request.header("x-amz-date");
    const QDateTime signedAt = QDateTime::fromString(QString::fromLatin1(stamp), "yyyyMMdd'T'HHmmss'Z'");
    if (!signedAt.isValid())
        return denied;
    // The quoted Z is matched as plain text and sets no time zone, so the same date and clock time
    // are taken again as UTC.
    const QDateTime utc(signedAt.date(), signedAt.time(), Qt::UTC);
    // The limit is 900 seconds either way: with `now` at 12:00:00, a stamp of 11:45:00 passes and
    // 11:44:59 is refused.
    if (std::abs(utc.secsTo(request.now)) > kSkewSeconds)
        return Refusal{403, "RequestTimeTooSkewed"};
    if (!stamp.startsWith(scope[1]))
        return mismatch;

    const QByteArray declared = request.header("x-amz-content-sha256");
    if (declared.isEmpty())
        return Refusal{400, "InvalidRequest"};
    // UNSIGNED-PAYLOAD stands in place of a digest and skips the comparison. Any other value must
    // equal the lower-case digest byte for byte.
    if (declared != kUnsignedPayload && declared != request.bodyDigest)
        return Refusal{400, "XAmzContentSHA256Mismatch"};

    const QList<QByteArray> signedHeaders = parts->at("SignedHeaders").split(';');
    for (const char* needed : {"host", "x-amz-date", "x-amz-content-sha256"}) {
        if (!signedHeaders.contains(needed))
            return denied;
    }
    QByteArray canonicalHeaders;
    // Headers are taken in the order the client listed them. A listed header that is missing adds
    // its name with an empty value.
    for (const QByteArray& name : signedHeaders) {
        if (name != name.toLower())
            return mismatch;
        canonicalHeaders += name + ':' + CanonicalValue(request.header(name)) + '\n';
    }

    // Decoding and encoding again gives one spelling whatever the client sent: "/a%7eb" and "/a~b"
    // both become "/a~b".
    const QByteArray path = EncodePath(QByteArray::fromPercentEncoding(request.encodedPath));
    // Each header line already ends in a line feed, so the one added here makes the empty line
    // that the format needs before the list of names.
    const QByteArray canonicalRequest = request.method + '\n' + path + '\n' + CanonicalQuery(request.encodedQuery)
                                        + '\n' + canonicalHeaders + '\n' + parts->at("SignedHeaders") + '\n' + declared;
    const QByteArray scopeText = scope[1] + '/' + scope[2] + "/s3/aws4_request";
    const QByteArray toSign =
        QByteArray(kAlgorithm) + '\n' + stamp + '\n' + scopeText + '\n' + Sha256Hex(canonicalRequest);

    // Each step's result is the key of the next, in the order date, region, service, terminator;
    // another order gives another key.
    QByteArray key = Hmac("AWS4" + account.secretAccessKey.toUtf8(), scope[1]);
    key = Hmac(key, scope[2]);
    key = Hmac(key, "s3");
    key = Hmac(key, "aws4_request");
    if (!SameInConstantTime(Hmac(key, toSign).toHex(), parts->at("Signature").toLower()))
        return mismatch;
    return std::nullopt;
}
