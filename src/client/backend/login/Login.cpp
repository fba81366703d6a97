#include "client/backend/APIManager.h"

#include "client/avatar/builder/RandomLook.h"
#include "client/avatar/elements/AvatarCustomizationElements.h"
#include "client/backend/logger/Outcome.h"
#include "client/backend/names/NameGenerator.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/start/Launcher.h"
#include "client/world/channel/WebSocketClient.h"
#include "engine/core/Random.h"
#include "engine/device/Credentials.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "net/http/Http.h"

#include <QLocale>

using PlayerPrivileges::PRIVILEGES;

namespace {

const QString kNoGuid = "00000000-0000-0000-0000-000000000000";
constexpr int kNameKinds = 6;

bool IsDynamicRoomGuest()
{
    return PlayerInfoClass::isDynamicRoomSystemActivated && PlayerInfoClass::isGuestMode;
}

QString TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

/// The backend's role strings. No string gives `Guest` or `Translator3`.
PRIVILEGES PrivilegeOf(const QString& role)
{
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
        {"mivouser", PRIVILEGES::BrellonUser},
        {"kolvaneuser", PRIVILEGES::KolvaneUser},
        {"kiduser", PRIVILEGES::KidUser},
        {"parnuser", PRIVILEGES::ParnUser},
        {"individualuser1", PRIVILEGES::IndividualUser1},
        {"individualuser2", PRIVILEGES::IndividualUser2},
        {"spectator", PRIVILEGES::Spectator},
        {"cameraman", PRIVILEGES::Cameraman},
        {"presenter", PRIVILEGES::Presenter},
        {"moderator", PRIVILEGES::Moderator},
        {"speaker", PRIVILEGES::Speaker},
        {"boothmaster", PRIVILEGES::BoothMaster},
        {"quizmaster", PRIVILEGES::QuizMaster},
        {"security", PRIVILEGES::Security},
    };
    const auto found = roles.find(role);
    return found == roles.end() ? PRIVILEGES::Null : found->second;
}

QString NameOf(PRIVILEGES privilege)
{
    static const char* const names[] = {
        "Null",        "Guest",       "User",      "Admin",     "Translator1",     "Translator2",
        "Translator3", "DavaliA",     "DavaciA",   "DavaliB",   "DavaciB",         "MorviSquad",
        "BrellonUser", "KolvaneUser", "KidUser",   "ParnUser",  "IndividualUser1", "IndividualUser2",
        "Spectator",   "Cameraman",   "Presenter", "Moderator", "Speaker",         "BoothMaster",
        "QuizMaster",  "Security",
    };
    return names[int(privilege)];
}

int BanLevelOf(const Json& record)
{
    const QString text = TextOf(record, "banLevel");
    return text.isEmpty() ? 0 : text.toInt();
}

QString GuestName(InputField field)
{
    const QString name = field ? field.Text().trimmed() : QString();
    return name.isEmpty() ? "GUEST" : name;
}

} // namespace

std::optional<int> APIManager::PremadeAvatarIndex(const QString& uniqueId)
{
    bool whole = false;
    const int index = uniqueId.toInt(&whole);
    if (!whole || index < 0 || std::size_t(index) >= UniqueAvatarList::Shared().uniqueAvatars.size())
        return std::nullopt;
    return index;
}

QString APIManager::TypedEmail(const QString& typed, const QLocale& rules)
{
    // Under Turkish rules a capital I becomes a dotless one, which no address holds.
    return rules.toLower(typed).replace(u'ı', u'i');
}

void APIManager::LoginButEvent()
{
    if (IsDynamicRoomGuest()) {
        guestFirstName = GuestName(firstname);
        guestLastName = GuestName(lastname);
    } else {
        email = TypedEmail(emailInput ? emailInput.Text() : QString());
        password = passwordInput ? passwordInput.Text() : QString();
    }
    StartRoutine(GetToken("null"));
}

void APIManager::LoginButEventVR()
{
    email = TypedEmail(emailInputVR ? emailInputVR.Text() : QString());
    password = passwordInputVR ? passwordInputVR.Text() : QString();
    StartRoutine(GetToken("null"));
    if (loginButton)
        loginButton.SetInteractable(false);
}

