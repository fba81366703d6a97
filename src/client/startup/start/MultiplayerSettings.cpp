#include "client/startup/start/MultiplayerSettings.h"

#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/session/PlayerInfoClass.h"

namespace {

/// Long enough that a busy machine's pause is not taken for a lost link.
constexpr int kDisconnectTimeoutMs = 65535;

} // namespace

RoomSettings MultiplayerSettings(const QString& gameVersion)
{
    RoomSettings settings;
    settings.address = QUrl(ExampleGlobals::roomServiceURL);
    settings.appId = ExampleGlobals::PhotonAppIdRealtime;
    settings.appVersion = ExampleGlobals::PhotonAppVersion + "_" + gameVersion;
    // The account's id stays the user's id in every room, so peers know the same person after each gate.
    settings.userId = PlayerInfoClass::id;
    settings.nickname = (PlayerInfoClass::firstname + " " + PlayerInfoClass::lastname).trimmed();
    settings.disconnectTimeoutMs = kDisconnectTimeoutMs;
    return settings;
}
