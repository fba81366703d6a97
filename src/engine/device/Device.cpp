#include "engine/device/Device.h"

#include "engine/core/Log.h"

bool Device::OpenLink(const QString& link)
{
    const QUrl address(link.trimmed());
    if (address.isValid() && !address.host().isEmpty() && (address.scheme() == "https" || address.scheme() == "http"))
        return Browse(address);
    Log::Warning("Refused to open a link that is not a web address.");
    return false;
}
