/*
 * Gives tests their common ground: waiting on Qt's event loop, starting child processes, reading
 * and writing files, picking defects out of a log, and a base deployment. The functions keep no
 * state between calls, and the two that must not fail unnoticed, `StartChild` and `WriteFile`,
 * throw.
 */
#include "support/Support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience,
                const std::function<void()>& meanwhile)
{
    // The condition is tested before the deadline, so one that already holds succeeds even with no
    // patience left.
    for (const QDeadlineTimer deadline(patience); !condition(); QThread::msleep(2)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        // `processEvents` leaves `deleteLater` objects alone when called outside a running event
        // loop, so their deletion is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (meanwhile)
            meanwhile();
    }
    return true;
}

QProcessEnvironment HomeVariables(const QString& home)
{
    // Starts empty and holds just these five variables, without inherited ones such as PATH.
    QProcessEnvironment variables;
    variables.insert("HOME", home);
    variables.insert("XDG_CONFIG_HOME", home + "/config");
    variables.insert("XDG_DATA_HOME", home + "/data");
    variables.insert("XDG_CACHE_HOME", home + "/cache");
    variables.insert("XDG_RUNTIME_DIR", home);
    return variables;
}

QString BuiltProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

void StartChild(QProcess& process, const QString& program, const QStringList& arguments)
{
    // Runs in the child before the program is loaded, so it has to be set before `start`. Linux
    // then kills the child when the thread that started it ends, even after a crash.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString());
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFileInfo(path).dir().mkpath(".");
    if (QFile file(path); !file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QStringList Defects(const QStringList& log)
{
    // The optional minus also catches warnings with no known line, such as `Inline.qml:-1`.
    return log.filter(QRegularExpression(R"(\.qml:-?\d|quorlin\.failure|Sanitizer|runtime error:)"));
}

Json OfflineDeployment()
{
    Json set = {{"agoraAppID", "voice"}, {"WorldName", "live"}, {"webSocketURL", "wss://127.0.0.1:1/"}};
    for (const char* key :
         {"companionServiceURL", "portalURL", "authenticationURL", "loginURL", "baseURL", "updateAvatarURL",
          "sendMailURL", "updateinfoURL", "dynamicTextureURL", "webSocketServerURL"})
        set[key] = "https://127.0.0.1:1/";
    const Json config = {{"version", "1"},
                         {"companionSystemEnabled", false},
                         {"QORWebSocketSystemEnabled", false},
                         {"backendAdressType", 1},
                         {"backendAdresses", {set, set}}};
    return {{"form", "phone"}, {"config", config}, {"services", Json::object()}};
}
