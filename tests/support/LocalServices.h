#pragma once

#include "support/Support.h"

#include <QSslConfiguration>
#include <QVariant>

/// `quorlin-services` in a process of its own, on a data folder of its own, for as long as this object lives.
/// The folder survives `Kill` and `Restart`, as a deployment's data would.
class LocalServices {
public:
    /// Starts the services on a new temporary data folder and waits until they listen. They serve the venue bundles
    /// of `contentFolder`, by default those that the build made.
    explicit LocalServices(QString contentFolder = {});
    ~LocalServices();

    /// Ends the services as a machine that loses power would, then starts them again on the same folder.
    void KillAndRestart();
    /// Asks the services to stop, waits, and starts them again on the same folder.
    void Restart();

    /// The deployment file that the services wrote, and its contents.
    QString DeploymentPath() const { return deploymentPath; }
    const Json& Deployment() const { return deployment; }
    /// An address of the deployment's active set, such as "baseURL".
    QString Address(const char* field) const;
    /// A setting of the deployment's "services", such as "userCountServerURL".
    QString Service(const char* setting) const;
    QString DataFolder() const { return folder.path(); }

    /// The sample accounts' password and the automated visitors' e-mails.
    QString Password() const { return Service("testAccountPassword"); }
    QStringList VisitorEmails() const;

    /// Trusts the services' certificate, and nothing else.
    QSslConfiguration Tls() const;

    /// Runs one statement on the services' store, as the organiser of an event may.
    void Sql(const QString& statement, const std::vector<QVariant>& values = {}) const;

private:
    void Start();
    void Stop(bool kill);

    QTemporaryDir folder;
    QString contentFolder;
    QProcess process;
    QString deploymentPath;
    Json deployment;
};
