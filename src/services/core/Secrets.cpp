/*
 * Draws random bytes from OpenSSL and builds on them: hexadecimal strings, typed passwords,
 * password salts and certificate serials. `HashPassword` and `VerifyPassword` share `Derive` and a
 * text of four fields joined by "$", so a change to that format must be made in both. A failed
 * random draw or key derivation throws, whereas malformed stored text merely fails to verify. No
 * state is kept between calls.
 */
#include "services/core/Secrets.h"

#include <QCryptographicHash>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace {

// Applies to new hashes only; `VerifyPassword` takes the salt at whatever length was stored.
constexpr int kSaltBytes = 16;
// `VerifyPassword` rejects a stored key of any other length, so changing this invalidates every
// existing hash.
constexpr int kKeyBytes = 32;
/// PBKDF2-HMAC-SHA256 work factor for new hashes; stored with each hash, so it can rise later.
constexpr int kIterations = 120'000;
constexpr const char* kMethod = "pbkdf2-sha256";

// Takes the work factor as an argument so that an older hash is checked with the count it was made
// with.
QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray key(kKeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), kKeyBytes, reinterpret_cast<unsigned char*>(key.data()))
        != 1)
        throw std::runtime_error("PBKDF2 failed");
    return key;
}

// Turns an OpenSSL free function into a stateless deleter for unique_ptr. The function's result is
// ignored, so `BIO_free`, which returns an int, fits as well.
template <auto Free>
struct Deleter {
    template <class T>
    void operator()(T* pointer) const
    {
        Free(pointer);
    }
};

// Makes a copy, because the pointer leads into the BIO's own buffer and dies with it.
QByteArray ReadBio(BIO* bio)
{
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

void Require(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(std::string("cannot make the certificate: ") + what);
}

// The certificate stands as both issuer and subject, so its public key must be set before "hash"
// can be computed from it.
void AddExtension(X509* certificate, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, "extension");
    // Adds a copy at the end (-1), so the original is still freed here.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

} // namespace

QByteArray Secrets::RandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("no random bytes");
    return bytes;
}

QString Secrets::RandomHex(int bytes)
{
    return QString::fromLatin1(RandomBytes(bytes).toHex());
}

QString Secrets::RandomPassword(int length)
{
    // 24 lower-case letters, 24 capitals and 8 digits make 56 characters. 256 % 56 is 32, so the
    // limit is 224 and bytes from 224 up are thrown away; without that, the first 32 characters
    // would come up more often.
    static const QString alphabet = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    // Rejection keeps every character equally likely.
    const int limit = 256 - 256 % alphabet.size();
    // Rejected bytes can leave a draw short, hence the outer loop; the size test inside stops a
    // later draw from overshooting.
    while (password.size() < length) {
        for (const char byte : RandomBytes(length)) {
            const int value = static_cast<unsigned char>(byte);
            if (value < limit && password.size() < length)
                password += alphabet[value % alphabet.size()];
        }
    }
    return password;
}

QString Secrets::HashPassword(const QString& password)
{
    const QByteArray salt = RandomBytes(kSaltBytes);
    // Base64 contains no "$", so splitting the text gives exactly four parts.
    return QStringList{kMethod, QString::number(kIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(Derive(password, salt, kIterations).toBase64())}
        .join('$');
}

bool Secrets::VerifyPassword(const QString& password, const QString& stored)
{
    const QStringList parts = stored.split('$');
    if (parts.size() != 4 || parts[0] != kMethod)
        return false;
    bool valid = false;
    const int iterations = parts[1].toInt(&valid);
    if (!valid || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    // Also keeps the comparison below, which reads `kKeyBytes` from both sides, within the decoded
    // key.
    if (expected.size() != kKeyBytes)
        return false;
    const QByteArray actual = Derive(password, salt, iterations);
    return CRYPTO_memcmp(actual.constData(), expected.constData(), kKeyBytes) == 0;
}

// Unsalted, so the same token always gives the same 64 characters and can be found by its digest.
QString Secrets::TokenDigest(const QString& token)
{
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

Secrets::Identity Secrets::MakeSelfSignedIdentity()
{
    std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>> key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");

    std::unique_ptr<X509, Deleter<X509_free>> certificate(X509_new());
    Require(certificate != nullptr, "certificate");
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(certificate.get(), 2);
    const QByteArray serial = RandomBytes(16);
    std::unique_ptr<BIGNUM, Deleter<BN_free>> number(
        BN_bin2bn(reinterpret_cast<const unsigned char*>(serial.constData()), int(serial.size()) - 1, nullptr));
    BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate.get()));
    // Starts a day in the past, so a clock that runs somewhat behind already accepts the
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 10L * 365 * 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());

    // Points into the certificate, which owns it, so it is not freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Quorlin local services"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, as a self-signed certificate needs.
    X509_set_issuer_name(certificate.get(), name);

    AddExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    // Must come before the authority key identifier, which copies this value from the issuer, here
    // the certificate itself.
    AddExtension(certificate.get(), NID_subject_key_identifier, "hash");
    AddExtension(certificate.get(), NID_authority_key_identifier, "keyid:always");
    AddExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    // The signature covers everything set above, so any further field or extension belongs before
    // this call. It returns the signature's length, or 0 on failure.
    Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

    std::unique_ptr<BIO, Deleter<BIO_free>> certificateText(BIO_new(BIO_s_mem()));
    std::unique_ptr<BIO, Deleter<BIO_free>> keyText(BIO_new(BIO_s_mem()));
    Require(PEM_write_bio_X509(certificateText.get(), certificate.get()) == 1, "certificate text");
    // Without a cipher the key is written unencrypted, and whoever stores the text must keep it
    // private.
    Require(PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "key text");
    return {ReadBio(certificateText.get()), ReadBio(keyText.get())};
}
