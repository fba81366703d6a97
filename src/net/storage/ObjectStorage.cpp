/*
 * Sends one local file to an S3-style store as a signed PUT through libcurl. `Start` launches
 * `Run` on a worker thread, which checks the account and address, hashes the file, sets up the
 * request and then blocks in `curl_easy_perform`, while callbacks feed the body, collect the reply
 * and report progress. Signals go back as queued calls to the object's own thread, where `running`
 * is cleared. The atomic `cancelled` is the flag that reaches into a running transfer, and the
 * destructor raises it before joining the worker.
 */
#include "net/storage/ObjectStorage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QUrl>

#include <curl/curl.h>

#include <cstdio>
#include <mutex>

namespace {

constexpr long kConnectSeconds = 15;
constexpr long kContinueMilliseconds = 100;
// A store that takes nothing for this long is taken for dead.
constexpr long kStallSeconds = 60;
// 65536 bytes of the answer are kept, since the reply is used only to find an error code.
constexpr qsizetype kReplyLimit = 64 << 10;
constexpr const char* kSystemAuthorities = "/etc/ssl/certs/ca-certificates.crt";

bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

// Works on UTF-8 bytes, not characters, so one letter may give several escapes: "a b/é" becomes
// "a%20b/%C3%A9". The slash stays, so a key with folders keeps its path segments.
QByteArray EncodePath(const QString& path)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray encoded;
    for (const char c : path.toUtf8()) {
        if (IsUnreserved(c) || c == '/')
            encoded += c;
        else {
            encoded += '%';
            // Byte 0xC3 gives 'C', then '3'. The cast keeps bytes above 0x7F from being shifted as
            // negative numbers where char is signed.
            encoded += hex[(uchar(c) >> 4) & 0xF];
            encoded += hex[uchar(c) & 0xF];
        }
    }
    return encoded;
}

// Judges the host as written and looks up no names. Text that is no IP address gives a null
// QHostAddress, which is not loopback.
bool IsLoopback(const QUrl& url)
{
    const QString host = url.host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

/// The code word of an S3 error reply, such as "SignatureDoesNotMatch", or empty.
QString ErrorCode(const QByteArray& body)
{
    const qsizetype start = body.indexOf("<Code>");
    const qsizetype end = body.indexOf("</Code>");
    // A missing closing tag gives an end of -1, which is below any valid start, so this covers
    // both tags.
    if (start < 0 || end < start)
        return {};
    // 6 is the length of "<Code>". For "<Code>AccessDenied</Code>", start is 0 and end is 18, so
    // 12 characters are taken. The cut at 80 keeps the error message short.
    return QString::fromUtf8(body.mid(start + 6, end - start - 6)).trimmed().left(80);
}

// Status 403 with code "AccessDenied" gives "the store refused the upload (403 AccessDenied)"; 500
// without a code gives "the store answered 500".
QString Describe(int status, const QString& code)
{
    const QString what = code.isEmpty() ? QString::number(status) : QString::number(status) + " " + code;
    if (status == 403)
        return "the store refused the upload (" + what + ")";
    return "the store answered " + what;
}

std::once_flag curlStarted;

} // namespace

struct StorageUpload::Transfer {
    StorageAccount account;
    StorageObject object;
    QString filePath;
};

// An endpoint with or without its final slash gives the same address. The encoded parts are plain
// ASCII, so reading them as Latin-1 loses nothing.
QString ObjectAddress(const QString& endpoint, const QString& bucket, const QString& key)
{
    QString base = endpoint;
    if (!base.endsWith('/'))
        base += '/';
    return base + QString::fromLatin1(EncodePath(bucket)) + '/' + QString::fromLatin1(EncodePath(key));
}

