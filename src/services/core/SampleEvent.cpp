/*
 * Builds a sample event from fixed tables and writes it to the store in one transaction. `Seed`
 * first looks for the "seeded" setting and stops if it is there; otherwise it inserts the world,
 * the version, the scenes and the accounts, and sets the flag last. `SceneRecord` and `OwnAvatar`
 * produce JSON that is stored as text in a single column each. `People` builds the same list on
 * every call, so the addresses from `VisitorEmails` match the accounts that `Seed` inserted
 * without a look at the store.
 */
#include "services/core/SampleEvent.h"

#include "services/core/HttpService.h"
#include "services/core/Secrets.h"
#include "services/core/Store.h"

#include <QUuid>

namespace {

// The ending ".test" is reserved and has no public DNS entry, so no sample address belongs to a
// real mailbox.
constexpr const char* kDomain = "quorlin.test";

// One row of the scenes table. The texts go into the JSON record, the two limits into columns of
// their own. `gate` need not be unique: venues that share it are offered together behind one gate
// of the foyer.
struct Venue {
    const char* id;
    const char* gate;
    const char* label;
    const char* companionName;
    const char* kind;
    const char* nameTr;
    const char* nameEn;
    const char* descriptionTr;
    const char* descriptionEn;
    int personLimit;
    int interestLimit;
};

// The hall keeps the id and companion name that automated visitors of a dynamic room fall back on.
constexpr Venue kVenues[] = {
    {"foyer", "foyer", "foyer", "Foyer", "FUAYE", "Fuaye", "Foyer", "Buluşma, sohbet ve dans alanı",
     "Meet, chat and dance", 60, 20},
    {"0eoj0u2k", "hall", "hall", "ConferenceBig", "CONFERENCE", "Konferans Salonu", "Conference Hall",
     "Sahne, sunumlar ve soru-cevap", "Stage, talks and quizzes", 80, 100},
    {"workshop", "workshop", "0", "WorkShopA", "CALISTAY", "Çalıştay", "Workshop", "Çizim masaları ve beyaz tahta",
     "Drawing tables and a whiteboard", 20, 20},
    // A second room of the same workshop, so its gate offers a choice of the two.
    {"workshop-b", "workshop", "0", "WorkShopB", "CALISTAY", "Çalıştay B", "Workshop B", "İkinci çalıştay odası",
     "The second workshop room", 20, 20},
    {"dome", "dome", "1", "Dome", "ICOSPHERE", "Kubbe", "Dome", "Kubbe ekranlarında sunum",
     "Talks on the dome's screens", 40, 40},
    {"expo", "expo", "expo", "Expo", "EXPO", "Fuar", "Expo", "Stantlar, kataloglar ve toplantı alanları",
     "Booths, catalogues and meeting areas", 50, 25},
};
// Lower than the venues' own person limits together, which add up to 270.
constexpr int kWorldTotalLimit = 150;

// The defaults let a row in `People` stop early. `avatar` selects what `Seed` stores: built JSON,
// the same JSON with another "uniqueid", or NULL.
struct Person {
    QString email;
    QString firstName;
    QString lastName;
    QString company;
    QString privilege;
    int banLevel = 0;
    enum class Avatar { Own, Premade, None } avatar = Avatar::Own;
};

/// A built avatar, varied a little by `n` so that a room of them is not a row of twins.
Json OwnAvatar(int n)
{
    static const char* skins[] = {"F2C9A5", "D9A27E", "A8714F", "7A4B32"};
    static const char* hairs[] = {"3B2A20", "A0522D", "1C1C1C", "E1C16E"};
    static const char* tops[] = {"6C5CE7", "00B894", "E17055", "0984E3", "FDCB6E"};
    // Even `n` gives 1 and odd `n` gives 2. With the test for a multiple of three below, a beard
    // falls to every sixth person: 0, 6, 12 and so on.
    const int gender = 1 + n % 2;
    // Picks one of `range` consecutive ids: for n = 6, id(1105, 4) is 1105 + 2 = "1107". The
    // ranges 3, 4 and 5 together repeat only after 60 people, more than `People` returns. `n` must
    // not be negative, since its remainders also index the colour arrays.
    const auto id = [&](int hundred, int range) { return std::to_string(hundred + n % range); };
    return {
        {"gender", std::to_string(gender)},
        {"headShape", id(1000, 5)},
        {"browShape", id(1105, 4)},
        {"eyeShape", id(1209, 4)},
        {"noseShape", id(1313, 4)},
        {"mouthShape", id(1417, 4)},
        {"hair", id(700, 4)},
        {"beard", gender == 1 && n % 3 == 0 ? id(100, 2) : ""},
        {"top", id(200, 4)},
        {"bottom", id(300, 3)},
        {"stocking", ""},
        {"shoe", id(500, 2)},
        {"accesory", ""},
        {"glasses", n % 4 == 1 ? id(800, 2) : ""},
        {"skinColor", skins[n % 4]},
        {"browColor", hairs[n % 4]},
        {"irisColor", "4B6A88"},
        {"mouthColor", "C0675E"},
        {"hairColor", hairs[n % 4]},
        {"beardColor", hairs[n % 4]},
        {"topColor", tops[n % 5]},
        {"bottomColor", "2D3436"},
        {"stockingColor", "FFFFFF"},
        {"shoeColor", "2D3436/FFFFFF"},
        {"accessoryColor", "DFE6E9"},
        {"glassesColor", "2D3436"},
        {"avatarLOD", ""},
        {"uniqueid", ""},
        {"dynamicItems", Json::object()},
    };
}

// The order matters: `Seed` passes each person's position to `OwnAvatar`, so a row inserted in the
// middle changes the looks of those after it in a newly filled store.
std::vector<Person> People()
{
    // One account for every role the platform knows, staff first.
    const std::pair<const char*, const char*> roles[] = {
        {"admin", "Ada Yılmaz"},          {"moderator", "Mert Kaya"},    {"security", "Selin Demir"},
        {"speaker", "Deniz Aydın"},       {"presenter", "Can Öztürk"},   {"translator1", "Elif Şahin"},
        {"translator2", "Burak Çelik"},   {"cameraman", "Kerem Arslan"}, {"boothmaster", "Zeynep Koç"},
        {"quizmaster", "Emre Doğan"},     {"spectator", "Aylin Kurt"},   {"user", "Ozan Polat"},
        {"morvisquad", "Derya Aksoy"},    {"mivouser", "Tolga Erdem"},   {"kolvaneuser", "Işıl Tan"},
        {"kiduser", "Efe Güneş"},         {"parnuser", "Nil Yalçın"},    {"individualuser1", "Arda Bulut"},
        {"individualuser2", "Ece Uysal"}, {"davalia", "Onur Keskin"},    {"davacia", "Sena Aslan"},
        {"davalib", "Kaan Turan"},        {"davacib", "Melis Özkan"},
    };
    std::vector<Person> people;
    for (const auto& [role, name] : roles) {
        // Each name must hold a space, because both halves are read by index; a third word would
        // be dropped.
        const QStringList names = QString::fromUtf8(name).split(' ');
        people.push_back({QString("%1@%2").arg(role, kDomain), names[0], names[1], "Quorlin Events", role});
    }
    // The address pads the number to two digits and the last name does not: n = 3 gives
    // "visitor03" and "3". The company is what `VisitorEmails` filters on, so no other account may
    // carry it.
    for (int n = 1; n <= 10; ++n)
        people.push_back({QString("visitor%1@%2").arg(n, 2, 10, QChar('0')).arg(kDomain), "Visitor", QString::number(n),
                          SampleEvent::kVisitorCompany, "user"});
    people.push_back({QString("banned@%1").arg(kDomain), "Bora", "Yasak", "Guests", "user", 1});
    people.push_back(
        {QString("premade@%1").arg(kDomain), "Pelin", "Hazır", "Guests", "user", 0, Person::Avatar::Premade});
    people.push_back({QString("noavatar@%1").arg(kDomain), "Yeni", "Gelen", "Guests", "user", 0, Person::Avatar::None});
    return people;
}

// `venue` must be an element of `kVenues` itself, not a copy, because it is recognised by its
// address when the foyer is singled out.
Json SceneRecord(const Venue& venue)
{
    Json gates = Json::object();
    if (std::string(venue.id) == kVenues[0].id) {
        // The foyer leads to every other venue. The first push_back turns a new, null entry into
        // an array and later ones extend it, so "gate_workshop" ends as ["workshop",
        // "workshop-b"], while the other gates hold one id.
        for (const Venue& other : kVenues)
            if (&other != &venue)
                gates[std::string("gate_") + other.gate].push_back(other.id);
    } else {
        // Every other venue has a single gate, back to the foyer.
        gates["gate_foyer"] = Json::array({kVenues[0].id});
    }
    const bool foyer = &venue == &kVenues[0];
    return {
        {"sceneUniqueID", venue.id},
        {"sceneIndex", venue.label},
        {"sceneCompanionName", venue.companionName},
        {"sceneType", venue.kind},
        {"pseudoSceneName", venue.nameTr},
        {"pseudoSceneNameENG", venue.nameEn},
        {"sceneDescription", venue.descriptionTr},
        {"sceneDescriptionENG", venue.descriptionEn},
        {"isInLocations", "true"},
        {"isInitialScene", foyer ? "true" : "false"},
        {"isMainFoyer", foyer ? "true" : "false"},
        {"gateConnections", gates},
    };
}

} // namespace

