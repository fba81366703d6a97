/*
 * Strings the driver's clicks, questions and waits into the steps of a visit: `SignIn` passes
 * through `ToStartScene` and ends at the start panel, from which `Enter` goes on to the foyer, and
 * `SitAtTheCafe` needs a player there. State is read by asking the client, and each step waits for
 * its result before the next begins.
 */
#include "support/Visits.h"

Json ClientDeployment(const LocalServices& services)
{
    Json deployment = services.Deployment();
    // The services name the certificate relative to their data folder, so the folder is put in
    // front for a client that reads its deployment elsewhere.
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

QString Me(Client& client)
{
    return TextOf(client.Ask("room"), "me");
}

bool Built(Client& client, const QString& id)
{
    // A player not yet known, or one without the field, counts as not built, so this can be polled
    // from the start.
    return client.Ask("players").value(id.toStdString(), Json::object()).value("built", false);
}

QString Enter(Client& client)
{
    client.Click("BTN_Start");
    client.WaitForScene("Foyer");
    // The id has to come first, since the wait for the avatar looks the player up by it.
    client.WaitUntil("the own player", [&] { return !Me(client).isEmpty(); });
    const QString me = Me(client);
    client.WaitUntil("the own avatar", [&] { return Built(client, me); });
    return me;
}

QVector3D Vector(const Json& xyz)
{
    return {xyz.at(0).get<float>(), xyz.at(1).get<float>(), xyz.at(2).get<float>()};
}

std::vector<std::unique_ptr<Client>> AutomatedVisitors(const LocalServices& services, int count)
{
    const QStringList accounts = services.VisitorEmails();
    std::vector<std::unique_ptr<Client>> crowd;
    for (int i = 0; i < count; ++i) {
        Json automated = ClientDeployment(services);
        automated["automatedVisitor"] = true;
        // Accounts are dealt out in turn and start over when they run out: with three, visitor3
        // gets the same one as visitor0. The list must not be empty if `count` is above zero.
        automated["services"]["testAccountEmails"] = Json::array({accounts[i % accounts.size()]});
        crowd.push_back(std::make_unique<Client>(QString("visitor%1").arg(i), automated, Client::Display::None));
    }
    return crowd;
}

QString SitAtTheCafe(Client& client, const QString& id)
{
    // Chairs are numbered from 1 without gaps; the first number that is not showing ends the
    // search.
    for (int n = 1; client.Showing(QString("CafeChair_%1").arg(n)); ++n) {
        const QString chair = QString("CafeChair_%1").arg(n);
        // A chair that the seating report does not mention counts as full and is passed over.
        const Json seat = client.Ask("seating").at("seats").value(chair.toStdString(), Json::object());
        if (seat.value("full", true))
            continue;
        const QVector3D at = client.Position(chair);
        client.Ask("place", {{"path", id}, {"position", {at.x(), at.y(), at.z()}}, {"degrees", 0}});
        // A character may take the chair first; then the sit button does not come, and the next chair is tried.
        for (int wait = 0; wait < 40 && !client.Showing("BTN_Sit"); ++wait)
            client.WaitFrames(3);
        // Reached after at most 40 waits of 3 frames, 120 frames in all.
        if (!client.Showing("BTN_Sit"))
            continue;
        client.Click("BTN_Sit");
        client.WaitUntil("seated at the cafe", [&] {
            return client.Ask("seating").at("players").value(id.toStdString(), Json::object()).value("sitting", false);
        });
        return chair;
    }
    throw std::runtime_error("no free chair at the cafe");
}
