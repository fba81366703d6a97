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
Json StoredAvatar(const LocalServices& services, const QString& email)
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

std::vector<std::string> Keys(const Json& description)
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

/// The share of the preview's pixels that differ between two pictures of the maker: the part left of the list.
float Changed(const QImage& before, const QImage& after)
{
    const QRect preview(0, 70, after.width() * 55 / 100, after.height() - 150);
    int differ = 0, all = 0;
    for (int y = preview.top(); y < preview.bottom(); y += 4) {
        for (int x = preview.left(); x < preview.right(); x += 4) {
            ++all;
            const QColor a = before.pixelColor(x, y), b = after.pixelColor(x, y);
            differ +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 30;
        }
    }
    return all ? float(differ) / float(all) : 0;
}

/// Opens a section of the maker's list and presses one of its choices: the `nth` of its buttons.
void Choose(Client& client, const QString& section, const QString& choice)
{
    const QString path = "MakerList/" + section;
    if (client.Showing(path + "/SectionButtonOn"))
        client.Click(path + "/SectionButtonOn");
    client.WaitFor(path + "/Choices/" + choice);
    client.Click(path + "/Choices/" + choice);
}

} // namespace

TEST(journey, maker)
{
    LocalServices services;
    const QString email = "noavatar@quorlin.test";
    Client ada("ada", ClientDeployment(services));
    SignInToMaker(ada, email, services.Password());
    ada.WaitFor("MakerList/HAIR MODELS & COLOR");
    // Someone without an avatar starts from a random woman.
    EXPECT_EQ(ada.Property("Toggle_Female", "checked"), true);
    EXPECT_EQ(ada.Ask("maker").at("gender"), 2);
    ada.WaitFrames(5);
    QImage before = ada.Picture("first-look");

    // Every choice shows at once on the preview, and goes into the description.
    const auto expectChange = [&](const QString& label) {
        ada.WaitFrames(4);
        const QImage after = ada.Picture(label);
        EXPECT_GT(Changed(before, after), 0.002f) << label.toStdString();
        before = after;
    };
    ada.Click("Toggle_Male");
    ada.WaitUntil("a man", [&] { return ada.Ask("maker").at("gender") == 2 ? false : true; });
    EXPECT_EQ(TextOf(ada.Ask("maker").at("settings"), "gender"), "1");
    expectChange("man");

    Choose(ada, "HEAD SHAPES & SKIN COLOR", "Head_1002");
    EXPECT_EQ(TextOf(ada.Ask("maker").at("settings"), "headShape"), "1002");
    ada.Click("MakerList/HEAD SHAPES & SKIN COLOR/Colours/Swatch_5F3B27");
    EXPECT_EQ(TextOf(ada.Ask("maker").at("settings"), "skinColor"), "5F3B27");
    expectChange("face-and-skin");

    Choose(ada, "HAIR MODELS & COLOR", "Element_702");
    EXPECT_EQ(TextOf(ada.Ask("maker").at("settings"), "hair"), "702");
    ada.Click("MakerList/HAIR MODELS & COLOR/Colours/Swatch_D9B25F");
    // The brows take the hair's colour.
    EXPECT_EQ(TextOf(ada.Ask("maker").at("settings"), "browColor"), "D9B25F");
    expectChange("hair");

    Choose(ada, "TOPS & COLOR", "Element_201");
    EXPECT_EQ(TextOf(ada.Ask("maker").at("settings"), "top"), "201");
    expectChange("top");

    // A drag over the preview turns the avatar; the zoom button brings the camera close.
    const float heading = ada.Ask("maker").at("heading");
    ada.Ask("press", {{"x", 300}, {"y", 400}});
    for (int x = 320; x <= 460; x += 20)
        ada.Ask("move", {{"x", x}, {"y", 400}});
    ada.Ask("release", {{"x", 460}, {"y", 400}});
    ada.WaitFrames(2);
    EXPECT_GT(std::abs(ada.Ask("maker").at("heading").get<float>() - heading), 20.0f);
    expectChange("turned");
    const float far = Vector(ada.Ask("maker").at("camera")).distanceToPoint({0, 1.5f, 0});
    ada.Click("BTN_Zoom");
    ada.WaitUntil("the close view", [&] {
        return Vector(ada.Ask("maker").at("camera")).distanceToPoint({0, 1.5f, 0}) < far / 2;
    });
    ada.WaitFrames(10);
    expectChange("close");
    ada.Click("BTN_Zoom");

    // Saving stores the whole description, every key in order, with the snapshot's stored link.
    const Json edited = ada.Ask("maker").at("settings");
    ada.Click("PFB_UI_AvatarSaveButton");
    ada.WaitForScene("Launcher");
    ada.WaitFor("StartPanel");
    const Json stored = StoredAvatar(services, email);
    EXPECT_EQ(Keys(stored), kDescriptionKeys);
    for (const char* key : {"gender", "headShape", "skinColor", "hair", "hairColor", "browColor", "top"})
        EXPECT_EQ(TextOf(stored, key), TextOf(edited, key)) << key;
    ada.WaitUntil("the snapshot's link", [&] {
        return TextOf(ada.Ask("room").at("avatar"), "avatarLOD").endsWith("?ver=00000000-0000-0000-0000-000000000000");
    });
    EXPECT_TRUE(TextOf(ada.Ask("room").at("avatar"), "avatarLOD").startsWith("https://"));
    ada.Picture("saved");

    // Opening the maker again starts from the saved avatar.
    ada.Click("BTN_EditAvatar");
    ada.WaitForScene("AvatarMakerScene");
    ada.WaitFor("MakerList/HAIR MODELS & COLOR");
    const Json reopened = ada.Ask("maker").at("settings");
    for (const char* key : {"gender", "headShape", "skinColor", "hair", "hairColor", "browColor", "top", "topColor"})
        EXPECT_EQ(TextOf(reopened, key), TextOf(edited, key)) << key;
    EXPECT_EQ(ada.Property("Toggle_Male", "checked"), true);
    ada.Picture("reopened");

    // On a phone in landscape the list takes half the screen beside the avatar.
    ada.Resize(844, 390);
    ada.WaitUntil("the phone size", [&] { return ada.Picture("phone").width() == 844; });
    ada.Click("MakerList/HAIR MODELS & COLOR/SectionButtonOn");
    ada.WaitFrames(4);
    ada.Picture("phone-hair");
    ada.Resize(1280, 720);
    ada.WaitUntil("the desktop size", [&] { return ada.Picture("desktop").width() == 1280; });
    ada.Click("PFB_UI_AvatarSaveButton");
    ada.WaitForScene("Launcher");
    ada.WaitFor("StartPanel");

    // Another visitor sees that avatar, and from far away its snapshot on the billboard.
    Client bob("bob", ClientDeployment(services));
    SignIn(bob, "user@quorlin.test", services.Password());
    const QString adaId = Enter(ada);
    const QString bobId = Enter(bob);
    bob.WaitUntil("ada's avatar", [&] { return Built(bob, adaId); });
    const Json seen = bob.Ask("players").at(adaId.toStdString()).at("avatar");
    EXPECT_EQ(TextOf(seen, "hair"), TextOf(edited, "hair"));
    EXPECT_EQ(TextOf(seen, "top"), TextOf(edited, "top"));
    bob.WaitUntil("the snapshot on ada's billboard", [&] {
        const Json billboard = bob.Ask("billboard", {{"id", adaId}});
        return billboard.value("picture", Json()) == Json::array({216, 512});
    });
    ada.Ask("place", {{"path", adaId}, {"position", {-13, 0, -11}}, {"degrees", 45}});
    bob.Ask("place", {{"path", bobId}, {"position", {13, 0, 11}}, {"degrees", -130}});
    bob.WaitUntil("ada far away, as her snapshot", [&] {
        return bob.Ask("billboard", {{"id", adaId}}).value("level", -2) == 3;
    });
}

