/*
 * Starts and stops a VoiceHost through the thread wrapper, which runs the lambda below on the
 * service's thread.
 */
#include "services/voice/VoiceService.h"

#include "services/voice/VoiceHost.h"

bool VoiceService::Start(quint16 wanted, const QString& certificateFile, const QString& keyFile, const QString& appId)
{
    return service.Start(wanted, certificateFile, keyFile,
                         [appId](quint16 port, const QSslConfiguration& tls, quint16& taken,
                                 QString& failure) -> std::unique_ptr<QObject> {
                             auto host = std::make_unique<VoiceHost>(appId);
                             // Listen has filled `failure` by now; returning null destroys the
                             // host on the thread that made it.
                             if (!host->Listen(port, tls, failure))
                                 return nullptr;
                             // Read back from the server, since `port` may be 0.
                             taken = host->Port();
                             return host;
                         });
}

void VoiceService::Stop()
{
    service.Stop();
}
