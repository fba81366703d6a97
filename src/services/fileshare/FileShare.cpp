#include "services/fileshare/FileShare.h"

#include "services/core/HttpService.h"

#include <QFile>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int kStartMilliseconds = 10000;
constexpr int kStopMilliseconds = 3000;

// The account's name and password come through the environment, which no other user can read, and never on the
// command line. It prints "ready" and the port once it listens.
constexpr const char* kServer = R"(
import os, socket, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

authorizer = DummyAuthorizer()
authorizer.add_user(os.environ["QUORLIN_FTP_USER"], os.environ["QUORLIN_FTP_PASSWORD"], sys.argv[2], perm="elw")
FTPHandler.authorizer = authorizer
FTPHandler.banner = "Quorlin file share"
FTPHandler.permit_foreign_addresses = False
try:
    server = FTPServer(("127.0.0.1", int(sys.argv[1])), FTPHandler)
except OSError:
    server = FTPServer(("127.0.0.1", 0), FTPHandler)
print("ready", server.address[1], flush=True)
server.serve_forever()
)";

QByteArray ContentType(const QString& name)
{
    const QString suffix = name.section('.', -1).toLower();
    if (suffix == "pdf")
        return "application/pdf";
    if (suffix == "png")
        return "image/png";
    if (suffix == "jpg" || suffix == "jpeg")
        return "image/jpeg";
    return "application/octet-stream";
}

} // namespace

FileShare::FileShare(QString folderPath, QString username, QString password)
    : folder(std::move(folderPath)), username(std::move(username)), password(std::move(password))
{
    if (!folder.mkpath("."))
        throw std::runtime_error("cannot make the shared files' folder");
}

FileShare::~FileShare()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(kStopMilliseconds))
        process.kill();
    process.waitForFinished(kStopMilliseconds);
}

quint16 FileShare::Start(quint16 preferredPort)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORLIN_FTP_USER", username);
    environment.insert("QUORLIN_FTP_PASSWORD", password);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // A killed services program takes its FTP server with it.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The Debian interpreter, whose modules hold pyftpdlib, before any other on the path.
    const QString python = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    process.start(python, {"-c", kServer, QString::number(preferredPort), folder.absolutePath()});
    if (!process.waitForStarted(kStartMilliseconds)) {
        qWarning("File sharing is off: python3 cannot be started");
        return 0;
    }
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kStartMilliseconds)) {
            qWarning("File sharing is off: the FTP server did not start: %s",
                     process.readAllStandardError().trimmed().right(300).constData());
            process.kill();
            process.waitForFinished(kStopMilliseconds);
            return 0;
        }
    }
    const QList<QByteArray> ready = process.readLine().trimmed().split(' ');
    if (ready.size() != 2 || ready[0] != "ready")
        return 0;
    return quint16(ready[1].toUInt());
}

void FileShare::Register(HttpService& http)
{
    http.RoutePrefix(QHttpServerRequest::Method::Get, kPrefix, [this](const Call& call) {
        // The path comes decoded, so an encoded separator shows here as a separator.
        const QString name = call.path.mid(qsizetype(strlen(kPrefix)));
        // One name in the folder, never a way out of it.
        if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "." || name == "..")
            return Answer::Refusal(404, "no-such-file");
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return Answer::Refusal(404, "no-such-file");
        return Answer{200, file.readAll(), ContentType(name)};
    });
}