Routine APIManager::GetToken(QString appleID)
{
    const bool guest = IsDynamicRoomGuest();
    if (isBot) {
        const QString botEmail = getRandomBotEmail();
        (guest ? guestFirstName : email) = botEmail;
        (guest ? guestLastName : password) = ExampleGlobals::testAccountPassword;
    }

    Outcome outcome;
    Http::Fields form;
    if (guest) {
        form = {{"firstName", guestFirstName}, {"lastName", guestLastName}};
        outcome.metadata["firstName"] = guestFirstName;
        // An automated guest's last name is the test accounts' password.
        if (!isBot)
            outcome.metadata["lastName"] = guestLastName;
    } else {
        form = {{"email", email}, {"password", password}};
        outcome.metadata["email"] = email;
    }
    outcome.metadata["isGuestMode"] = TrueOrFalse(PlayerInfoClass::isGuestMode);
    outcome.metadata["isDynamicRoomSystemActivated"] = TrueOrFalse(PlayerInfoClass::isDynamicRoomSystemActivated);
    form.emplace_back("world", PlayerInfoClass::worldName);
    if (isGmailMethodUsed) {
        form.emplace_back("isGmail", "yes");
        form.emplace_back("gmailMethodFirstName", gmailMethodFirstName);
        form.emplace_back("gmailMethodLastName", gmailMethodLastName);
    }
    if (isAppleMethodUsed) {
        form.emplace_back("isApple", "yes");
        form.emplace_back("appleID", appleID);
        form.emplace_back("appleMethodFirstName", appleMethodFirstName);
        form.emplace_back("appleMethodLastName", appleMethodLastName);
    }
    form.emplace_back("isDynamicRoomGuest", guest ? "true" : "false");
    outcome.metadata["isAppleMethodUsed"] = TrueOrFalse(isAppleMethodUsed);
    outcome.metadata["isGmailMethodUsed"] = TrueOrFalse(isGmailMethodUsed);

    const Reply reply = co_await Http::PostForm(authenticationURL, form);
    const std::optional<Token> token = reply.Failed() ? std::nullopt : Token::From(ParseJson(reply.body));

    if (!token) {
        const Json failure = ParseJson(reply.body);
        const bool noWorld = Member(failure, "message").is_string() && TextOf(failure, "message") == "no-world-found";
        if (failure.is_object() && failure.contains("message")) {
            if (noWorld) {
                if (loginButton)
                    loginButton.SetInteractable(false);
                Log::Error("No world found named " + PlayerInfoClass::worldName + ", login not permitted!");
                outcome.Fail(QORLogger::ErrorCode::Login_NoWorldFound);
            } else {
                outcome.Succeed(QORLogger::SuccessCode::Login_WorldFoundSuccessfully);
            }
        }
        if (!noWorld && loginButton)
            loginButton.SetInteractable(true);
        if (!reply.Failed()) {
            // A reply without a token signs nobody in.
            Log::Warning("The token reply carries no token");
            ShowPrompt("DataProcessingError", col_Red);
        } else if (reply.NetworkError()) {
            ShowPrompt(
                Localized("Lütfen internet bağlantınuzı kontrol edin.", "Please check your internet connection."),
                col_Red);
            outcome.Fail(QORLogger::ErrorCode::Internet_ConnectionError);
        } else {
            ShowPrompt(Localized("Hatalı Şifre veya Kullanıcı Adı.", "Wrong email or password."), col_Red);
            outcome.Fail(QORLogger::ErrorCode::Login_WrongEmailOrPassword);
        }
        co_return;
    }

    outcome.Succeed(QORLogger::SuccessCode::Internet_ConnectionEstablished);
    outcome.Succeed(QORLogger::SuccessCode::Login_EmailAndPasswordTrue);
    outcome.Succeed(QORLogger::SuccessCode::Login_Success);
    tokenObj = *token;
    PlayerInfoClass::token = token->token;

    StartRoutine(GetVersionFromPortal("version_android", [this](int version) {
        latestPlatformVersion = version;
        Log::Info("Platform Version:" + QString::number(version));
    }));

    if (guest) {
        loginMethod = "DYNAMICROOMGUEST";
        outcome.metadata["dynamicRoomName"] = PlayerInfoClass::dynamicRoomName;
        outcome.metadata["dynamicRoomLink"] = PlayerInfoClass::dynamicRoomLink;
        outcome.metadata["dynamicRoomVersion"] = PlayerInfoClass::dynamicRoomVersion;
        outcome.Succeed(QORLogger::SuccessCode::Login_DynamicRoomAsGuestPhaseStartedSuccessfully);
    } else {
        loginMethod = "NORMAL";
        outcome.Succeed(QORLogger::SuccessCode::Login_NormalPhaseStartedSuccessfully);
    }
    StartRoutine(GetScenesFromPortal());
}

