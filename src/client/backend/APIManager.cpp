/*
 * Sets up the backend client when its scene starts and supplies steps that its requests share. The
 * address set is loaded first, because the requests that follow build on it. A player object's
 * copy in a world then uploads achievements and stops there; otherwise the scene and the login
 * flags decide what runs. The chosen world name is also written to PlayerInfoClass as session-wide
 * state, where forms read it.
 */
#include "client/backend/APIManager.h"

#include "client/startup/config/ConfigObject.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/notices/TextPrompt.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/start/Launcher.h"
#include "client/world/player/PlayerManager.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scenes.h"
#include "net/http/Http.h"

#include <algorithm>

namespace {

const QStringList kAccountScenes = {"Launcher",      "LauncherVR",        "AvatarMakerScene", "UserInfoUpdateScene",
                                    "RegisterScene", "DeleteAccountScene"};

} // namespace

void APIManager::OnStart()
{
    // A player object's copy asks the portal about cards in the world, with the addresses of the start scene.
    AddBackendAdresses();
    const QString scene = Scenes::ActiveName();
    // The return keeps a player object's copy away from the login steps below, so an automated
    // visitor does not log in again from inside the world.
    if (!kAccountScenes.contains(scene) && playerManager) {
        UploadAchievements();
        return;
    }
    if (kAccountScenes.contains(scene)) {
        StartRoutine(GetWorldSettings());
        StartRoutine(GetWorldTotalLimit());
        StartRoutine(GetWorldSceneLimits());
    }
    if (Launcher::InStartScene()) {
        emit onLocalAppVersionRead().raised(ConfigObject::Shared().version);
        StartRoutine(FillRememberedLogin());
    }
    if (isBot)
        LoginButEvent();
    // The flag is static and outlives the scene, so it is cleared once used; otherwise the next
    // component to start would enter the world again.
    if (PlayerInfoClass::isQueueQuickLoginAllowed) {
        StartButEventFunc();
        PlayerInfoClass::isQueueQuickLoginAllowed = false;
    }
}

LocalAppVersionEvent& APIManager::onLocalAppVersionRead()
{
    // One event serves all copies of the component and is built on first use, so a label can
    // connect before any of them has started.
    static LocalAppVersionEvent event;
    return event;
}

QObject* APIManager::LauncherObject() const
{
    return launcher.get();
}

void APIManager::SetLauncher(QObject* object)
{
    // The cast yields null for an object that is not a Launcher, so assigning one clears the
    // reference.
    launcher = qobject_cast<Launcher*>(object);
}

void APIManager::AddBackendAdresses()
{
    const ConfigObject& config = ConfigObject::Shared();
    backendAdressType = config.backendAdressType;
    if (const BackendAdresses* adresses = config.ExactAdresses())
        AssignBackendAdresses(*adresses);
}

void APIManager::AssignBackendAdresses(const BackendAdresses& adresses)
{
    authenticationURL = adresses.authenticationURL;
    loginURL = adresses.loginURL;
    baseURL = adresses.baseURL;
    portalURL = adresses.portalURL;
    updateAvatarURL = adresses.updateAvatarURL;
    sendMailURL = adresses.sendMailURL;
    updateInfoURL = adresses.updateinfoURL;
    webSocketURL = adresses.webSocketURL;
    webSocketServerURL = adresses.webSocketServerURL;

    const QString chosen = Preferences::GetString("currentworldname");
    worldName = chosen.isEmpty() ? adresses.WorldName : chosen;
    PlayerInfoClass::worldName = worldName;
}

QString APIManager::Environment() const
{
    return backendAdressType != TEST ? "live" : "test";
}

// The arguments are taken by value because the routine is suspended for the whole duration, when a
// caller's locals may be gone.
Routine APIManager::TimedTextPrompt(GameObject go, Label textToBeChanged, QString inputText, float duration,
                                    Picture background, QColor color)
{
    go.SetActive(true);
    const Ref<TextPrompt> prompt = go.Get<TextPrompt>();
    prompt->SetText(textToBeChanged, inputText);
    prompt->SetColor(background, color);
    co_await Seconds(duration);
    go.SetActive(false);
}

Routine APIManager::BackgroundFade(float endValue, float duration)
{
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        // The clamp makes the last step land exactly on the end value even when a frame overshoots
        // the duration. With endValue 0.2, half the time gives 1 + (0.2 - 1) * 0.5 = 0.6.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        imageBackgroundGroup.SetAlpha(1 + (endValue - 1) * t);
        co_await NextFrame();
    }
}

Http::Fields APIManager::Bearer(const QString& token)
{
    return {{"Authorization", "Bearer " + token}};
}

void APIManager::ShowPrompt(const QString& text, const QColor& color, float seconds)
{
    // Scenes without a message box still leave the text in the log.
    if (!wrongLoginText) {
        Log::Info(text);
        return;
    }
    const Ref<TextPrompt> prompt = wrongLoginText.Get<TextPrompt>();
    StartRoutine(TimedTextPrompt(wrongLoginText, prompt->text, text, seconds, prompt->background, color));
}

QString APIManager::QueuePlaceText(const QString& place)
{
    return Localized("Sıra numaranız <color=lime>" + place
                         + "</color>\nSıra size geldiğinde otomatik olarak dünyaya giriş yapacaksınız",
                     "Your waiting number is <color=lime>" + place
                         + "</color>\nYou will be automatically logged into the world when it is your turn");
}

void APIManager::LogFailure(const Reply& reply)
{
    Log::Warning(reply.error);
    Log::Warning(reply.Text());
}
