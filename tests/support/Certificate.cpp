/*
 * Builds a throwaway TLS identity in memory with OpenSSL and saves it as two PEM files. The
 * certificate is filled in field by field, given its extensions and then signed with its own key;
 * `Check` turns a failed step into an exception that names it.
 */
#include "support/Certificate.h"

#include "support/Support.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <functional>
#include <stdexcept>

namespace {

void Check(bool ok, const char* step)
{
    if (!ok)
        throw std::runtime_error(std::string("making the test certificate failed at ") + step);
}

void AddExtension(X509* certificate, int nid, const char* value)
{
    // The certificate is passed as both issuer and subject because it signs itself.
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    // X509_add_ext stores a copy, so the extension made here is still this function's to free.
    Check(extension && X509_add_ext(certificate, extension, -1), "an extension");
    X509_EXTENSION_free(extension);
}

QByteArray Pem(const std::function<int(BIO*)>& write)
{
    BIO* bio = BIO_new(BIO_s_mem());
    Check(write(bio) == 1, "writing PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The bytes belong to the BIO, so they are copied before it is freed.
    QByteArray text(data, size);
    BIO_free(bio);
    return text;
}

} // namespace

void MakeCertificate(const QString& certificateFile, const QString& keyFile)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    Check(key, "the key");
    X509* certificate = X509_new();
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600 * 24);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
    // The signature covers the fields and extensions set above, so this has to come after them.
    // Success returns the signature's size, not 1.
    Check(X509_sign(certificate, key, EVP_sha256()) > 0, "signing");

    WriteFile(certificateFile, Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate); }));
    WriteFile(keyFile,
              Pem([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); }));
    X509_free(certificate);
    EVP_PKEY_free(key);
}
