#include "client/backend/APIManager.h"

#include "client/backend/logger/Outcome.h"
#include "client/backend/records/BannedIPList.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/start/Launcher.h"
#include "engine/scene/Scenes.h"
#include "net/http/Http.h"

Routine APIManager::CheckPlayerIp()
{
    Outcome outcome;
    ipLookupPending = true;
    const Reply reply = co_await Http::Get(ExampleGlobals::publicIpServiceURL);
    ipLookupPending = false;
    if (reply.Failed()) {
        Log::Warning(reply.error);
        Log::Warning("Bağlantı Kurulamadı.");
        outcome.Fail(QORLogger::ErrorCode::Player_IpCannotRetrieve);
        // An empty box that never hides would tell the user nothing.
        ShowPrompt(Localized("Sunucuyla bağlantı kurulamadı.", "Cannot connect server."), col_Red);
        if (loginButton)
            loginButton.SetInteractable(true);
        co_return;
    }
    // The echo ends its answer with a line break, and perhaps a carriage return before it.
    const QString address = reply.Text().trimmed();
    if (address.isEmpty())
        co_return;
    playerIpAdress = address;
    outcome.Succeed(QORLogger::SuccessCode::Player_IpRetrieveSuccess);
    PlayerInfoClass::playerIP = address;
}

QString APIManager::fixJson(const QString& value)
{
    return "{\"BanList\":" + value + "}";
}

Routine APIManager::GetBannedIPList()
{
    Outcome outcome;
    const Reply reply = co_await Http::Get(baseURL + "checkbannedips", Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        outcome.Fail(QORLogger::ErrorCode::Player_GetBannedListError, reply);
        co_return;
    }
    outcome.Succeed(QORLogger::SuccessCode::Player_GetBannedListSuccessfully);
    const std::optional<BannedIPList> list = BannedIPList::From(ParseJson(fixJson(reply.Text())));
    if (!list)
        co_return;
    // The own address may still be on its way.
    co_await Until([this] { return !ipLookupPending; });
    for (const BanList& entry : list->BanList) {
        if (!PlayerInfoClass::playerIP.isNull() && entry.ip == PlayerInfoClass::playerIP)
            StartRoutine(BanPlayer(PlayerInfoClass::id, 1));
    }
    Log::Info("Checking BanList");
}

Routine APIManager::AddBannedIP(QString bannedip)
{
    if (bannedip.isNull())
        co_return;
    Outcome outcome({{"ip", bannedip}});
    const Reply reply =
        co_await Http::PostForm(baseURL + "addbanip", {{"ip", bannedip}}, Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        outcome.Fail(QORLogger::ErrorCode::Player_AddBannedIPError, reply);
        co_return;
    }
    outcome.Succeed(QORLogger::SuccessCode::Player_AddBannedIPSuccess, reply);
}

Routine APIManager::BanPlayer(QString bannedPlayerId, int banLevel)
{
    if (bannedPlayerId.isNull())
        co_return;
    const QString level = QString::number(banLevel);
    Outcome outcome({{"id", bannedPlayerId}, {"banLevel", level}});
    const Reply reply = co_await Http::PostForm(baseURL + "banplayer", {{"banLevel", level}, {"id", bannedPlayerId}},
                                                Bearer(PlayerInfoClass::token));
    if (reply.Failed()) {
        outcome.Fail(QORLogger::ErrorCode::Player_BanError, reply);
        co_return;
    }
    outcome.Succeed(QORLogger::SuccessCode::Player_BanSuccess, reply);
    if (Launcher::InStartScene()) {
        PlayerInfoClass::banLevel = 1;
        Scenes::LoadStart();
    }
}
