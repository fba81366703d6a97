#include "client/backend/APIManager.h"

#include "client/avatar/builder/LoadAvatar.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/start/Launcher.h"
#include "client/world/channel/WebSocketClient.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "net/http/Http.h"

using PlayerPrivileges::PRIVILEGES;

namespace {

/// The user numbers that a quick-event login draws from.
constexpr int kFirstUserNumber = 1;
constexpr int kUserNumberEnd = 2147483643;

} // namespace

PRIVILEGES APIManager::QuickEventPrivilegeOf(const QString& role)
{
    // Shorter than the e-mail login's table: the quick event knows no staff roles but the administrator.
    static const std::map<QString, PRIVILEGES> roles = {
        {"user", PRIVILEGES::User},
        {"admin", PRIVILEGES::Admin},
        {"translator1", PRIVILEGES::Translator1},
        {"translator2", PRIVILEGES::Translator2},
        {"davalia", PRIVILEGES::DavaliA},
        {"davacia", PRIVILEGES::DavaciA},
        {"davalib", PRIVILEGES::DavaliB},
        {"davacib", PRIVILEGES::DavaciB},
        {"morvisquad", PRIVILEGES::MorviSquad},
        {"spectator", PRIVILEGES::Spectator},
    };
    const auto found = roles.find(role);
    return found == roles.end() ? PRIVILEGES::Null : found->second;
}

void APIManager::LoginKvoButEvent()
{
    const QString name = emailInput ? emailInput.Text() : QString();
    const QString company = passwordInput ? passwordInput.Text() : QString();
    if (name.isEmpty() || company.isEmpty())
        return;
    PlayerInfoClass::firstname = name;
    PlayerInfoClass::companyname = company;
    StartRoutine(CreateNewUser());
    if (loginButton)
        loginButton.SetInteractable(false);
}

void APIManager::QuickEventRefused()
{
    if (wrongLoginText)
        wrongLoginText.SetActive(true);
    if (loginButton)
        loginButton.SetInteractable(true);
    ShowPrompt(Localized("Hatalı Şifre veya Kullanıcı Adı.", "Wrong email or password."), col_Red);
}

Routine APIManager::CreateNewUser()
{
    const QString number = QString::number(Random::Range(kFirstUserNumber, kUserNumberEnd));
    const bool admin = PlayerInfoClass::companyname == ExampleGlobals::quickEventAdminCompany;
    if (admin)
        PlayerInfoClass::companyname = "Quorlin";
    const Http::Fields form = {
        {"usernumber", number},
        {"name", PlayerInfoClass::firstname},
        {"companyname", PlayerInfoClass::companyname},
        {"privilege", admin ? "admin" : "user"},
        {"password", ExampleGlobals::quickEventPassword},
        {"world", PlayerInfoClass::worldName},
    };
    PlayerInfoClass::email = number;

    const Reply reply = co_await Http::PostForm(baseURL + "register", form);
    if (reply.Failed()) {
        LogFailure(reply);
        QuickEventRefused();
        co_return;
    }
    messageObj = TextOf(ParseJson(reply.body), "message");
    // Any other word ends the flow; the start scene must be opened again for another try.
    if (messageObj == "success")
        StartRoutine(GetTokenKVO());
}

Routine APIManager::GetTokenKVO()
{
    const Reply reply = co_await Http::PostForm(authenticationURL, {{"usernumber", PlayerInfoClass::email},
                                                                    {"password", ExampleGlobals::quickEventPassword},
                                                                    {"world", PlayerInfoClass::worldName}});
    const std::optional<Token> token = reply.Failed() ? std::nullopt : Token::From(ParseJson(reply.body));
    // A reply without a token signs nobody in, whatever its status.
    if (!token) {
        Log::Warning(reply.error);
        Log::Warning("Wrong email or password.");
        QuickEventRefused();
        co_return;
    }
    tokenObj = *token;
    PlayerInfoClass::token = token->token;
    loginMethod = "KVO";
    StartRoutine(GetScenesFromPortal());
}

Routine APIManager::LoginKVO()
{
    if (loginButton)
        loginButton.SetInteractable(false);
    const Reply reply = co_await Http::Get(loginURL, Bearer(tokenObj.token));
    const Json record = reply.Failed() ? Json() : ParseJson(reply.body);
    if (!record.is_object()) {
        Log::Warning(reply.Text());
        ShowPrompt("Sunucuyla Bağlantı Kurulamadı.", col_Red);
        // Another try must be possible.
        if (loginButton)
            loginButton.SetInteractable(true);
        co_return;
    }
    userKvoObj = record;
    const QString name = TextOf(record, "name");
    if (launcher) {
        launcher->playerName = name;
        launcher->companyName = TextOf(record, "companyName");
    }
    PlayerInfoClass::id = TextOf(record, "id");
    PlayerInfoClass::email = TextOf(record, "usernumber");
    PlayerInfoClass::firstname = name;
    Log::Info("MODELNAME: " + name);
    PlayerInfoClass::lastname = "";
    PlayerInfoClass::companyname = TextOf(record, "companyName");
    if (!record.contains("banLevel") || !Member(record, "avatar").is_object()) {
        ShowPrompt(Localized("Kullanıcı bilgileri eksik.", "The user record is incomplete."), col_Red);
        if (loginButton)
            loginButton.SetInteractable(true);
        co_return;
    }
    const QString ban = TextOf(record, "banLevel");
    PlayerInfoClass::banLevel = ban.isEmpty() ? 0 : ban.toInt();
    PlayerInfoClass::privilege = QuickEventPrivilegeOf(TextOf(record, "privilege"));
    PlayerInfoClass::avatarSettingsJsonObject = record["avatar"];
    PlayerInfoClass::questions.reset();
    PlayerInfoClass::isLogin = true;
    if (isBot)
        PlayerInfoClass::isBot = true;

    Log::Info("Welcome " + name);
    WebSocketClient::KickAllMyClones();

    if (PlayerInfoClass::avatarSettingsJsonObject.contains("avatarLOD")) {
        if (launcher)
            launcher->PreviewAvatar();
        if (loginNameText)
            loginNameText.SetText(name);
        if (loginCompanyText)
            loginCompanyText.SetText(PlayerInfoClass::companyname);
        ShowStartPanel();
        Log::Info(Serialise(PlayerInfoClass::avatarSettingsJsonObject));
    } else {
        Scenes::Load("AvatarMakerScene");
    }
    if (isBot)
        StartButEvent();
}
