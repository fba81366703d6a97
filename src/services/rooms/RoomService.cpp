/*
 * Gives ServiceThread a function that makes a listening RoomHost and reads back the port it got.
 * When listening fails, the null return also destroys the host just made.
 */
#include "services/rooms/RoomService.h"

#include "services/rooms/RoomHost.h"

bool RoomService::Start(quint16 wanted, const QString& certificateFile, const QString& keyFile)
{
    return service.Start(
        wanted, certificateFile, keyFile,
        [](quint16 port, const QSslConfiguration& tls, quint16& taken, QString& failure) -> std::unique_ptr<QObject> {
            auto host = std::make_unique<RoomHost>();
            if (!host->Listen(port, tls, failure))
                return nullptr;
            taken = host->Port();
            return host;
        });
}

void RoomService::Stop()
{
    service.Stop();
}
