#pragma once

#include <QSslConfiguration>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QThread;

/// A TLS server that runs on a thread of its own, so that nothing else in the program can stall it: the room and the
/// voice services each have one. The host is made, listens, and is destroyed on that thread; this object is used
/// from the thread that made it. `Host()` is null while it is not running.
class ServiceThread {
public:
    /// What makes the host on the service's thread and lets it listen on `port` (0 takes a free one). It returns the
    /// host, and sets `port` to the one it took; or null, with `failure` set, when it cannot listen.
    using Open = std::function<std::unique_ptr<QObject>(quint16 wanted, const QSslConfiguration& tls, quint16& port,
                                                        QString& failure)>;

    /// `name` names the thread, as debuggers and logs show it.
    explicit ServiceThread(QString name);
    ~ServiceThread();

    /// Reads the PEM certificate and key, starts the thread and opens the host there. Stops first when running.
    /// False, with `Error()`, when a file cannot be read or the host cannot listen; nothing is left running then.
    bool Start(quint16 wanted, QString certificateFile, QString keyFile, Open open);
    /// Destroys the host, and with it every connection, then ends the thread. Harmless when not started.
    void Stop();

    QObject* Host() const { return host; }
    quint16 Port() const { return port; }
    QString Error() const { return error; }

private:
    QString name;
    std::unique_ptr<QThread> thread;
    /// Lives on the service's thread, so that work can be handed to it.
    std::unique_ptr<QObject> anchor;
    QObject* host = nullptr;
    quint16 port = 0;
    QString error;
};