Routine APIManager::Login()
{
    if (loginButton)
        loginButton.SetInteractable(false);
    const Reply reply = co_await Http::Get(loginURL, Bearer(tokenObj.token));
    const Json record = reply.Failed() ? Json() : ParseJson(reply.body);
    if (!record.is_object()) {
        Log::Warning(reply.Text());
        ShowPrompt(Localized("Sunucuyla bağlantı kurulamadı.", "Cannot connect server."), col_Red, kBriefPromptSeconds);
        // Another try must be possible.
        if (loginButton)
            loginButton.SetInteractable(true);
        co_return;
    }
    userObj = record;

    if (launcher) {
        launcher->playerName = TextOf(record, "firstName") + " " + TextOf(record, "lastName");
        launcher->companyName = TextOf(record, "companyName");
    }
    PlayerInfoClass::id = TextOf(record, "id");
    PlayerInfoClass::email = TextOf(record, "email");
    PlayerInfoClass::firstname = TextOf(record, "firstName");
    PlayerInfoClass::lastname = TextOf(record, "lastName");
    PlayerInfoClass::companyname = TextOf(record, "companyName");
    PlayerInfoClass::banLevel = BanLevelOf(record);
    PlayerInfoClass::privilege = PrivilegeOf(TextOf(record, "privilege"));
    PlayerInfoClass::questions.reset();
    PlayerInfoClass::isLogin = true;

    if (isBot) {
        PlayerInfoClass::isBot = true;
        const int kind = Random::Range(1, kNameKinds + 1);
        PlayerInfoClass::firstname = NameGenerator::GiveAName(kind, false);
        PlayerInfoClass::lastname = NameGenerator::GiveAName(kind, true);
        // An automated visitor has nobody to dress it in the avatar maker, so it dresses at random once.
        const Json& own = PlayerInfoClass::avatarSettingsJsonObject;
        if (!own.is_object() || !own.contains("gender")) {
            PlayerInfoClass::avatarSettingsJsonObject = RandomLook(Random::Range(0, 2) == 1).ToJson();
            PlayerInfoClass::avatarSettingsJsonObject["uniqueid"] = "";
        }
    }

    if (!PlayerInfoClass::isBot) {
        if (record.contains("avatar")) {
            PlayerInfoClass::avatarSettingsJsonObject = record["avatar"];
            const QString lod = TextOf(PlayerInfoClass::avatarSettingsJsonObject, "avatarLOD");
            // A snapshot still held inline is stored now; until that succeeds the description keeps the picture.
            if (!lod.isEmpty() && !lod.contains("lod.png")) {
                StartRoutine(HandleAvatarLOD(lod, [](QString link) {
                    if (!link.isEmpty())
                        PlayerInfoClass::avatarSettingsJsonObject["avatarLOD"] = link + AvatarLodSuffix();
                }));
            }
        } else {
            PlayerInfoClass::avatarSettingsJsonObject = {{"uniqueid", ""}};
        }
    }

    Log::Info("Welcome " + TextOf(record, "firstName") + " " + TextOf(record, "lastName"));
    WebSocketClient::KickAllMyClones();

    if (rembemberMeToggle && rembemberMeToggle.IsOn()) {
        Preferences::SetString("RememberedMail", email);
        Credentials::Current().Write("RememberedPass", password);
        Preferences::SetInt("RememberMeIsOn", 1);
    } else {
        Preferences::SetString("RememberedMail", "");
        Credentials::Current().Remove("RememberedPass");
        Preferences::SetInt("RememberMeIsOn", 0);
    }

    if (loginNameText)
        loginNameText.SetText(PlayerInfoClass::firstname + " " + PlayerInfoClass::lastname);
    if (loginCompanyText)
        loginCompanyText.SetText(PlayerInfoClass::companyname);

    Json& description = PlayerInfoClass::avatarSettingsJsonObject;
    if (!description.is_object() || !description.contains("gender")) {
        Scenes::Load("AvatarMakerScene");
        if (loginButton)
            loginButton.SetInteractable(true);
        co_return;
    }
    if (!description.contains("uniqueid"))
        description["uniqueid"] = "";
    const QString uniqueId = TextOf(description, "uniqueid");
    if (uniqueId.isEmpty()) {
        if (launcher)
            launcher->PreviewAvatar();
        ShowStartPanel();
    } else {
        Outcome user({{"sessionID", nullptr},
                      {"id", PlayerInfoClass::id},
                      {"firstName", PlayerInfoClass::firstname},
                      {"lastName", PlayerInfoClass::lastname},
                      {"email", PlayerInfoClass::email},
                      {"companyName", PlayerInfoClass::companyname},
                      {"privilege", NameOf(PlayerInfoClass::privilege)},
                      {"avatarSettingsJsonObject", Serialise(description)}});
        if (PremadeAvatarIndex(uniqueId)) {
            if (launcher)
                launcher->PreviewAvatar();
            ShowStartPanel();
            if (editAvatarButton)
                editAvatarButton.SetInteractable(false);
            user.Succeed(QORLogger::SuccessCode::Player_AvatarCreationSuccess);
            Log::Info(Serialise(description));
        } else {
            ShowPrompt("Avatarınız Hazır Değil, Lütfen QOR destek ile kontağa geçiniz.", col_Red);
            user.Fail(QORLogger::ErrorCode::Player_AvatarCreationUnknownError);
        }
    }
    Log::Info("Ban Level: " + QString::number(PlayerInfoClass::banLevel));
    if (PlayerInfoClass::banLevel >= 1 && panelBaned)
        panelBaned.SetActive(true);
    StartRoutine(GetBannedIPList());
    if (isBot)
        StartButEvent();
}

