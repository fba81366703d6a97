/*
 * Uploads one local file over FTP with libcurl, on a worker thread. The constructor stores the
 * job, Start launches Run, and Run checks the job, sets up the transfer and blocks in it until it
 * ends. Two threads are involved: the worker posts progress and the outcome to the object's own
 * thread, while the atomic `cancelled` flag goes the other way and is polled by the progress
 * callback. `running` is touched only on the object's thread.
 */
#include "net/ftp/FtpUpload.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace {

constexpr long kConnectSeconds = 15;
// A server that takes nothing for this long is taken for dead.
constexpr long kStallSeconds = 60;
// Used when libcurl names no authorities file of its own.
constexpr const char* kSystemAuthorities = "/etc/ssl/certs/ca-certificates.crt";

bool IsUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
           || c == '_' || c == '~';
}

// Works on UTF-8 bytes, not characters: a space becomes "%20" and "é", the bytes C3 A9, becomes
// "%C3%A9". A slash turns into "%2F" and so cannot start a new segment.
QByteArray EncodeSegment(const QString& segment)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray encoded;
    for (const char c : segment.toUtf8()) {
        if (IsUnreserved(c))
            encoded += c;
        else {
            encoded += '%';
            encoded += hex[(uchar(c) >> 4) & 0xF];
            encoded += hex[uchar(c) & 0xF];
        }
    }
    return encoded;
}

/// What went wrong, in words a visitor can act on.
QString Describe(CURLcode result, long reply)
{
    // The server's reply code is added only where the server refused the file, as in "the file
    // server refused the file (553)"; 0 means that no code came.
    switch (result) {
    case CURLE_LOGIN_DENIED: return "the file server refused the account";
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_OPERATION_TIMEDOUT: return "the file server cannot be reached";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR: return "the file server's identity cannot be verified";
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_ACCESS_DENIED:
        return "the file server refused the file" + (reply > 0 ? " (" + QString::number(reply) + ")" : QString());
    default: return "the transfer failed: " + QString::fromUtf8(curl_easy_strerror(result));
    }
}

std::once_flag curlStarted;

} // namespace

// Filled by the constructor and only read afterwards, so the worker needs no lock for it.
struct FtpUpload::Transfer {
    FtpAccount account;
    QString filePath;
    QString remoteName;
};

bool IsShareableName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == "." || fileName == "..")
        return false;
    for (const QChar c : fileName) {
        // Format characters are refused as well, because they are invisible and some, such as
        // U+202E, reverse the order in which a name is shown.
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return true;
}

// The host is taken as it stands and only the name is encoded: a host ending in "/shared" and "my
// file.txt" give an address ending in "/shared/my%20file.txt".
QString FtpAddress(const QString& host, const QString& fileName)
{
    QString base = host;
    if (!base.endsWith('/'))
        base += '/';
    return base + QString::fromLatin1(EncodeSegment(fileName));
}

