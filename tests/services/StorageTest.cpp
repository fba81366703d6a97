#include "services/storage/SignatureCheck.h"

#include <gtest/gtest.h>

namespace {

/// The example GET of the S3 documentation on Signature Version 4, written out here as the documentation gives it.
struct DocumentedRequest {
    std::map<QByteArray, QByteArray> headers{
        {"host", "examplebucket.s3.amazonaws.com"},
        {"range", "bytes=0-9"},
        {"x-amz-content-sha256", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"x-amz-date", "20130524T000000Z"},
        {"authorization", "AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request,"
                          "SignedHeaders=host;range;x-amz-content-sha256;x-amz-date,"
                          "Signature=f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41"},
    };
    QByteArray path = "/test.txt";
    QByteArray bodyDigest = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    QDateTime now = QDateTime(QDate(2013, 5, 24), QTime(0, 5), Qt::UTC);

    std::optional<SignatureCheck::Refusal> Check(const SignatureCheck::Account& account) const
    {
        return SignatureCheck::Verify({.method = "GET",
                                       .encodedPath = path,
                                       .encodedQuery = {},
                                       .header =
                                           [this](const QByteArray& name) {
                                               const auto found = headers.find(name);
                                               return found == headers.end() ? QByteArray() : found->second;
                                           },
                                       .bodyDigest = bodyDigest,
                                       .now = now},
                                      account);
    }
};

const SignatureCheck::Account kDocumented{"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY",
                                          "us-east-1"};

} // namespace

TEST(StoreSignature, AcceptsTheDocumentedRequestAndRefusesEveryChangeToIt)
{
    EXPECT_EQ(DocumentedRequest().Check(kDocumented), std::nullopt);

    const struct {
        const char* change;
        std::function<void(DocumentedRequest&, SignatureCheck::Account&)> make;
        int status;
        const char* code;
    } cases[] = {
        {"another secret", [](auto&, auto& account) { account.secretAccessKey += "x"; }, 403, "SignatureDoesNotMatch"},
        {"another key id", [](auto&, auto& account) { account.accessKeyId = "AKIAOTHER"; }, 403, "InvalidAccessKeyId"},
        {"another region", [](auto&, auto& account) { account.region = "eu-central-1"; }, 400,
         "AuthorizationHeaderMalformed"},
        {"another path", [](auto& request, auto&) { request.path = "/test2.txt"; }, 403, "SignatureDoesNotMatch"},
        {"a signed header changed", [](auto& request, auto&) { request.headers["range"] = "bytes=0-99"; }, 403,
         "SignatureDoesNotMatch"},
        {"a body other than declared", [](auto& request, auto&) { request.bodyDigest = QByteArray(64, '0'); }, 400,
         "XAmzContentSHA256Mismatch"},
        {"signed an hour ago", [](auto& request, auto&) { request.now = request.now.addSecs(3600); }, 403,
         "RequestTimeTooSkewed"},
        {"no signature", [](auto& request, auto&) { request.headers.erase("authorization"); }, 403, "AccessDenied"},
        {"another scheme", [](auto& request, auto&) { request.headers["authorization"] = "Basic YTpi"; }, 403,
         "AccessDenied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        DocumentedRequest request;
        SignatureCheck::Account account = kDocumented;
        c.make(request, account);
        const auto refusal = request.Check(account);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->status, c.status);
        EXPECT_EQ(refusal->code, c.code);
    }
}

TEST(StoreSignature, ReadsAPathHoweverItsBytesWereEncoded)
{
    // A client may leave a letter such as "~" bare or encode it; the canonical form is the same.
    DocumentedRequest request;
    request.path = "/test%2Etxt";
    EXPECT_EQ(request.Check(kDocumented), std::nullopt);
    EXPECT_EQ(SignatureCheck::EncodePath(QString::fromUtf8("/ğ İ/a+b").toUtf8()), "/%C4%9F%20%C4%B0/a%2Bb");
}
