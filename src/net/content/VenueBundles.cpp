/*
 * Brings one venue from the content service or the cache into Qt's resource system. Start checks
 * its arguments and requests the catalogue; TakeCatalogue picks the entry and either accepts the
 * cached file or calls Download; both ways meet in Accept, which registers the bytes and sets
 * Ready. A failing step ends in Fail instead. The callbacks carry a shared pointer to the fetch,
 * which keeps it alive between steps. Fetches share the cache folder and the process-wide map of
 * registered bundles.
 */
#include "net/content/VenueBundles.h"

#include "engine/core/Log.h"
#include "net/http/Http.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QResource>
#include <QSaveFile>
#include <QStandardPaths>

#include <map>

namespace {

// 1 << 20 is 1,048,576 bytes, or 1 MiB.
constexpr qint64 kCatalogueLimit = 1 << 20;

/// The bytes of every registered bundle. Qt reads a registered resource in place, so they stay for the process; the
/// bytes were hashed in memory, so what is registered is exactly what was checked.
std::map<QByteArray, QByteArray>& Registered()
{
    // Keyed by hash, so equal bytes under two labels are registered once. A map's nodes do not
    // move when others are added, so the pointers given to Qt stay valid.
    static std::map<QByteArray, QByteArray> bundles;
    return bundles;
}

QByteArray Sha256(const QByteArray& bytes)
{
    // toHex writes lower-case digits, the form that the catalogue check demands, so the two can be
    // compared as they are.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString ReplyError(QNetworkReply& reply)
{
    // The status is 0 when no HTTP answer came; then Qt's own error decides. An empty result means
    // success.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        return QString("HTTP %1").arg(status);
    return reply.error() == QNetworkReply::NoError ? QString() : reply.errorString();
}

/// Sends a GET that gives up beyond `limit` bytes and calls `done` with the body or an error.
void Get(const QUrl& url, qint64 limit, std::function<void(float)> progress,
         std::function<void(QByteArray body, QString error)> done)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = Http::Network().get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [=](qint64 received, qint64 total) {
        // The total is -1 while the length is unknown, so the larger of the two is then the
        // received count. An announced length beyond the limit aborts at the first report, before
        // the rest is read. The abort leads to the finished handler, which passes the error to
        // `done`.
        if (std::max(received, total) > limit)
            reply->abort();
        else if (progress && total > 0)
            progress(float(received) / float(total));
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
        // The reply is still emitting its signal here, so it may only be deleted later.
        reply->deleteLater();
        const QString error = ReplyError(*reply);
        if (!error.isEmpty())
            return done({}, error);
        QByteArray body = reply->readAll();
        if (body.size() > limit)
            return done({}, "the reply is larger than announced");
        done(std::move(body), {});
    });
}

} // namespace

QString VenueFetch::CacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/venues";
}

std::shared_ptr<VenueFetch> VenueFetch::Start(const QString& catalogueURL, const QString& label)
{
    // The constructor is private, so std::make_shared could not reach it. The pointer is handed on
    // to FetchCatalogue for the callbacks to hold. A refusal below is set before Start returns, so
    // the caller can see a finished fetch at once.
    const std::shared_ptr<VenueFetch> fetch(new VenueFetch(catalogueURL, label));
    if (QUrl(catalogueURL).scheme() != "https")
        fetch->Fail("the content catalogue's address is not https: " + catalogueURL);
    else if (!ContentCatalogue::IsPlainName(label))
        fetch->Fail("the content label is malformed");
    else
        fetch->FetchCatalogue(fetch);
    return fetch;
}

void VenueFetch::FetchCatalogue(const std::shared_ptr<VenueFetch>& self)
{
    Get(QUrl(catalogueURL), kCatalogueLimit, {}, [self](const QByteArray& body, const QString& failure) {
        if (!failure.isEmpty())
            return self->Fail("the content catalogue could not be fetched: " + failure);
        self->TakeCatalogue(self, body);
    });
}

