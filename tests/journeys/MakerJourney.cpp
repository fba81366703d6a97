#include "support/Client.h"
#include "support/Visits.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

const std::vector<std::string> kDescriptionKeys = {
    "gender",         "headShape",    "browShape", "eyeShape",    "noseShape",     "mouthShape",
    "hair",           "beard",        "top",       "bottom",      "stocking",      "shoe",
    "accesory",       "glasses",      "skinColor", "browColor",   "irisColor",     "mouthColor",
    "hairColor",      "beardColor",   "topColor",  "bottomColor", "stockingColor", "shoeColor",
    "accessoryColor", "glassesColor", "avatarLOD", "uniqueid",    "dynamicItems"};

/// The description that the services keep for an account, keys in the order they were stored.
[[maybe_unused]] Json StoredAvatar(const LocalServices& services, const QString& email)
{
    const QString name = QUuid::createUuid().toString();
    QString text;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(services.DataFolder() + "/services.sqlite");
        database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
        if (database.open()) {
            QSqlQuery query(database);
            query.prepare("SELECT avatar FROM accounts WHERE email = ?");
            query.addBindValue(email);
            if (query.exec() && query.next())
                text = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return text.isEmpty() ? Json() : ParseJson(text);
}

[[maybe_unused]] std::vector<std::string> Keys(const Json& description)
{
    std::vector<std::string> keys;
    if (description.is_object()) {
        for (const auto& [key, value] : description.items())
            keys.push_back(key);
    }
    return keys;
}

void SignInToMaker(Client& client, const QString& email, const QString& password)
{
    ToStartScene(client);
    client.WaitFor("LoginPanel");
    client.Type("EmailInput", email);
    client.Type("PasswordInput", password);
    client.Click("BTN_Login");
    client.WaitForScene("AvatarMakerScene");
}

} // namespace

TEST(journey, maker)
{
    LocalServices services;
    const QString email = "noavatar@quorlin.test";
    Client ada("ada", ClientDeployment(services));
    SignInToMaker(ada, email, services.Password());
    ada.WaitFor("MakerList/HAIR MODELS & COLOR");
    ada.WaitFrames(5);
    ada.Picture("first-look");

    ada.Click("MakerList/HAIR MODELS & COLOR/SectionButtonOn");
    ada.WaitFrames(5);
    ada.Picture("hair-open");
}

TEST(journey, makerCharacters)
{
    LocalServices services;
    Client ada("ada", ClientDeployment(services));
    SignIn(ada, "user@quorlin.test", services.Password());
    Enter(ada);
    // Before anyone else comes, the foyer has its own people, each with an avatar of their own.
    ada.WaitUntil("the characters' avatars", [&] {
        const Json characters = ada.Ask("characters");
        if (characters.size() < 6)
            return false;
        for (const auto& [name, character] : characters.items()) {
            if (!character.value("built", false))
                return false;
        }
        return true;
    });
    ada.WaitFrames(20);
    ada.Picture("foyer-characters");
    std::cout << ada.Ask("characters").dump(1) << std::endl;
}
