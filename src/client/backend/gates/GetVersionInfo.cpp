#include "client/backend/gates/GetVersionInfo.h"

#include "client/backend/APIManager.h"

void GetVersionInfo::OnEnable()
{
    subscription = connect(&APIManager::onLocalAppVersionRead(), &LocalAppVersionEvent::raised, this,
                           &GetVersionInfo::SetAppVersion);
}

void GetVersionInfo::OnDisable()
{
    disconnect(subscription);
}

void GetVersionInfo::SetAppVersion(const QString& version)
{
    Label(Object()).SetText("QOR: " + version);
}