void VenueFetch::TakeCatalogue(const std::shared_ptr<VenueFetch>& self, const QByteArray& text)
{
    QString why;
    const std::optional<ContentCatalogue> catalogue = ContentCatalogue::Parse(text, &why);
    if (!catalogue)
        return Fail(why);
    const ContentBundle* bundle = catalogue->Find(label);
    if (!bundle)
        return Fail("the content catalogue has no venue labelled " + label);

    QFile cached(CacheFolder() + '/' + label + ".rcc");
    // The size is compared first, so an outdated file of another length is neither read nor
    // hashed. Any mismatch falls through to the download, whose result replaces the file.
    if (cached.open(QIODevice::ReadOnly) && cached.size() == bundle->size) {
        QByteArray bytes = cached.readAll();
        if (Sha256(bytes) == bundle->sha256)
            return Accept(*bundle, std::move(bytes), true);
    }
    Download(self, *bundle);
}

void VenueFetch::Download(const std::shared_ptr<VenueFetch>& self, const ContentBundle& bundle)
{
    // Only the last path segment is replaced: "/content/list.json" with "hall.rcc" gives
    // "/content/hall.rcc". Plain names hold no slash or colon, so the entry cannot name another
    // host or scheme.
    const QUrl address = QUrl(catalogueURL).resolved(QUrl(bundle.file));
    // The bundle is captured by value, because the catalogue it points into is gone when
    // TakeCatalogue returns. Its announced size is also the limit, so a longer body is cut off
    // early and a shorter one fails the size check below.
    Get(
        address, bundle.size, [self](float part) { self->fraction = part; },
        [self, bundle](QByteArray body, const QString& failure) {
            if (!failure.isEmpty())
                return self->Fail("the venue " + bundle.label + " could not be downloaded: " + failure);
            if (body.size() != bundle.size || Sha256(body) != bundle.sha256)
                return self->Fail("the venue " + bundle.label + " does not match its SHA-256 in the catalogue");
            self->fraction = 1;
            self->Accept(bundle, std::move(body), false);
        });
}

void VenueFetch::Accept(const ContentBundle& bundle, QByteArray bytes, bool cached)
{
    fromCache = cached;
    // The file is written before the bytes are moved into the map. A failure here costs only a
    // later download, so it is logged and the venue still loads.
    if (!cached) {
        QDir().mkpath(CacheFolder());
        // QSaveFile puts the new file in place only on commit, so an interrupted write leaves the
        // old one under this label.
        QSaveFile file(CacheFolder() + '/' + bundle.label + ".rcc");
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            Log::Warning("The venue " + bundle.label + " could not be kept in the cache: " + file.errorString());
    }

    // The root names the content, so that a changed bundle never meets QML compiled from its predecessor.
    const QString root = "/venues/" + QString::fromLatin1(bundle.sha256.left(16));
    auto& registered = Registered();
    if (!registered.contains(bundle.sha256)) {
        const QByteArray& kept = registered.emplace(bundle.sha256, std::move(bytes)).first->second;
        if (!QResource::registerResource(reinterpret_cast<const uchar*>(kept.constData()), root)) {
            // Without the erase, a later fetch of the same bytes would take them for registered.
            registered.erase(bundle.sha256);
            return Fail("the venue " + bundle.label + " is not a resource bundle");
        }
    }
    // Scene "Hall" with a hash starting 0123456789abcdef gives
    // "/venues/0123456789abcdef/HallScene.qml". QFile reaches it with ":" in front, QML with
    // "qrc:".
    const QString file = root + '/' + bundle.scene + "Scene.qml";
    if (!QFile::exists(':' + file))
        return Fail("the venue " + bundle.label + " holds no scene " + bundle.scene);
    sceneFile = QUrl("qrc:" + file);
    sceneName = bundle.scene;
    state = State::Ready;
}

void VenueFetch::Fail(const QString& why)
{
    error = why;
    state = State::Failed;
}
