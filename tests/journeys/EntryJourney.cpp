#include "support/Client.h"
#include "support/LocalServices.h"

namespace {

Json DeploymentOf(const LocalServices& services)
{
    Json deployment = services.Deployment();
    deployment["trustedCertificate"] = services.DataFolder() + "/" + TextOf(deployment, "trustedCertificate");
    return deployment;
}

} // namespace

// A signed-in visitor presses START: the venue of the world's first area downloads, and its room takes them in.
TEST(journey, entry)
{
    LocalServices services;
    Client ada("ada", DeploymentOf(services));
    ada.WaitUntil("a scene before entry", [&] {
        const QString scene = ada.Scene();
        return scene == "Launcher" || scene == "QorMobileGreetScene";
    });
    ada.WaitFrames(3);
    if (ada.Scene() != "Launcher")
        ada.Ask("loadScene", {{"name", "Launcher"}});
    ada.WaitForScene("Launcher");
    ada.Type("EmailInput", "user@quorlin.test");
    ada.Type("PasswordInput", services.Password());
    ada.Click("BTN_Login");
    ada.WaitFor("StartPanel");

    ada.Click("BTN_Start");
    ada.WaitForScene("Foyer");
    ada.WaitUntil("the foyer's room", [&] { return ada.Log().contains("OnJoinedRoom"); });
    EXPECT_TRUE(ada.Log().contains("Target gate point : InstantiatePosition"));
    ada.WaitFrames(3);
    ada.Picture("foyer");
    ada.Quit();
}
