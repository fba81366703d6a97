#include "support/Client.h"
#include "support/LocalServices.h"

namespace {

Json DeploymentOf(const LocalServices& services)
{
    Json deployment = services.Deployment();
    deployment["trustedCertificate"] = services.DataFolder() + "/" + TextOf(deployment, "trustedCertificate");
    return deployment;
}

void SignIn(Client& client, const LocalServices& services, const QString& email)
{
    client.WaitUntil("a scene before entry", [&] {
        const QString scene = client.Scene();
        return scene == "Launcher" || scene == "QorMobileGreetScene";
    });
    client.WaitFrames(3);
    if (client.Scene() != "Launcher")
        client.Ask("loadScene", {{"name", "Launcher"}});
    client.WaitForScene("Launcher");
    client.WaitFor("LoginPanel");
    client.Type("EmailInput", email);
    client.Type("PasswordInput", services.Password());
    client.Click("BTN_Login");
    client.WaitFor("StartPanel");
}

} // namespace

TEST(journey, avatarGallery)
{
    Client ada("ada", OfflineDeployment());
    ada.Ask("loadScene", {{"name", "AvatarGallery"}});
    ada.WaitForScene("AvatarGallery");
    ada.WaitFrames(30);
    ada.Picture("twenty-avatars");
}

TEST(journey, avatarPreview)
{
    LocalServices services;
    Client ozan("ozan", DeploymentOf(services));
    SignIn(ozan, services, "user@quorlin.test");
    ozan.WaitFrames(20);
    ozan.Picture("own-avatar");
    EXPECT_TRUE(ozan.Showing("AvatarPreviewStage/Avatar_Male") || ozan.Showing("AvatarPreviewStage/Avatar_Female"));

    Client pelin("pelin", DeploymentOf(services));
    SignIn(pelin, services, "premade@quorlin.test");
    pelin.WaitFrames(20);
    pelin.Picture("premade-avatar");
    EXPECT_TRUE(pelin.Showing("AvatarPreviewStage/PremadeAvatarHost"));
    EXPECT_EQ(pelin.Property("BTN_EditAvatar", "enabled"), false);
}
