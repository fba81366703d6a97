#pragma once

#include <QString>

#include <memory>

class QObject;
class QThread;
class VoiceHost;

/// The voice service, on a thread of its own so that nothing else in the program can stall it. It listens on
/// 127.0.0.1 with TLS; the certificate must name that address.
class VoiceService {
public:
    VoiceService();
    ~VoiceService();

    /// Port 0 takes a free one. The certificate and key are PEM files. False, with `Error()`, when it cannot listen.
    /// Only clients that name `appId` are let in.
    bool Start(quint16 port, const QString& certificateFile, const QString& keyFile, const QString& appId);
    /// Closes every connection; clients see their channels dropped. Harmless when not started.
    void Stop();

    bool Running() const { return host != nullptr; }
    quint16 Port() const { return port; }
    QString Error() const { return error; }

private:
    std::unique_ptr<QThread> thread;
    /// Lives on the service's thread, so that work can be handed to it.
    std::unique_ptr<QObject> anchor;
    VoiceHost* host = nullptr;
    quint16 port = 0;
    QString error;
};
