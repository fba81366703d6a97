/*
 * Runs a host object on a thread of its own and hands work to that thread through an anchor object
 * that lives there. Start reads the certificate and key on the caller's thread, then has `open`
 * make the host on the new one; Stop undoes this in reverse. Both block the caller until the other
 * thread has done its part, so neither may be called from the service's thread.
 */
#include "services/thread/ServiceThread.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QThread>

namespace {

QByteArray Read(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + " cannot be read: " + file.errorString();
        return {};
    }
    return file.readAll();
}

} // namespace

ServiceThread::ServiceThread(QString name) : name(std::move(name)) { }

ServiceThread::~ServiceThread()
{
    Stop();
}

bool ServiceThread::Start(quint16 wanted, QString certificateFile, QString keyFile, Open open)
{
    Stop();
    error.clear();
    const QByteArray certificateText = Read(certificateFile, error);
    const QByteArray keyText = error.isEmpty() ? Read(keyFile, error) : QByteArray();
    if (!error.isEmpty())
        return false;
    const QSslCertificate certificate(certificateText, QSsl::Pem);
    // The key's algorithm must be named to the constructor, so RSA is tried first and EC when that
    // gives a null key.
    QSslKey key(keyText, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(keyText, QSsl::Ec, QSsl::Pem);
    if (certificate.isNull() || key.isNull()) {
        error = "the certificate or its key is not PEM that this program can read";
        return false;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    thread = std::make_unique<QThread>();
    thread->setObjectName(name);
    thread->start();
    anchor = std::make_unique<QObject>();
    anchor->moveToThread(thread.get());
    QString failure;
    // The lambda uses this function's locals by reference, which holds because the call blocks
    // until it has returned.
    QMetaObject::invokeMethod(
        anchor.get(), [&] { host = open(wanted, tls, port, failure).release(); }, Qt::BlockingQueuedConnection);
    if (!host) {
        error = "cannot listen on port " + QString::number(wanted) + ": " + failure;
        // Stop ends the thread but leaves `error` alone, so the message set above survives.
        Stop();
        return false;
    }
    return true;
}

void ServiceThread::Stop()
{
    if (!thread)
        return;
    // The host and its sockets belong to the service's thread, so they end there; the anchor comes back to be freed.
    QThread* caller = QThread::currentThread();
    QMetaObject::invokeMethod(
        anchor.get(),
        [&] {
            // Clears `host` as well, so that Host() returns null after the stop.
            delete std::exchange(host, nullptr);
            // An object can only be moved away by the thread it lives on, so this runs here and
            // before the thread quits.
            anchor->moveToThread(caller);
        },
        Qt::BlockingQueuedConnection);
    anchor.reset();
    thread->quit();
    thread->wait();
    thread.reset();
    port = 0;
}
