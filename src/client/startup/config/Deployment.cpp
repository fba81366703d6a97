/*
 * Reads the deployment file once through and spreads its values over the program's settings: the
 * form and certificate stay in Deployment, the rest goes to ConfigObject, ExampleGlobals and
 * UIColorObject. Load opens and parses the file, then hands each section to its own reader.
 * Trouble with the file itself is thrown as a DeploymentError. Sections are applied one after the
 * other, so those read before an exception keep their new values.
 */
#include "client/startup/config/Deployment.h"

#include "client/startup/config/ConfigObject.h"
#include "client/startup/config/DeploymentField.h"
#include "client/startup/config/ExampleGlobals.h"
#include "client/startup/theme/UIColorObject.h"

#include <QDir>
#include <QFile>

namespace {

BackendAdresses ReadAdresses(const DeploymentField& set)
{
    // The named fields must stay in the order in which BackendAdresses declares them, or this does
    // not compile. Only the dynamic room name is read as optional.
    return {
        .companionServiceURL = set["companionServiceURL"].Text(),
        .portalURL = set["portalURL"].Text(),
        .authenticationURL = set["authenticationURL"].Text(),
        .loginURL = set["loginURL"].Text(),
        .baseURL = set["baseURL"].Text(),
        .updateAvatarURL = set["updateAvatarURL"].Text(),
        .sendMailURL = set["sendMailURL"].Text(),
        .updateinfoURL = set["updateinfoURL"].Text(),
        .dynamicTextureURL = set["dynamicTextureURL"].Text(),
        .webSocketURL = set["webSocketURL"].Text(),
        .webSocketServerURL = set["webSocketServerURL"].Text(),
        .agoraAppID = set["agoraAppID"].Text(),
        .WorldName = set["WorldName"].Text(),
        .dynamicRoomName = set["dynamicRoomName"].OptionalText(),
    };
}

ConfigObject ReadConfig(const DeploymentField& field)
{
    // Filled as a local object and returned whole, so an exception on the way leaves the shared
    // configuration as it was.
    ConfigObject config;
    config.SetVersionNumber(field["version"].Text());
    config.companionSystemEnabled = field["companionSystemEnabled"].Flag();
    config.QORWebSocketSystemEnabled = field["QORWebSocketSystemEnabled"].Flag();
    // No range is checked here; for a number other than kTest or kLive, ExactAdresses later gives
    // null.
    config.backendAdressType = field["backendAdressType"].Number();

    const std::vector<DeploymentField> sets = field["backendAdresses"].List();
    // Must come before the indexing below, which checks no bounds itself.
    field["backendAdresses"].Expect(sets.size() == 2, "a list of the test set and the live set");
    // The position is the meaning: the first set lands at index kTest and the second at kLive, so
    // swapping them in the file swaps the environments.
    config.backendAdresses = {{ReadAdresses(sets[0])}, {ReadAdresses(sets[1])}};
    return config;
}

/// A service that a deployment does not offer is simply left out.
void ReadServices(const DeploymentField& services)
{
    // Each pair holds a reference to the global setting, so the loop below writes straight into
    // ExampleGlobals although the table is const. A new service needs only a line here and its
    // global.
    const std::pair<const char*, QString&> texts[] = {
        {"PhotonAppIdRealtime", ExampleGlobals::PhotonAppIdRealtime},
        {"roomServiceURL", ExampleGlobals::roomServiceURL},
        {"voiceServiceURL", ExampleGlobals::voiceServiceURL},
        {"webApplicationURL", ExampleGlobals::webApplicationURL},
        {"contentCatalogueURL", ExampleGlobals::contentCatalogueURL},
        {"AwsAccessKeyID", ExampleGlobals::AwsAccessKeyID},
        {"AwsSecretAccessKey", ExampleGlobals::AwsSecretAccessKey},
        {"Awspdfsharelink", ExampleGlobals::Awspdfsharelink},
        {"storageServiceURL", ExampleGlobals::storageServiceURL},
        {"livePortalServiceURL", ExampleGlobals::livePortalServiceURL},
        {"ftpHost", ExampleGlobals::ftpHost},
        {"ftpUsername", ExampleGlobals::ftpUsername},
        {"ftpPassword", ExampleGlobals::ftpPassword},
        {"fileShareHost", ExampleGlobals::fileShareHost},
        {"testAccountPassword", ExampleGlobals::testAccountPassword},
        {"guestMailDomain", ExampleGlobals::guestMailDomain},
        {"quickEventPassword", ExampleGlobals::quickEventPassword},
        {"quickEventAdminCompany", ExampleGlobals::quickEventAdminCompany},
        {"userCountServerURL", ExampleGlobals::userCountServerURL},
        {"publicIpServiceURL", ExampleGlobals::publicIpServiceURL},
        {"testSignUpPageURL", ExampleGlobals::testSignUpPageURL},
        {"testPortalPageURL", ExampleGlobals::testPortalPageURL},
        {"livePortalPageURL", ExampleGlobals::livePortalPageURL},
        {"cloudRecordServerURL", ExampleGlobals::cloudRecordServerURL},
    };
    for (const auto& [key, setting] : texts)
        setting = services[key].OptionalText();

    // Emptied first, so that a second load does not add to the earlier list and a file without the
    // list leaves none.
    ExampleGlobals::testAccountEmails.clear();
    if (const DeploymentField emails = services["testAccountEmails"]; emails.Present()) {
        for (const DeploymentField& email : emails.List())
            ExampleGlobals::testAccountEmails.append(email.Text());
    }
}

UIColor ReadColors(const DeploymentField& colors)
{
    const auto read = [&](const char* key) {
        const QColor color(colors[key].Text());
        // QColor takes colour names such as "red" as well as the # form; text it cannot read makes
        // an invalid colour, which is what this tests.
        colors[key].Expect(color.isValid(), "a colour such as #6C5CE7");
        return color;
    };
    // The three values go in by position, so their order must match the fields of UIColor.
    return {read("color"), read("outlineColor"), read("highlightColor")};
}

Deployment::Form ReadForm(const DeploymentField& field)
{
    const QString form = field.Text();
    field.Expect(form == "phone" || form == "headset", R"("phone" or "headset")");
    // Tests for "phone" alone and relies on the check above to have turned away everything but
    // "headset".
    return form == "phone" ? Deployment::Form::Phone : Deployment::Form::Headset;
}

} // namespace