void APIManager::ShowStartPanel()
{
    if (playCustomizePanel)
        playCustomizePanel.SetActive(true);
    if (loginPanel)
        loginPanel.SetActive(false);
    if (checksPanel)
        checksPanel.SetActive(false);
    // A complaint about an earlier try no longer holds.
    if (wrongLoginText)
        wrongLoginText.SetActive(false);
    if (imageBackgroundGroup)
        StartRoutine(BackgroundFade(0, 2));
}

Routine APIManager::LoginWithGuest()
{
    if (!IsDynamicRoomGuest()) {
        co_await NextFrame();
        co_return;
    }
    if (launcher) {
        launcher->playerName = guestFirstName + " " + guestLastName;
        launcher->companyName = "GUEST";
    }
    PlayerInfoClass::id = Random::Guid();
    PlayerInfoClass::firstname = guestFirstName;
    PlayerInfoClass::lastname = guestLastName;
    PlayerInfoClass::banLevel = 0;
    PlayerInfoClass::privilege = PRIVILEGES::User;
    PlayerInfoClass::companyname = "GUEST";
    if (!isBot)
        PlayerInfoClass::avatarSettingsJsonObject = {{"uniqueid", ""}};
    PlayerInfoClass::questions.reset();
    PlayerInfoClass::isLogin = true;
    if (isBot) {
        PlayerInfoClass::isBot = true;
        const int kind = Random::Range(1, kNameKinds + 1);
        PlayerInfoClass::firstname = NameGenerator::GiveAName(kind, false);
        PlayerInfoClass::lastname = NameGenerator::GiveAName(kind, true);
    }
    // An automated guest's last name was the test accounts' password, which must not travel as an address.
    PlayerInfoClass::email =
        PlayerInfoClass::firstname + "_" + PlayerInfoClass::lastname + "@" + ExampleGlobals::guestMailDomain;

    Log::Info("Welcome " + PlayerInfoClass::firstname + " " + PlayerInfoClass::lastname);
    if (loginNameText)
        loginNameText.SetText(PlayerInfoClass::firstname + " " + PlayerInfoClass::lastname);
    if (loginCompanyText)
        loginCompanyText.SetText(PlayerInfoClass::companyname);
    WebSocketClient::KickAllMyClones();
    if (isBot)
        StartButEvent();
    PlayerInfoClass::isGuestMode = true;
    Scenes::Load("AvatarMakerScene");
    PlayerInfoClass::isLogin = false;
    if (loginButton)
        loginButton.SetInteractable(true);
}

void APIManager::Toast_Wrong(const QString& tr, const QString& eng)
{
    ShowPrompt(Localized(tr, eng), col_Red);
}

void APIManager::CustomizeAvatarButEvent()
{
    Scenes::Load("AvatarMakerScene");
}