TEST(journey, makerCharacters)
{
    LocalServices services;
    Client ada("ada", ClientDeployment(services));
    SignIn(ada, "user@quorlin.test", services.Password());
    const QString me = Enter(ada);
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

    // Some stroll over the floor, and some take a free chair of the cafe and sit there.
    ada.WaitUntil("a character walking", [&] {
        const Json characters = ada.Ask("characters");
        for (const auto& [name, character] : characters.items()) {
            if (character.value("walking", false) && character.value("speed", 0.0f) > 0.5f)
                return true;
        }
        return false;
    });
    ada.WaitUntil("two seated characters", [&] {
        int seated = 0;
        const Json characters = ada.Ask("characters");
        for (const auto& [name, character] : characters.items())
            seated += character.value("sitting", false) && TextOf(character, "seat").startsWith("CafeChair");
        return seated == 2;
    });
    const Json seats = ada.Ask("seating").at("seats");
    int taken = 0;
    for (const auto& [name, seat] : seats.items())
        taken += seat.value("full", false);
    EXPECT_EQ(taken, 2);
    // Turned round to the cafe corners by the entrance.
    ada.Ask("place", {{"path", me}, {"position", {0, 0, -3}}, {"degrees", 180}});
    ada.WaitFrames(10);
    ada.Picture("foyer-seated-characters");
}

TEST(journey, makerHeadset)
{
    Json headset = OfflineDeployment();
    headset["form"] = "headset";
    Client ada("ada", headset);
    ada.Ask("loadScene", {{"name", "AvatarMakerScene"}});
    ada.WaitFor("MakerList/HAIR MODELS & COLOR");
    ada.WaitFrames(5);
    ada.Picture("headset");
    // The trigger on a control acts on it: the man's toggle draws a random man, a section opens, a choice is worn.
    ada.Ask("point", {{"path", "Toggle_Male"}});
    ada.WaitUntil("a man", [&] { return ada.Ask("maker").at("gender") == 1; });
    ada.Ask("point", {{"path", "MakerList/TOPS & COLOR/SectionButtonOn"}});
    ada.WaitFor("MakerList/TOPS & COLOR/Choices/Element_203");
    ada.Ask("point", {{"path", "MakerList/TOPS & COLOR/Choices/Element_203"}});
    ada.WaitUntil("the top worn", [&] { return TextOf(ada.Ask("maker").at("settings"), "top") == "203"; });
    ada.WaitFrames(3);
    ada.Picture("headset-pointing");
    // A held thumbstick scrolls the list.
    ada.Ask("point", {{"hold", -1}});
    ada.WaitUntil("the list scrolled", [&] { return ada.Ask("pointer").at("scroll").get<float>() > 50; });
    ada.Ask("point", {{"hold", 0}});
    ada.WaitFrames(3);
    ada.Picture("headset-scrolled");
}
