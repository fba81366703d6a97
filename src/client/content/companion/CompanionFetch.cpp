#include "client/content/companion/CompanionFetch.h"

#include "net/http/Http.h"

#include <QBuffer>
#include <QImageReader>

namespace {

/// A picture file larger than this is refused before it is decoded.
constexpr qint64 kLargestFile = 16 << 20;
/// Larger pictures are scaled down as they are decoded.
constexpr QSize kLargestPicture(4096, 4096);
constexpr int kDecodeMegabytes = 256;

} // namespace

Task<CompanionFetch::Picture> CompanionFetch::GetPicture(QString link)
{
    Http::Request request;
    request.url = link;
    request.replyLimit = kLargestFile;
    const Reply reply = co_await Http::Send(request);
    if (reply.Failed())
        co_return Picture{{}, reply.error};
    QByteArray body = reply.body;
    QBuffer bytes(&body);
    QImageReader::setAllocationLimit(kDecodeMegabytes);
    QImageReader reader(&bytes);
    const QSize size = reader.size();
    if (size.isValid() && size.boundedTo(kLargestPicture) != size)
        reader.setScaledSize(size.scaled(kLargestPicture, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        co_return Picture{{}, reader.errorString()};
    co_return Picture{std::move(image), {}};
}
