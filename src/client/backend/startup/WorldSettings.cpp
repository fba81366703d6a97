#include "client/backend/APIManager.h"

#include "client/backend/logger/Outcome.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "engine/core/Random.h"
#include "engine/device/Credentials.h"
#include "engine/device/Preferences.h"
#include "net/http/Http.h"

#include <QFile>
#include <QTextStream>

namespace {

/// What the backend answers for a world that it does not know.
const QByteArray kNoWorldFound = "\"no-world-found\"";

QString TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

Routine APIManager::FillRememberedLogin()
{
    rememberMeActive = Preferences::GetInt("RememberMeIsOn") != 0;
    if (!rememberMeActive)
        co_return;
    if (emailInput)
        emailInput.SetText(Preferences::GetString("RememberedMail"));
    if (rembemberMeToggle)
        rembemberMeToggle.SetOn(true);
    const QString remembered = co_await Credentials::Current().Read("RememberedPass");
    if (passwordInput)
        passwordInput.SetText(remembered);
}

Routine APIManager::GetWorldSettings()
{
    const Reply reply =
        co_await Http::PostForm(portalURL + "world/getWorldSettings", {{"worldName", PlayerInfoClass::worldName}});
    if (reply.Failed()) {
        Log::Warning(reply.error);
        Log::Warning("World settings could not be retrieved.");
        Log::Warning(reply.Text());
        co_return;
    }
    if (reply.body == kNoWorldFound) {
        Log::Error("No world found named " + PlayerInfoClass::worldName);
        co_return;
    }
    const Json settings = ParseJson(reply.body);
    if (!settings.is_object()) {
        Log::Warning("Error while fetching world settings");
        co_return;
    }
    const auto flag = [&](const char* key) { return settings.contains(key) && TextOf(settings, key) == "yes"; };
    PlayerInfoClass::isMultipleLoginPemitted = flag("isMultipleLoginPemitted");
    PlayerInfoClass::agoraAISupport = flag("agoraAISupport");
    Log::Info("World isMultipleLoginPermission : " + TrueOrFalse(PlayerInfoClass::isMultipleLoginPemitted));
    Log::Info("World agoraAISupport : " + TrueOrFalse(PlayerInfoClass::agoraAISupport));
}

Routine APIManager::GetWorldTotalLimit()
{
    Outcome outcome;
    const Reply reply =
        co_await Http::PostForm(baseURL + "getWorldTotalLimit", {{"worldName", PlayerInfoClass::worldName}});
    if (reply.Failed()) {
        outcome.Fail(QORLogger::ErrorCode::Login_GetWorldTotalLimitError, reply);
        Log::Warning("World Total Limit cannot be reach, you are a very likely in test environment");
        co_return;
    }
    if (reply.body == kNoWorldFound) {
        outcome.Fail(QORLogger::ErrorCode::Login_GetWorldTotalLimitError);
        Log::Error("No world found named " + PlayerInfoClass::worldName);
        co_return;
    }
    bool whole = false;
    const int limit = reply.Text().trimmed().toInt(&whole);
    if (!whole) {
        // The limit stays as it was.
        outcome.Fail(QORLogger::ErrorCode::Login_GetWorldTotalLimitError);
        Log::Warning("The world's total limit is not a whole number");
        co_return;
    }
    PlayerInfoClass::worldTotalLimit = limit;
    outcome.metadata["WorldLimit"] = QString::number(limit);
    outcome.Succeed(QORLogger::SuccessCode::Login_GetWorldTotalLimitSuccess);
    Log::Info("World Total Limit:" + QString::number(limit));
}

Routine APIManager::GetWorldSceneLimits()
{
    Outcome outcome;
    const Reply reply =
        co_await Http::PostForm(baseURL + "getSceneLimits", {{"worldName", PlayerInfoClass::worldName}});
    if (reply.Failed()) {
        outcome.Fail(QORLogger::ErrorCode::Login_GetSceneTotalLimitError);
        Log::Warning("Scene limits cannot be reach, you are a very likely in test environment or the world is not "
                     "exists");
        co_return;
    }
    outcome.Succeed(QORLogger::SuccessCode::Login_GetSceneTotalLimitSuccess);
    if (reply.body.isEmpty()) {
        PlayerInfoClass::sceneLimitations.reset();
        co_return;
    }
    auto& limits = PlayerInfoClass::sceneLimitations.emplace();
    const Json scenes = ParseJson(reply.body);
    if (!scenes.is_array()) {
        Log::Warning("The scene limits are not a list");
        co_return;
    }
    for (const Json& scene : scenes) {
        if (!scene.is_object() || !scene.contains("sceneUniqueID"))
            continue;
        const auto textOr = [&](const char* key, const char* fallback) {
            return scene.contains(key) ? TextOf(scene, key) : QString(fallback);
        };
        limits[TextOf(scene, "sceneUniqueID")] = {{"personLimit", textOr("personLimit", "50")},
                                                  {"interestLimit", textOr("interestLimit", "100")}};
    }
}

QString APIManager::getRandomBotEmail() const
{
    const QStringList& emails = ExampleGlobals::testAccountEmails;
    return emails.isEmpty() ? QString() : Random::Pick(emails);
}

std::optional<QString> APIManager::ReadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Log::Warning("Config Okunamadi: " + file.errorString());
        return std::nullopt;
    }
    QTextStream stream(&file);
    const QString line = stream.readLine();
    if (line.isNull())
        return std::nullopt;
    return line;
}