StorageUpload::StorageUpload(StorageAccount account, StorageObject object, QString filePath, QObject* parent)
    : QObject(parent),
      transfer(std::make_unique<Transfer>(Transfer{std::move(account), std::move(object), std::move(filePath)}))
{
    // libcurl's global set-up is not thread-safe, so it is done here, on the thread that makes uploads.
    std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

StorageUpload::~StorageUpload()
{
    // The join must come before the members go, because the worker uses them through `this`. The
    // flag makes the progress callback end the transfer, so the join need not wait for the whole
    // file.
    cancelled = true;
    if (worker.joinable())
        worker.join();
}

void StorageUpload::Start()
{
    // The thread is joined only in the destructor, so `worker` stays joinable after the upload
    // ends and a finished upload cannot be started again.
    if (running || worker.joinable())
        return;
    running = true;
    worker = std::thread([this] { Run(); });
}

void StorageUpload::Cancel()
{
    // Only raises the flag, which is never lowered again; the result still arrives later through
    // `finished`.
    cancelled = true;
}

// Runs on the worker thread. Everything it reports goes through the event queue of this object's own thread.
void StorageUpload::Run()
{
    const auto report = [this](bool succeeded, const QString& error) {
        QMetaObject::invokeMethod(
            this,
            [this, succeeded, error] {
                // Cleared before the signals, so a handler of `finished` already sees `Running()`
                // as false.
                running = false;
                if (succeeded)
                    emit progress(100);
                emit finished(succeeded, error);
            },
            Qt::QueuedConnection);
    };

    const Transfer& job = *transfer;
    if (job.account.endpoint.isEmpty() || job.account.accessKeyId.isEmpty() || job.account.secretAccessKey.isEmpty())
        return report(false, "no storage service is set up");
    const QString address = ObjectAddress(job.account.endpoint, job.object.bucket, job.object.key);
    // Strict parsing rejects an endpoint with illegal characters instead of repairing it; bucket
    // and key are already encoded here.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !(url.scheme() == "https" || (url.scheme() == "http" && IsLoopback(url))))
        return report(false, "the storage address must be https, or http on this machine");

    QFile file(job.filePath);
    if (!file.open(QIODevice::ReadOnly))
        return report(false, "the file cannot be read: " + file.errorString());
    // The signature covers the body's digest: a store that checks it rejects a file that changes on the way.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // Hashing reads the file to its end, so it must be rewound or the body callback would find
    // nothing left to send.
    if (!digest.addData(&file) || !file.seek(0))
        return report(false, "the file cannot be read: " + file.errorString());
    const qint64 size = file.size();

    CURL* curl = curl_easy_init();
    if (!curl)
        return report(false, "the transfer cannot be set up");

    // Shared by the three callbacks. It may live on the stack because they run only inside
    // `curl_easy_perform` below. Starting `lastPercent` at -1 lets 0 percent be reported.
    struct Context {
        StorageUpload* self;
        QFile* file;
        QByteArray reply;
        int lastPercent = -1;
    } context{this, &file, {}};

    const QByteArray target = address.toUtf8();
    // Names the provider, region and service to sign for: region "eu-central-1" gives
    // "aws:amz:eu-central-1:s3".
    const QByteArray signing = "aws:amz:" + job.account.region.toUtf8() + ":s3";
    const QByteArray user = job.account.accessKeyId.toUtf8();
    const QByteArray secret = job.account.secretAccessKey.toUtf8();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, ("Content-Type: " + job.object.contentType.toUtf8()).constData());
    // libcurl signs with the digest given here. The body comes from a callback, so libcurl cannot
    // hash it before the headers go out.
    headers = curl_slist_append(headers, ("x-amz-content-sha256: " + digest.result().toHex()).constData());

    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; its 3xx status ends in the failure branch for statuses outside
    // 200 to 299.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // A store that refuses the request says so before the body goes; one that never answers "100 Continue" costs
    // only this wait. (Leaving the header out by hand would get it signed, which some stores then refuse.)
    curl_easy_setopt(curl, CURLOPT_EXPECT_100_TIMEOUT_MS, kContinueMilliseconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_AWS_SIGV4, signing.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, secret.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));

    // The deployment's certificate is trusted together with the system's authorities, not instead of them.
    QByteArray authorities;
    // A blob of authorities replaces libcurl's default file, so the system's bundle is read and
    // joined with the extra certificate. The added newline keeps the last line of one file apart
    // from the first line of the next.
    if (!job.account.trustedCertificate.isEmpty()) {
        const char* systemFile = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemFile);
        for (const QString& path :
             {QString::fromUtf8(systemFile ? systemFile : kSystemAuthorities), job.account.trustedCertificate}) {
            QFile pem(path);
            if (pem.open(QIODevice::ReadOnly))
                authorities += pem.readAll() + '\n';
        }
        // With NOCOPY libcurl keeps only the pointer, so `authorities` is declared outside this
        // block and must stay unchanged until the transfer ends.
        curl_blob blob{authorities.data(), size_t(authorities.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }

    curl_easy_setopt(curl, CURLOPT_READDATA, &context);
    curl_easy_setopt(
        curl, CURLOPT_READFUNCTION, +[](char* buffer, size_t size, size_t count, void* data) -> size_t {
            const qint64 read = static_cast<Context*>(data)->file->read(buffer, qint64(size * count));
            // 0 at the end of the file ends the body; a read error must become the abort code,
            // since -1 cast to size_t would be a huge count.
            return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
        });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &context);
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* buffer, size_t size, size_t count, void* data) -> size_t {
            QByteArray& reply = static_cast<Context*>(data)->reply;
            // With 65000 bytes kept and 1000 arriving, 536 are added. The rest is dropped but
            // still counted as taken, because a smaller return value would make libcurl fail the
            // transfer.
            reply.append(buffer, qsizetype(std::min<size_t>(size * count, size_t(kReplyLimit - reply.size()))));
            return size * count;
        });
    // Without this libcurl does not call the progress callback, and cancelling would have no
    // effect on a running transfer.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &context);
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION,
        +[](void* data, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent) -> int {
            auto& context = *static_cast<Context*>(data);
            if (context.self->cancelled)
                return 1;
            // 100 waits for the store's answer.
            const int percent = total > 0 ? int(std::min<curl_off_t>(sent * 100 / total, 99)) : 0;
            // libcurl calls this often, so an event is queued only when the percentage rises.
            if (percent > context.lastPercent) {
                context.lastPercent = percent;
                StorageUpload* self = context.self;
                QMetaObject::invokeMethod(
                    self, [self, percent] { emit self->progress(percent); }, Qt::QueuedConnection);
            }
            return 0;
        });

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // libcurl does not copy the header list, so it can be freed only after the transfer.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    // libcurl calls any answer a success, a refusal too: only the status says whether the store took the file.
    if (cancelled)
        report(false, "the upload was cancelled");
    else if (result != CURLE_OK)
        report(false, "the store cannot be reached: " + QString::fromUtf8(curl_easy_strerror(result)));
    else if (status < 200 || status > 299)
        report(false, Describe(int(status), ErrorCode(context.reply)));
    else
        report(true, {});
}