void Deployment::Load(const QString& path)
{
    QFile file(path);
    // The messages have no subject, as in "cannot be read", so that they can follow a name for the
    // file.
    if (!file.open(QIODevice::ReadOnly))
        throw DeploymentError("cannot be read: " + file.errorString());
    const Json document = ParseJson(file.readAll());
    if (!document.is_object())
        throw DeploymentError("is not a JSON object");

    const DeploymentField root(document);
    form = ReadForm(root["form"]);
    // Presence is asked first, so a file without the entry gives false and Flag is not called.
    automatedVisitor = root["automatedVisitor"].Present() && root["automatedVisitor"].Flag();
    ConfigObject::Shared() = ReadConfig(root["config"]);
    ReadServices(root["services"]);
    // Without this section the colours already in UIColorObject stay in force.
    if (root["colors"].Present())
        UIColorObject::Shared().color = ReadColors(root["colors"]);

    trustedCertificate = root["trustedCertificate"].OptionalText();
    if (!trustedCertificate.isEmpty()) {
        // A relative path counts from the deployment file's folder, not from the working
        // directory: "certs/ca.pem" beside "/opt/app/deploy.json" becomes "/opt/app/certs/ca.pem".
        // An absolute path stays as it is.
        trustedCertificate = QFileInfo(path).dir().absoluteFilePath(trustedCertificate);
        root["trustedCertificate"].Expect(QFileInfo(trustedCertificate).isReadable(), "the path of a readable file");
    }
}
