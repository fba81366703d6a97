/*
 * Sets up a group of local services over one data folder, starts them, and writes a JSON
 * deployment that tells a client where they listen and which credentials to use. Construction
 * opens the store, settles passwords, storage keys and the TLS identity, and registers the routes;
 * `Start` then binds the ports, so it comes after construction. Generated secrets and bound ports
 * are kept as store settings, which lets the next run on the same folder use them again. The
 * deployment is written last, because its URLs contain the ports that were really bound.
 */
#include "services/Services.h"

#include "services/backend/AvatarStorage.h"
#include "services/backend/IDCards.h"
#include "services/backend/Quiz.h"
#include "services/backend/Recordings.h"
#include "services/companion/Companion.h"
#include "services/content/ContentShelf.h"
#include "services/core/SampleEvent.h"
#include "services/core/Secrets.h"

#include <QFile>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

namespace {

constexpr const char* kCertificate = "certificate.pem";
constexpr const char* kKey = "key.pem";
constexpr const char* kDeployment = "deployment.json";
constexpr const char* kStorageFolder = "storage";
constexpr const char* kSharedFilesFolder = "sharedfiles";
constexpr const char* kFtpUsername = "quorlin-share";
constexpr int kFtpPasswordLength = 20;
// Names both the bucket made in `MakeStorage` and the path in the deployment's `Awspdfsharelink`,
// so the two stay equal.
constexpr const char* kSlideBucket = "qor-file-share";
constexpr const char* kStorageRegion = "eu-central-1";
constexpr int kPasswordLength = 12;
/// The application id that the voice service lets in; the deployment hands it to the client.
const QString kVoiceAppId = "quorlin";

// Throws when the file cannot be opened. An empty file passes here as empty bytes, and
// `MakeIdentity` then rejects it as a null certificate or key.
QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void Write(const QString& path, const QByteArray& content, QFile::Permissions permissions)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failure at any step
    // leaves an earlier file at `path` untouched. The permissions are set before the commit, so
    // the key never appears under its final name with wider ones. A short write counts as a
    // failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.setPermissions(permissions)
        || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

Services::Services(const QString& dataFolder, const QString& contentFolder) : folder(dataFolder), content(contentFolder)
{
    // Creates the folder itself with any missing parents, and also succeeds when it already
    // exists.
    if (!folder.mkpath("."))
        throw std::runtime_error("cannot make the data folder " + dataFolder.toStdString());
    // The folder holds the key and the sample password.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    store = std::make_unique<Store>(folder.filePath("services.sqlite"));

    // Made once and then read back, so the seeded accounts, the deployment and `AccountList` show
    // the same password after a restart.
    if (auto password = store->Setting("samplePassword"))
        samplePassword = *password;
    else {
        samplePassword = Secrets::RandomPassword(kPasswordLength);
        store->SetSetting("samplePassword", samplePassword);
    }
    SampleEvent::Seed(*store, samplePassword);
    // Has to run before `MakeIdentity`, which gives the certificate to `storage` too and needs
    // that object to exist.
    MakeStorage();
    MakeIdentity();

    Backend::Register(backend, *store);
    AvatarStorage::Register(backend, *store);
    IDCards::Register(backend, *store);
    Quiz::Register(backend, *store);
    MakeFileShare();
    Recordings::Register(backend, *store);
    // Passes the address of `companionMedia`, because its value contains the backend port and is
    // filled in only by `WriteDeployment`.
    Companion::Register(backend, folder.path(), &companionMedia);
    channel = std::make_unique<Channel>(channelServer, *store);
    ServeContent();
}

void Services::ServeContent()
{
    // The set of routes is fixed here, while the content is looked up at each request; a name the
    // shelf no longer answers for gives a 404. `name` is captured by copy because the handler
    // outlives the loop, and `this` ties the handlers to the lifetime of this object.
    for (const QString& name : content.Names()) {
        backend.Route(QHttpServerRequest::Method::Get, "/content/" + name, [this, name](const Call&) {
            std::optional<ContentShelf::File> file = content.Reply(name);
            if (!file)
                return Answer::Refusal(404, "no-such-file");
            return Answer{200, file->body, file->type};
        });
    }
}

void Services::MakeStorage()
{
    // Returns the stored value, or calls `make` and stores its result. `make` does not run when
    // the key exists, so the storage credentials stay the same across runs.
    const auto setting = [&](const char* key, const std::function<QString()>& make) {
        if (auto value = store->Setting(key))
            return *value;
        const QString value = make();
        store->SetSetting(key, value);
        return value;
    };
    storageAccount = {
        .accessKeyId = setting("storageAccessKeyId", [] { return "QOR" + Secrets::RandomHex(8).toUpper(); }),
        .secretAccessKey = setting("storageSecretAccessKey", [] { return Secrets::RandomHex(20); }),
        .region = kStorageRegion,
    };
    storage = std::make_unique<ObjectStore>(folder.filePath(kStorageFolder), storageAccount);
    storage->MakeBucket(kSlideBucket);
}

// The password must be settled before `FileShare` is built, since the constructor takes it. Only
// the backend routes are added here; the FTP port is opened in `Start`.
void Services::MakeFileShare()
{
    ftpUsername = kFtpUsername;
    if (auto password = store->Setting("ftpPassword"))
        ftpPassword = *password;
    else {
        ftpPassword = Secrets::RandomPassword(kFtpPasswordLength);
        store->SetSetting("ftpPassword", ftpPassword);
    }
    fileShare = std::make_unique<FileShare>(folder.filePath(kSharedFilesFolder), ftpUsername, ftpPassword);
    fileShare->Register(backend);
}

void Services::MakeIdentity()
{
    // If either file is missing, both are made anew, because a certificate fits only the key it
    // was made with. Only the owner may read the key, while the certificate is readable by others.
    if (!folder.exists(kCertificate) || !folder.exists(kKey)) {
        const Secrets::Identity identity = Secrets::MakeSelfSignedIdentity();
        Write(folder.filePath(kKey), identity.keyPem, QFile::ReadOwner | QFile::WriteOwner);
        Write(folder.filePath(kCertificate), identity.certificatePem,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    // Files written just now are read back as well, so new and old pairs pass the same check. The
    // key is parsed as an elliptic curve key; one of another kind comes out null and ends in the
    // exception.
    const QSslCertificate certificate(Read(folder.filePath(kCertificate)), QSsl::Pem);
    const QSslKey key(Read(folder.filePath(kKey)), QSsl::Ec, QSsl::Pem);
    if (certificate.isNull() || key.isNull())
        throw std::runtime_error("the certificate or key in the data folder cannot be read");
    // The room and voice services are not in this list; `Start` gives them the paths of the same
    // two files.
    for (QAbstractHttpServer* server :
         std::initializer_list<QAbstractHttpServer*>{&backend, &channelServer, storage.get()})
        server->sslSetup(certificate, key);
}

QString Services::Start()
{
    // A setting that is absent or not a number becomes 0. On a first run the room service is
    // therefore asked for port 0 at once, the same value as its fallback.
    const auto port = [&](const char* key) { return quint16(store->Setting(key).value_or("0").toUInt()); };
    const quint16 backendPort = backend.Listen(port("backendPort"));
    const quint16 channelPort = channelServer.Listen(port("channelPort"));
    store->SetSetting("backendPort", QString::number(backendPort));
    store->SetSetting("channelPort", QString::number(channelPort));
    // A port that another program took since the last start is given up for a free one.
    if (!rooms.Start(port("roomPort"), folder.filePath(kCertificate), folder.filePath(kKey))
        && !rooms.Start(0, folder.filePath(kCertificate), folder.filePath(kKey)))
        throw std::runtime_error("the room service cannot listen: " + rooms.Error().toStdString());
    // Stores the port actually bound, which differs from the one asked for when the fallback was
    // used.
    store->SetSetting("roomPort", QString::number(rooms.Port()));
    if (!voice.Start(port("voicePort"), folder.filePath(kCertificate), folder.filePath(kKey), kVoiceAppId)
        && !voice.Start(0, folder.filePath(kCertificate), folder.filePath(kKey), kVoiceAppId))
        throw std::runtime_error("the voice service cannot listen: " + voice.Error().toStdString());
    store->SetSetting("voicePort", QString::number(voice.Port()));
    const quint16 storagePort = storage->Listen(port("storagePort"));
    store->SetSetting("storagePort", QString::number(storagePort));
    const quint16 ftpPort = fileShare->Start(port("ftpPort"));
    // Zero means that no FTP server runs. The stored port is then left alone, so the next start
    // asks for it again.
    if (ftpPort)
        store->SetSetting("ftpPort", QString::number(ftpPort));
    return WriteDeployment(backendPort, channelPort, rooms.Port(), voice.Port(), storagePort, ftpPort);
}

// Every URL points at the loopback interface, so the deployment serves clients on this machine
// only.
QString Services::WriteDeployment(quint16 backendPort, quint16 channelPort, quint16 roomPort, quint16 voicePort,
                                  quint16 storagePort, quint16 ftpPort)
{
    const std::string storageBase = "https://127.0.0.1:" + std::to_string(storagePort) + "/";
    const std::string backendBase = "https://127.0.0.1:" + std::to_string(backendPort) + "/";
    const std::string channelBase = "https://127.0.0.1:" + std::to_string(channelPort) + "/";
    // Fills the string whose address `Companion::Register` received.
    companionMedia = QString::fromStdString(backendBase + "companion/media/");
    // This one set fills both entries of `backendAdresses`, so either entry leads to the same
    // servers.
    const Json set = {
        {"companionServiceURL", backendBase + "companion/"},
        {"portalURL", backendBase + "portal/"},
        {"authenticationURL", backendBase + "auth/token"},
        {"loginURL", backendBase + "auth/me"},
        {"baseURL", backendBase + "api/"},
        {"updateAvatarURL", backendBase + "api/updateAvatar"},
        {"sendMailURL", backendBase + "api/sendMail"},
        {"updateinfoURL", backendBase + "api/updateInfo"},
        {"dynamicTextureURL", backendBase + "media/"},
        {"webSocketURL", "wss://127.0.0.1:" + std::to_string(channelPort) + "/socket"},
        {"webSocketServerURL", channelBase},
        {"agoraAppID", kVoiceAppId.toStdString()},
        {"WorldName", SampleEvent::kWorld.toStdString()},
    };
    // Starts as an explicit array so that an empty list is written as `[]` and not as `null`.
    Json emails = Json::array();
    for (const QString& email : SampleEvent::VisitorEmails())
        emails.push_back(email.toStdString());
    // In these nested braces, a list made only of pairs that begin with a string becomes an
    // object, and other lists become arrays; `{set, set}` is thus an array of two objects.
    // `trustedCertificate` is a bare file name, and the certificate lies in the same folder as the
    // deployment.
    Json deployment = {
        {"form", "phone"},
        {"automatedVisitor", false},
        {"trustedCertificate", kCertificate},
        {"config",
         {{"version", std::to_string(SampleEvent::kPlatformVersion)},
          {"companionSystemEnabled", true},
          {"QORWebSocketSystemEnabled", true},
          {"backendAdressType", 1},
          {"backendAdresses", {set, set}}}},
        {"services",
         {{"testAccountEmails", emails},
          {"testAccountPassword", samplePassword.toStdString()},
          {"guestMailDomain", "guests.quorlin.test"},
          {"userCountServerURL", channelBase},
          {"publicIpServiceURL", backendBase + "ip"},
          {"PhotonAppIdRealtime", "quorlin"},
          {"contentCatalogueURL", backendBase + "content/" + ContentShelf::kCatalogue},
          {"roomServiceURL", "wss://127.0.0.1:" + std::to_string(roomPort) + "/"},
          {"voiceServiceURL", "wss://127.0.0.1:" + std::to_string(voicePort) + "/"},
          {"storageServiceURL", storageBase},
          {"AwsAccessKeyID", storageAccount.accessKeyId.toStdString()},
          {"AwsSecretAccessKey", storageAccount.secretAccessKey.toStdString()},
          {"Awspdfsharelink", storageBase + kSlideBucket + "/"},
          {"livePortalServiceURL", backendBase + "portal"},
          {"fileShareHost", backendBase},
          {"cloudRecordServerURL", backendBase + "qor/phpserver"}}},
    };
    // Without an FTP server here the deployment offers no file sharing.
    if (ftpPort) {
        // A reference, so the FTP entries land in `deployment` itself before it is written.
        Json& services = deployment["services"];
        services["ftpHost"] = "ftp://127.0.0.1:" + std::to_string(ftpPort) + "/";
        services["ftpUsername"] = ftpUsername.toStdString();
        services["ftpPassword"] = ftpPassword.toStdString();
    }
    const QString path = folder.absoluteFilePath(kDeployment);
    // Readable by the owner only, since it contains the account password and the storage secret.
    Write(path, QByteArray::fromStdString(deployment.dump(2)) + '\n', QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

QString Services::AccountList()
{
    QString list = "Sample accounts (password " + samplePassword + "):\n";
    // The loop reads columns by position: 2 is `banLevel`, 3 `avatar` and 4 `companyName`. A
    // change to the column order here must be made there too.
    QSqlQuery rows = store->Run("SELECT email, privilege, banLevel, avatar, companyName FROM accounts ORDER BY rowid");
    while (rows.next()) {
        QString notes;
        // The first match wins, so a banned account without an avatar is listed only as banned. A
        // null avatar is ruled out before the last case parses the text.
        if (rows.value(2).toInt() > 0)
            notes = "banned";
        else if (rows.value(4).toString() == SampleEvent::kVisitorCompany)
            notes = "automated visitor";
        else if (rows.value(3).isNull())
            notes = "no avatar yet";
        else if (Json::parse(rows.value(3).toString().toStdString(), nullptr, false).value("uniqueid", "") != "")
            notes = "premade avatar";
        // Negative widths pad on the right and do not cut longer text. With the indent, notes
        // start after 2 + 30 + 1 + 16 + 1 = 50 characters. Trimming drops the padding left by an
        // empty note, and the indent is added afterwards so that it survives.
        const QString line = QString("%1 %2 ").arg(rows.value(0).toString(), -30).arg(rows.value(1).toString(), -16);
        list += (line + notes).trimmed().prepend("  ") + '\n';
    }
    return list;
}
