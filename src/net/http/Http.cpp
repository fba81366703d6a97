/*
 * Sends HTTP requests through one shared network manager and gives each answer back as a future.
 * Get, PostForm and PutJson only build a Request; Send starts it, watches its size and resolves
 * the future when Qt reports the end. Outcome turns Qt's reply into status, body and error text.
 * GetImage awaits Get and decodes the body, with bounds on size and memory.
 */
#include "net/http/Http.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr QSize kLargestPicture(4096, 4096);
// At 4 bytes a pixel, 256 MB holds a picture of 8192 by 8192.
constexpr int kPictureMegabytes = 256;

Reply Outcome(QNetworkReply& transfer)
{
    Reply reply;
    // Stays 0 when no answer came, which is how Reply::NetworkError tells a broken transfer from a
    // bad status. The body is kept for a bad status too.
    reply.status = transfer.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (transfer.isReadable())
        reply.body = transfer.readAll();
    // Qt's text for a bad status quotes the address, whose query may be private.
    if (reply.status >= 400)
        reply.error = QString("HTTP/1.1 %1 %2")
                          .arg(reply.status)
                          .arg(transfer.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    else if (transfer.error() != QNetworkReply::NoError)
        reply.error = transfer.errorString();
    return reply;
}

} // namespace

QNetworkAccessManager& Http::Network()
{
    // The application owns the manager and deletes it at its end. The QPointer then turns null, so
    // no dangling pointer is left behind.
    static QPointer<QNetworkAccessManager> network;
    if (!network)
        network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

Future<Reply> Http::Send(const Request& request)
{
    // Qt would also read local files and resources, and many addresses come from outside.
    const QUrl url(request.url);
    if (url.scheme() != "https" && url.scheme() != "http")
        return Future<Reply>::Of({.error = "Not a web address"});

    QNetworkRequest outgoing(url);
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name.toUtf8(), value.toUtf8());
    // A GET goes out without a body, even if the request has one.
    QNetworkReply* transfer = request.method == "GET"
                                  ? Network().get(outgoing)
                                  : Network().sendCustomRequest(outgoing, request.method, request.body);

    const Future<Reply> reply;
    // The limit and the progress function are copied, because `request` may be gone when the
    // reports come. The total is -1 while unknown, so the received count then decides; a reply of
    // exactly the limit still passes.
    QObject::connect(transfer, &QNetworkReply::downloadProgress, transfer,
                     [=, limit = request.replyLimit, progress = request.progress](qint64 received, qint64 total) {
                         if (std::max(received, total) > limit) {
                             // Resolved before the abort, because aborting makes the transfer
                             // finish, and that handler resolves the future as well.
                             reply.Resolve({.error = "The reply is too large"});
                             transfer->abort();
                         } else if (progress && total > 0) {
                             progress(static_cast<float>(received) / static_cast<float>(total));
                         }
                     });
    QObject::connect(transfer, &QNetworkReply::finished, transfer, [=] {
        reply.Resolve(Outcome(*transfer));
        transfer->deleteLater();
    });
    return reply;
}

Future<Reply> Http::Get(const QString& url, const Fields& headers)
{
    return Send({.url = url, .headers = headers});
}

Future<Reply> Http::PostForm(const QString& url, const Fields& form, Fields headers)
{
    QByteArrayList pairs;
    // Encoding both parts keeps "&" and "=" inside a value from splitting the form: "a b" with
    // "1&2" becomes "a%20b=1%262".
    for (const auto& [name, value] : form)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    // The values are matched by position, so this depends on the order of Request's members.
    return Send({"POST", url, std::move(headers), pairs.join('&')});
}

Future<Reply> Http::PutJson(const QString& url, const QString& json, Fields headers)
{
    headers.emplace_back("Content-Type", "application/json");
    return Send({"PUT", url, std::move(headers), json.toUtf8()});
}

// The address is taken by value, since a reference could dangle once the routine is suspended.
Task<QImage> Http::GetImage(QString url)
{
    Reply reply = co_await Get(url);
    if (reply.Failed()) {
        Log::Warning("A picture could not be downloaded: " + reply.error);
        co_return {};
    }
    QBuffer bytes(&reply.body);
    // This limit is a static setting and holds for every image reader in the process.
    QImageReader::setAllocationLimit(kPictureMegabytes);
    QImageReader reader(&bytes);
    // A picture of 8192 by 2048 is read as 4096 by 1024, while one of 3000 by 2000 stays as it is.
    // If the format does not tell its size, the invalid -1 by -1 equals its bounded form and
    // nothing is scaled.
    if (const QSize size = reader.size(); size.boundedTo(kLargestPicture) != size)
        reader.setScaledSize(size.scaled(kLargestPicture, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    if (picture.isNull())
        Log::Warning("A picture could not be read: " + reader.errorString());
    co_return picture;
}

// Expects an address without a query, since the "?" is added as it is.
QString Http::Uncached(const QString& url)
{
    return url + "?key=" + QString::number(Random::Range(100000, 999999));
}
