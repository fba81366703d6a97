/*
 * Checks how the program answers a faulty deployment file and how a ConfigObject chooses among its
 * address sets. The first test starts the built client as a child process for each case, because a
 * fault ends the whole program; the second works on an object in memory.
 */
#include "client/startup/config/ConfigObject.h"
#include "support/Printers.h"
#include "support/Support.h"

namespace {

QByteArray Spoiled(const char* pointer, const Json& value)
{
    // Replaces one value of the offline deployment, so each case has a single fault to report.
    Json deployment = OfflineDeployment();
    deployment[Json::json_pointer(pointer)] = value;
    return Serialise(deployment).toUtf8();
}

} // namespace

TEST(Deployment, AFaultyFileEndsTheProgramWithOneLineThatNamesTheField)
{
    const std::pair<std::optional<QByteArray>, const char*> cases[] = {
        {std::nullopt, "cannot be read"},
        {"{", "is not a JSON object"},
        {Spoiled("/form", "watch"), R"("form" must be "phone" or "headset")"},
        {Spoiled("/config/backendAdresses/1/loginURL", nullptr), R"("config.backendAdresses[1].loginURL" is missing)"},
        {Spoiled("/services/AwsSecretAccessKey", 12345), R"("services.AwsSecretAccessKey" must be a text)"},
    };
    for (const auto& [content, reason] : cases) {
        const QTemporaryDir folder;
        // Without content no file is written, and the path in the environment leads to nothing.
        if (content)
            WriteFile(folder.filePath("deployment.json"), *content);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORLIN_DEPLOYMENT", folder.filePath("deployment.json"));
        QProcess client;
        client.setProcessEnvironment(environment);
        StartChild(client, BuiltProgram("quorlin"));
        ASSERT_TRUE(client.waitForFinished());
        EXPECT_EQ(client.exitCode(), 1);
        // Splitting at line ends makes any second line of output fail the match.
        EXPECT_THAT(QString(client.readAllStandardError()).trimmed().split('\n'),
                    testing::ElementsAre(Mentions(reason)));
    }
}

TEST(ConfigObject, EachKindOfComponentPicksItsAddressSet)
{
    ConfigObject config;
    config.backendAdresses = {{{.WorldName = "test"}}, {{.WorldName = "live"}}};
    // Each text lists the exact, nearest and live set. Type 2 lies past the two sets, so it has no
    // exact one and the nearest is the last.
    const std::pair<int, const char*> cases[] = {{0, "test test live"}, {1, "live live live"}, {2, "none live live"}};
    for (const auto& [type, sets] : cases) {
        config.backendAdressType = type;
        const QString exact = config.ExactAdresses() ? config.ExactAdresses()->WorldName : "none";
        EXPECT_EQ(exact + ' ' + config.NearestAdresses().WorldName + ' ' + config.LiveAdresses().WorldName, sets);
    }
}
