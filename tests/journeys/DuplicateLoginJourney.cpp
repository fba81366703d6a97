#include "support/Client.h"
#include "support/LocalServices.h"

namespace {

/// The services' deployment for a client whose deployment file lies elsewhere.
Json DeploymentOf(const LocalServices& services)
{
    Json deployment = services.Deployment();
    deployment["trustedCertificate"] =
        QFileInfo(services.DeploymentPath()).dir().filePath(TextOf(deployment, "trustedCertificate"));
    return deployment;
}

void SignIn(Client& client, const QString& email, const QString& password)
{
    client.WaitForScene("QorMobileGreetScene");
    client.Click("BTN_QorLive");
    client.WaitForScene("Launcher");
    client.Type("EmailInput", email);
    client.Type("PasswordInput", password);
    client.Click("BTN_Login");
    client.WaitFor("StartPanel");
}

} // namespace

// The same account signs in on a second device, and the backend ends the first session.
TEST(journey, duplicateLogin)
{
    LocalServices services;
    Client phone("phone", DeploymentOf(services), Client::Display::Window);
    Client tablet("tablet", DeploymentOf(services), Client::Display::None);

    SignIn(phone, "user@quorlin.test", services.Password());
    SignIn(tablet, "user@quorlin.test", services.Password());

    phone.WaitForText("ToastText", "You cannot log in more than once with the same account");
    phone.WaitFrames(45);
    phone.Picture("kicked");
    EXPECT_FALSE(tablet.Showing("ToastText"));
    phone.Quit();
    tablet.Quit();
}
