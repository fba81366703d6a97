#pragma once

#include "engine/routine/Future.h"

#include <QImage>
#include <QString>

#include <vector>

class QNetworkAccessManager;

struct Reply {
    /// The transfer broke, or the status is 400 or above.
    bool Failed() const { return !error.isEmpty(); }
    /// No answer came at all.
    bool NetworkError() const { return Failed() && status < 400; }
    QString Text() const { return QString::fromUtf8(body); }

    int status = 0;
    QByteArray body;
    QString error;
};

/// HTTP requests for routines to await. A request goes out when it is made and is never retried; if its routine has
/// ended by the time the reply comes, the reply is dropped.
namespace Http {

/// Names and values, sent in this order.
using Fields = std::vector<std::pair<QString, QString>>;

struct Request {
    QByteArray method = "GET";
    QString url;
    Fields headers;
    QByteArray body;
    /// A longer reply fails.
    qint64 replyLimit = 64 << 20;
    /// Hears the downloaded fraction, from 0 to 1. It may be called after the routine has ended.
    std::function<void(float)> progress;
};

Future<Reply> Send(const Request& request);

Future<Reply> Get(const QString& url, const Fields& headers = {});
Future<Reply> PostForm(const QString& url, const Fields& form, Fields headers = {});
Future<Reply> PutJson(const QString& url, const QString& json, Fields headers = {});

/// Downloads and decodes a picture. It is null when that fails, and scaled down when it is very large.
Task<QImage> GetImage(QString url);

/// `url` with "?key=" and a random number after it, so that no cache answers.
QString Uncached(const QString& url);

/// For clients that need more than a whole reply, such as a stream.
QNetworkAccessManager& Network();

} // namespace Http