FtpUpload::FtpUpload(FtpAccount account, QString filePath, QString remoteName, QObject* parent)
    : QObject(parent),
      transfer(std::make_unique<Transfer>(Transfer{std::move(account), std::move(filePath), std::move(remoteName)}))
{
    // libcurl's global set-up is not thread-safe, so it is done here, on the thread that makes uploads.
    std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

FtpUpload::~FtpUpload()
{
    // The flag must be set before the join, or the destructor would wait for the whole transfer.
    // The join must come before the members go, since the worker uses them through `this`. Calls
    // still queued for this object are dropped with it.
    cancelled = true;
    if (worker.joinable())
        worker.join();
}

void FtpUpload::Start()
{
    // `running` turns false again at the end, but the thread stays joinable until the destructor,
    // so a finished upload cannot be started again.
    if (running || worker.joinable())
        return;
    running = true;
    worker = std::thread([this] { Run(); });
}

void FtpUpload::Cancel()
{
    // The flag is never cleared, so a cancel before Start also makes the upload end as a failure.
    cancelled = true;
}

// Runs on the worker thread. Everything it reports goes through the event queue of this object's own thread.
void FtpUpload::Run()
{
    const auto report = [this](bool succeeded, const QString& error) {
        QMetaObject::invokeMethod(
            this,
            [this, succeeded, error] {
                // Cleared before the signals, so that a slot hearing `finished` already sees
                // Running() as false.
                running = false;
                if (succeeded)
                    emit progress(100);
                emit finished(succeeded, error);
            },
            Qt::QueuedConnection);
    };

    const Transfer& job = *transfer;
    if (job.account.host.isEmpty())
        return report(false, "no file server is set up");
    if (!IsShareableName(job.remoteName))
        return report(false, "the file name cannot be used on the file server");
    const QUrl host(job.account.host, QUrl::StrictMode);
    if (!host.isValid() || host.scheme() != "ftp" || host.host().isEmpty())
        return report(false, "the file server's address must be an ftp:// address");

    QFile file(job.filePath);
    if (!file.open(QIODevice::ReadOnly))
        return report(false, "the file cannot be read: " + file.errorString());
    const qint64 size = file.size();

    CURL* curl = curl_easy_init();
    if (!curl)
        return report(false, "the transfer cannot be set up");

    // Lives on the worker's stack for the whole transfer. The callbacks are plain function
    // pointers that capture nothing, so they reach their state through this. Starting at -1 lets 0
    // percent be reported once.
    struct Context {
        FtpUpload* self;
        QFile* file;
        int lastPercent = -1;
    } context{this, &file};

    const QByteArray target = FtpAddress(job.account.host, job.remoteName).toUtf8();
    const QByteArray user = job.account.username.toUtf8();
    const QByteArray secret = job.account.password.toUtf8();
    // curl_easy_setopt is variadic and cannot convert its arguments, so numbers must be passed as
    // exactly long or curl_off_t.
    curl_easy_setopt(curl, CURLOPT_URL, target.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Fewer than one byte a second over kStallSeconds ends the transfer as a timeout. There is no
    // limit on the whole duration, so a large file on a slow line can still finish.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, secret.constData());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));

    // The deployment's certificate is trusted together with the system's authorities, not instead of them.
    QByteArray authorities;
    // The blob replaces libcurl's default authorities, so both files are joined into one. The
    // added newline keeps the last line of one file from running into the first line of the next.
    if (!job.account.trustedCertificate.isEmpty()) {
        const char* systemFile = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CAINFO, &systemFile);
        for (const QString& path :
             {QString::fromUtf8(systemFile ? systemFile : kSystemAuthorities), job.account.trustedCertificate}) {
            QFile pem(path);
            if (pem.open(QIODevice::ReadOnly))
                authorities += pem.readAll() + '\n';
        }
        // With NOCOPY libcurl reads these bytes in place, so `authorities` is declared outside
        // this block and must stay unchanged until the transfer is over.
        curl_blob blob{authorities.data(), size_t(authorities.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }

    curl_easy_setopt(curl, CURLOPT_READDATA, &context);
    curl_easy_setopt(
        curl, CURLOPT_READFUNCTION, +[](char* buffer, size_t size, size_t count, void* data) -> size_t {
            const qint64 read = static_cast<Context*>(data)->file->read(buffer, qint64(size * count));
            // 0 tells libcurl that the file has ended, so a read error, -1, needs the separate
            // abort code.
            return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
        });
    // libcurl calls the progress function only when this is 0, and cancelling depends on that
    // function too.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &context);
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION,
        +[](void* data, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent) -> int {
            auto& context = *static_cast<Context*>(data);
            if (context.self->cancelled)
                return 1;
            // 100 waits for the server's answer.
            const int percent = total > 0 ? int(std::min<curl_off_t>(sent * 100 / total, 99)) : 0;
            // Posts a value only when it rises, so that frequent calls do not flood the event
            // queue.
            if (percent > context.lastPercent) {
                context.lastPercent = percent;
                FtpUpload* self = context.self;
                // Captures the pointer and the number, not the context, which may be gone from the
                // worker's stack when the event is handled.
                QMetaObject::invokeMethod(
                    self, [self, percent] { emit self->progress(percent); }, Qt::QueuedConnection);
            }
            return 0;
        });

    const CURLcode result = curl_easy_perform(curl);
    long reply = 0;
    // Must be read before the clean-up, which frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    curl_easy_cleanup(curl);

    // Asked first, because a cancelled transfer also ends with a curl error, which would otherwise
    // be reported in its place.
    if (cancelled)
        report(false, "the upload was cancelled");
    else if (result != CURLE_OK)
        report(false, Describe(result, reply));
    else
        report(true, {});
}
