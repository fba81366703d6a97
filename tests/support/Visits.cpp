#include "support/Visits.h"

Json ClientDeployment(const LocalServices& services)
{
    Json deployment = services.Deployment();
    deployment["trustedCertificate"] = services.DataFolder() + "/" + TextOf(deployment, "trustedCertificate");
    return deployment;
}

void ToStartScene(Client& client)
{
    client.WaitUntil("a scene before entry", [&] {
        const QString scene = client.Scene();
        return scene == "Launcher" || scene == "QorMobileGreetScene";
    });
    // The start scene sends a first run on to the greeting as it wakes.
    client.WaitFrames(3);
    if (client.Scene() == "QorMobileGreetScene")
        client.Click("BTN_QorLive");
    client.WaitForScene("Launcher");
}

void SignIn(Client& client, const QString& email, const QString& password)
{
    ToStartScene(client);
    client.WaitFor("LoginPanel");
    client.Type("EmailInput", email);
    client.Type("PasswordInput", password);
    client.Click("BTN_Login");
    client.WaitFor("StartPanel");
}
