#pragma once

#include "client/backend/APIManager.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/world/channel/WebSocketClient.h"
#include "engine/device/Preferences.h"
#include "support/SceneTest.h"
#include "support/ScriptedServer.h"

#include <QDirIterator>

/// The phone start scene against a scripted backend that answers every start-up request as a healthy one would.
class BackendTest : public SceneTest {
public:
    static constexpr auto kToken = "tok-4f9a2c";
    static constexpr auto kPassword = "Secret Pass1";

    explicit BackendTest(ScriptedServer::Security security = ScriptedServer::Security::Plain) : server(security)
    {
        Deploy(DeploymentAt(server.Url()));
        Preferences::SetInt("AppFirstTimeOpen", 1);
        server.Script("/ip", 200, "203.0.113.7\n");
        server.Script("/world/getWorldSettings", 200, R"({"isMultipleLoginPemitted":"yes","agoraAISupport":true})");
        server.Script("/getWorldTotalLimit", 200, "120");
        server.Script("/getSceneLimits", 200, R"([{"sceneUniqueID":"foyer1","personLimit":30}])");
        server.Script("/auth/token", 200, QString(R"({"token":"%1"})").arg(kToken).toUtf8());
        server.Script("/getAppVersion", 200, R"("1")");
        server.Script("/getWorldsScenes", 200, R"([
            {"sceneUniqueID":"foyer1","sceneIndex":"foyer","sceneCompanionName":"Foyer","isInLocations":"true",
             "isInitialScene":"true","isMainFoyer":"true","pseudoSceneName":"Fuaye","pseudoSceneNameENG":"Foyer",
             "sceneDescription":"Giriş","sceneDescriptionENG":"Entrance"},
            {"sceneUniqueID":"hall1","sceneIndex":"hall","isInLocations":"true","isInitialScene":"false",
             "pseudoSceneName":"Salon","pseudoSceneNameENG":"Hall","sceneDescription":"","sceneDescriptionENG":""}])");
        server.Script("/auth/me", 200, R"({"firstName":"Ada","lastName":"Lovelace","companyName":"Engines",
            "id":"u-17","email":"ada@example.com","banLevel":null,"privilege":"moderator",
            "avatar":{"gender":"0","uniqueid":""}})");
        server.Script("/checkbannedips", 200, R"([{"ip":"198.51.100.1"}])");
        server.Script("/getAllActiveUsersOfWorldCount", 200, R"({"totalInWorld":3,"totalInQueue":0})");
    }

    /// Opens the start scene and lets its start-up requests finish.
    void Open()
    {
        LoadScene("Launcher");
        ASSERT_TRUE(StepUntil([&] { return server.To("/getSceneLimits").size() == opened + 1 && Settled(); }));
        ++opened;
    }

    void SignIn(const QString& email = "ada@example.com", const QString& password = kPassword)
    {
        InputField(Find("EmailInput")).SetText(email);
        InputField(Find("PasswordInput")).SetText(password);
        Click("BTN_Login");
    }

    /// Nothing new is asked for during a short quiet spell, in which the replies so far are handled.
    bool Settled()
    {
        const size_t seen = server.requests.size();
        (void)Eventually([] { return false; }, 150ms, [this] { Step(); });
        return server.requests.size() == seen;
    }

    struct Outcome {
        QString operation;
        QString name;
        QString value;
        Json metaData;
    };

    /// The outcome logs that wait for the channel, oldest first; taking them empties the queue.
    static std::vector<Outcome> TakeOutcomes()
    {
        std::vector<Outcome> outcomes;
        while (!WebSocketClient::messagesInQueue.isEmpty()) {
            const Json log = ParseJson(WebSocketClient::messagesInQueue.dequeue());
            outcomes.push_back({TextOf(log, "operationCode"), TextOf(log, "errorCode"), TextOf(log, "errorCodeValue"),
                                log["metaData"]});
        }
        return outcomes;
    }

    /// "successLog 301" for each outcome, in order.
    static QStringList Codes(const std::vector<Outcome>& outcomes)
    {
        QStringList codes;
        for (const Outcome& outcome : outcomes)
            codes.append(outcome.operation + " " + outcome.value);
        return codes;
    }

    /// Every file that the client wrote under its home, but the test keyring, as one text.
    QByteArray EverythingStored() const
    {
        QByteArray all;
        QDirIterator files(home.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (!path.endsWith("keyring.ini"))
                all += ReadFile(path);
        }
        return all;
    }

    /// Whether some logged line holds `part`.
    static bool LogHas(const QString& part)
    {
        return std::ranges::any_of(Logged(), [&](const QString& line) { return line.contains(part); });
    }

    static APIManager& api() { return *FindComponent<APIManager>(); }

    static bool Interactable(const QString& path) { return Widget(Find(path)).Interactable(); }

    ScriptedServer server;

private:
    size_t opened = 0;
};
