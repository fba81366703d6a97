/*
 * Runs the services as a child process and learns from its output when they are ready and where
 * their deployment file is. `Start` parses that file into `deployment`, which the address, account
 * and TLS methods read, so their answers are those of the latest start. The temporary folder
 * belongs to this object rather than to the process, which is how data outlasts a restart. `Sql`
 * opens the store in that folder directly, beside the running services.
 */
#include "support/LocalServices.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QUuid>

LocalServices::LocalServices(QString content) : contentFolder(std::move(content))
{
    Start();
}

LocalServices::~LocalServices()
{
    Stop(false);
}

void LocalServices::KillAndRestart()
{
    Stop(true);
    Start();
}

void LocalServices::Restart()
{
    Stop(false);
    Start();
}

void LocalServices::Start()
{
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments = {"--data", folder.path()};
    if (!contentFolder.isEmpty())
        arguments << "--content" << contentFolder;
    StartChild(process, BuiltProgram("quorlin-services"), arguments);
    QByteArray said;
    // Output comes in pieces and is gathered in `said`. The wait also ends when the process does,
    // so a failed start is reported without using up the patience.
    const bool listening = Eventually([&] {
        said += process.readAllStandardOutput();
        return said.contains("listening") || process.state() == QProcess::NotRunning;
    });
    if (!listening || !said.contains("listening"))
        throw std::runtime_error("the services did not start: " + process.readAllStandardError().toStdString());

    const QByteArray mark = "the deployment is ";
    // With "the deployment is /tmp/a/d.json" at the very beginning, `start` is 18, the length of
    // the mark, and the path runs to the end of the line. The services must print this line before
    // "listening", since nothing is read afterwards.
    const qsizetype start = said.indexOf(mark) + mark.size();
    deploymentPath = QString::fromUtf8(said.mid(start, said.indexOf('\n', start) - start)).trimmed();
    deployment = ParseJson(ReadFile(deploymentPath));
    if (!deployment.is_object())
        throw std::runtime_error("the services wrote no deployment file");
}

void LocalServices::Stop(bool kill)
{
    if (process.state() == QProcess::NotRunning)
        return;
    if (kill)
        process.kill();
    else
        process.terminate();
    process.waitForFinished(10'000);
}

QString LocalServices::Address(const char* field) const
{
    const Json& config = deployment["config"];
    // `backendAdressType` is an index into `backendAdresses`: 1 picks the second set.
    return TextOf(config["backendAdresses"][config["backendAdressType"].get<int>()], field);
}

QString LocalServices::Service(const char* setting) const
{
    return TextOf(deployment["services"], setting);
}

QStringList LocalServices::VisitorEmails() const
{
    QStringList emails;
    for (const Json& email : deployment["services"]["testAccountEmails"])
        emails << TextOf(email);
    return emails;
}

QSslConfiguration LocalServices::Tls() const
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // This replaces the system's authorities instead of adding to them. The deployment has to give
    // a relative path, because QTemporaryDir::filePath rejects absolute ones.
    tls.setCaCertificates(QSslCertificate::fromPath(folder.filePath(TextOf(deployment, "trustedCertificate"))));
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return tls;
}

void LocalServices::Sql(const QString& statement, const std::vector<QVariant>& values) const
{
    // A fresh name for each call keeps connections from replacing one another in Qt's global list.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(folder.filePath("services.sqlite"));
        // The services may hold a lock on the store, so SQLite retries for up to five seconds
        // before it gives up.
        database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
        if (!database.open())
            throw std::runtime_error("cannot open the services' store");
        QSqlQuery query(database);
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec())
            throw std::runtime_error("cannot run a statement: " + query.lastError().text().toStdString());
    }
    // The inner block has destroyed the query and the database handle by now; Qt warns that the
    // connection is still in use if either is alive here.
    QSqlDatabase::removeDatabase(name);
}
