/*
 * Answers PUT and GET in the style of S3, with a folder for each bucket and two files for each
 * object, its bytes and its content type. handleRequest splits the path, checks the bucket and
 * sends the Reply that Put or Get returns. Put has SignatureCheck verify the request against the
 * one account before it writes; Get asks for no signature. Requests never create a bucket, so
 * MakeBucket has to run before objects can be stored in it.
 */
#include "services/storage/ObjectStore.h"

#include <QCryptographicHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSaveFile>
#include <QTcpSocket>

namespace {

// Three to 63 characters, with a letter or digit at both ends: "abc" passes, "ab" does not.
const QRegularExpression kBucketName("^[a-z0-9][a-z0-9.-]{1,61}[a-z0-9]$");

bool IsBucketName(const QString& name)
{
    // The pattern alone would accept "a..b"; two dots in a row are refused separately.
    return kBucketName.match(name).hasMatch() && !name.contains("..");
}

/// The body of an S3 error reply.
QByteArray ErrorDocument(const QString& code)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>" + code.toUtf8() + "</Code></Error>\n";
}

// A file that cannot be opened reads the same as an empty one.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ObjectStore::ObjectStore(QString folder, SignatureCheck::Account account, QObject* parent)
    : QAbstractHttpServer(parent), folder(std::move(folder)), account(std::move(account))
{
    // `this->` is needed because the constructor's parameter hides the member of the same name.
    if (!this->folder.mkpath("."))
        throw std::runtime_error("cannot make the object store's folder");
}

void ObjectStore::MakeBucket(const QString& name)
{
    // mkpath also succeeds for a folder that exists, so making a bucket again keeps its objects.
    if (!IsBucketName(name) || !folder.mkpath(name))
        throw std::runtime_error("cannot make the bucket " + name.toStdString());
}

// A preferred port that is taken is no failure: a free one is used instead, so callers must go by
// the returned number.
quint16 ObjectStore::Listen(quint16 preferred)
{
    const QHostAddress loopback(QHostAddress::LocalHost);
    if (preferred != 0) {
        if (const quint16 port = listen(loopback, preferred); port != 0)
            return port;
    }
    const quint16 port = listen(loopback, 0);
    if (port == 0)
        throw std::runtime_error("the object store cannot listen on 127.0.0.1");
    return port;
}

QString ObjectStore::ObjectFile(const QString& bucket, const QString& key) const
{
    // Named by a digest, so that no key can reach outside its bucket's folder.
    return folder.filePath(bucket + "/" + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool ObjectStore::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // "/<bucket>/<key>", the key being everything after the bucket's slash.
    const QString path = request.url().path(QUrl::FullyDecoded);
    // For "/photos/a/b.png" the slash is at 7, the bucket is "photos" and the key "a/b.png". For
    // "/photos" there is no second slash, and the empty key leads to the 400 below.
    const qsizetype slash = path.indexOf('/', 1);
    const QString bucket = path.mid(1, slash < 0 ? -1 : slash - 1);
    const QString key = slash < 0 ? QString() : path.mid(slash + 1);

    // Stays the answer when the name is not a valid bucket name or has no folder.
    Reply reply{404, ErrorDocument("NoSuchBucket"), "application/xml"};
    if (IsBucketName(bucket) && folder.exists(bucket)) {
        if (key.isEmpty())
            reply = {400, ErrorDocument("InvalidRequest"), "application/xml"};
        else if (request.method() == QHttpServerRequest::Method::Put)
            reply = Put(request, bucket, key);
        else if (request.method() == QHttpServerRequest::Method::Get)
            reply = Get(bucket, key);
        else
            reply = {405, ErrorDocument("MethodNotAllowed"), "application/xml"};
    }
    makeResponder(request, socket).write(reply.body, reply.type, QHttpServerResponder::StatusCode(reply.status));
    return true;
}

ObjectStore::Reply ObjectStore::Put(const QHttpServerRequest& request, const QString& bucket, const QString& key)
{
    const QByteArray body = request.body();
    if (body.size() > kLargestObject)
        return {400, ErrorDocument("EntityTooLarge"), "application/xml"};

    // The path and query are given in encoded form, as a signature covers that and not the decoded
    // text. The digest is worked out from the body that arrived. The header function refers to
    // `request`, so this value must not outlive the call.
    const SignatureCheck::Request signedRequest{
        .method = "PUT",
        .encodedPath = request.url().path(QUrl::FullyEncoded).toUtf8(),
        .encodedQuery = request.url().query(QUrl::FullyEncoded).toUtf8(),
        .header = [&request](const QByteArray& name) { return request.value(name); },
        .bodyDigest = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex(),
        .now = QDateTime::currentDateTimeUtc(),
    };
    if (const auto refusal = SignatureCheck::Verify(signedRequest, account)) {
        std::fprintf(stderr, "storage: refused a PUT into %s: %s\n", qPrintable(bucket), qPrintable(refusal->code));
        return {refusal->status, ErrorDocument(refusal->code), "application/xml"};
    }

    QByteArray type = request.value("content-type");
    if (type.isEmpty())
        type = "application/octet-stream";
    const QString file = ObjectFile(bucket, key);
    // QSaveFile writes to a temporary file and renames it on commit, so a reader never meets a
    // half-written file and a failed write leaves the old one in place.
    QSaveFile content(file);
    QSaveFile kind(file + ".type");
    // The steps run from left to right and stop at the first failure; a short write counts as one.
    if (!content.open(QIODevice::WriteOnly) || content.write(body) != body.size() || !content.commit()
        || !kind.open(QIODevice::WriteOnly) || kind.write(type) != type.size() || !kind.commit())
        return {500, ErrorDocument("InternalError"), "application/xml"};
    return {200, {}, "text/plain"};
}

ObjectStore::Reply ObjectStore::Get(const QString& bucket, const QString& key) const
{
    const QString file = ObjectFile(bucket, key);
    if (!QFile::exists(file))
        return {404, ErrorDocument("NoSuchKey"), "application/xml"};
    // The type is what Put stored beside the object, either the client's header or the default.
    return {200, ReadAll(file), ReadAll(file + ".type")};
}

void ObjectStore::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    makeResponder(request, socket)
        .write(ErrorDocument("NoSuchBucket"), "application/xml", QHttpServerResponder::StatusCode::NotFound);
}