// Keeps the order of `People`, so the visitor numbered 1 comes first.
QStringList SampleEvent::VisitorEmails()
{
    QStringList emails;
    for (const Person& person : People())
        if (person.company == kVisitorCompany)
            emails << person.email;
    return emails;
}

void SampleEvent::Seed(Store& store, const QString& password)
{
    if (store.Setting("seeded"))
        return;
    // Rows and flag are committed together. If any insert throws, nothing remains, the flag
    // included, and the next start fills the store afresh.
    store.InTransaction([&] {
        store.Run("INSERT INTO worlds (name, totalLimit, multipleLoginPermitted, aiSupport) VALUES (?, ?, ?, ?)",
                  {kWorld, kWorldTotalLimit, "no", "yes"});
        store.Run("INSERT INTO appVersions (module, version) VALUES (?, ?)", {"version_android", kPlatformVersion});
        // Records the order of `kVenues`, from 0 for the foyer to 5 for the expo.
        int position = 0;
        for (const Venue& venue : kVenues)
            store.Run("INSERT INTO scenes (world, sceneUniqueID, position, record, personLimit, interestLimit)"
                      " VALUES (?, ?, ?, ?, ?, ?)",
                      {kWorld, venue.id, position++, QString::fromStdString(SceneRecord(venue).dump()),
                       venue.personLimit, venue.interestLimit});
        int n = 0;
        for (const Person& person : People()) {
            // Left untouched for a person without an avatar; an invalid QVariant is bound as NULL,
            // which this column allows.
            QVariant avatar;
            if (person.avatar == Person::Avatar::Own)
                avatar = QString::fromStdString(OwnAvatar(n).dump());
            else if (person.avatar == Person::Avatar::Premade) {
                Json premade = OwnAvatar(n);
                premade["uniqueid"] = "0";
                avatar = QString::fromStdString(premade.dump());
            }
            // The password is hashed anew for each account, so every row has its own salt and the
            // hashes differ although the password is shared. This is the slow part of the first
            // start: one full key derivation per account.
            store.Run("INSERT INTO accounts (id, email, passwordHash, firstName, lastName, companyName, privilege,"
                      " banLevel, avatar) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {QUuid::createUuid().toString(QUuid::WithoutBraces), person.email,
                       Secrets::HashPassword(password), person.firstName, person.lastName, person.company,
                       person.privilege, person.banLevel, avatar});
            ++n;
        }
        store.SetSetting("seeded", "1");
    });
}
