#pragma once

#include "services/thread/ServiceThread.h"

/// The room service, on a thread of its own so that nothing else in the program can stall it. It listens on
/// 127.0.0.1 with TLS; the certificate must name that address.
class RoomService {
public:
    /// Port 0 takes a free one. The certificate and key are PEM files. False, with `Error()`, when it cannot listen.
    bool Start(quint16 port, const QString& certificateFile, const QString& keyFile);
    /// Closes every connection; clients see their rooms left. Harmless when not started.
    void Stop();

    bool Running() const { return service.Host() != nullptr; }
    quint16 Port() const { return service.Port(); }
    QString Error() const { return service.Error(); }

private:
    ServiceThread service{"rooms"};
};
