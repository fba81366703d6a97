/*
 * Starts a client process, with a virtual screen if it needs a window, and drives it over a local
 * socket. The client connects back to `listener`, and from then on `Ask` sends one JSON line and
 * blocks for one JSON line in reply. The looking, waiting and acting methods are built on `Ask`:
 * waits poll it until a condition holds, and actions go through `Act`. The client's output goes to
 * a log file, which the destructor searches for defects before it ends the process.
 */
#include "support/Client.h"

#include <QLocalSocket>
#include <QThread>

namespace {

constexpr int kPatienceMs = kPatience.count();

/// Starts a virtual screen on a free display and returns the display's name.
QString StartScreen(QProcess& screen)
{
    // With "-displayfd 1", Xvfb picks a free display itself and writes its number and a newline to
    // standard output once it is ready.
    StartChild(screen, "Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"});
    while (!screen.canReadLine()) {
        if (!screen.waitForReadyRead(kPatienceMs))
            throw std::runtime_error("Xvfb did not start: " + screen.readAllStandardError().toStdString());
    }
    // The line "99\n" becomes ":99", the form that DISPLAY takes.
    return ':' + screen.readLine().trimmed();
}

// For a test named Opens and a client named alice, the ending ".log" gives Opens-alice.log in the
// pictures folder. It needs a running test, since the name comes from the current one; two clients
// in one test need different names or they share files.
QString OutputPath(const QString& client, const QString& ending)
{
    const QString folder = QDir::cleanPath(BuiltProgram("../pictures"));
    QDir().mkpath(folder);
    return QString("%1/%2-%3%4")
        .arg(folder, testing::UnitTest::GetInstance()->current_test_info()->name(), client, ending);
}

} // namespace

Client::Client(QString clientName, const Json& deployment, Display display, const QProcessEnvironment& variables)
    : name(std::move(clientName))
{
    WriteFile(home.filePath("deployment.json"), Serialise(deployment).toUtf8());
    // The socket has to be listening before `Start`, because the client is told its name through
    // the environment and connects to it.
    listener.listen(home.filePath("driver"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(HomeVariables(home.path()));
    environment.insert("QUORLIN_DEPLOYMENT", home.filePath("deployment.json"));
    environment.insert("QUORLIN_DRIVER", listener.fullServerName());
    environment.insert("QT_QPA_PLATFORM", display == Display::Window ? "xcb" : "offscreen");
    // Compiling shaders is the slowest part of a first picture, so all clients share the results.
    environment.insert("MESA_SHADER_CACHE_DIR", BuiltProgram("../shader-cache"));
    if (display == Display::Window)
        environment.insert("DISPLAY", StartScreen(screen));
    // Inserted last, so that the caller's variables override the ones set above.
    environment.insert(variables);

    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The old log is removed once here and the process then appends, so the log of one test runs
    // on across `Restart`.
    QFile::remove(OutputPath(name, ".log"));
    process.setStandardOutputFile(OutputPath(name, ".log"), QIODevice::Append);
    Start();
}

Client::~Client()
{
    EXPECT_THAT(Defects(Log().split('\n')), testing::IsEmpty()) << "in the log of " << name.toStdString();
    // HasFailure also covers the expectation just above, so a defect prints the log too. An
    // exception that is still unwinding is not yet recorded as a failure, hence the second test.
    if (testing::Test::HasFailure() || std::uncaught_exceptions())
        std::cerr << "--- the end of the log of " << name.toStdString() << '\n' << Log().right(4000).toStdString();
    Kill();
    screen.terminate();
    screen.waitForFinished();
}

void Client::Start()
{
    StartChild(process, BuiltProgram("quorlin-driven"));
    if (!listener.waitForNewConnection(kPatienceMs))
        throw std::runtime_error(name.toStdString() + " did not start: " + Log().toStdString());
    // The socket belongs to `listener`. Each start brings a new connection, so `driver` is
    // replaced here and the old one is no longer used.
    driver = listener.nextPendingConnection();
    WaitFrames(2);
}

void Client::Quit()
{
    // The client has to answer before it exits, or `Ask` throws.
    Ask("quit");
    EXPECT_TRUE(process.waitForFinished(kPatienceMs));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

void Client::Restart()
{
    // After `Kill` the process is no longer running and there is nobody to ask, so it is simply
    // started.
    if (process.state() != QProcess::NotRunning)
        Quit();
    Start();
}

void Client::Kill()
{
    process.kill();
    process.waitForFinished();
}

Json Client::Ask(const QString& command, const Json& arguments)
{
    const std::string subject =
        QString("%1, asked for %2 %3, ").arg(name, command, TextOf(arguments, "path")).toStdString();
    driver->write(Serialise({{"command", command}, {"arguments", arguments}}).toUtf8() + '\n');
    driver->flush();
    // A reply may arrive in pieces, so reading waits for a whole line. The patience applies to
    // each piece, and a closed connection ends the wait early.
    while (!driver->canReadLine()) {
        if (!driver->waitForReadyRead(kPatienceMs))
            throw std::runtime_error(subject + "has crashed or hangs");
    }
    const Json answer = ParseJson(driver->readLine());
    if (answer.contains("error"))
        throw std::runtime_error(subject + "failed: " + TextOf(answer, "error").toStdString());
    return answer.at("result");
}

Json Client::Property(const QString& path, const QString& property)
{
    return Ask("property", {{"path", path}, {"name", property}});
}

QVector3D Client::Position(const QString& path)
{
    const Json position = Ask("position", {{"path", path}});
    if (position.is_null())
        throw std::runtime_error(name.toStdString() + " has nothing named " + path.toStdString());
    return {position[0], position[1], position[2]};
}

QString Client::Log() const
{
    return QString::fromUtf8(ReadFile(OutputPath(name, ".log")));
}

QImage Client::Picture(const QString& label)
{
    const QString file = OutputPath(name, '-' + label + ".png");
    Ask("picture", {{"file", file}});
    return QImage(file);
}

// The condition usually asks the client something, so the 20 ms sleep keeps polling from flooding
// it. On failure the picture and the scene are also asked for; if the client hangs, the exception
// from `Ask` comes out instead.
void Client::WaitUntil(const QString& what, const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    if (Eventually(condition, patience, [] { QThread::msleep(20); }))
        return;
    Picture("timed-out");
    throw std::runtime_error(
        QString("%1 waited in vain for %2, in the scene %3").arg(name, what, Scene()).toStdString());
}

void Client::WaitFor(const QString& path)
{
    WaitUntil(path, [&] { return Showing(path); });
}

// This passes at once if the object is not showing yet, so wait for it to appear first when that
// matters.
void Client::WaitUntilGone(const QString& path)
{
    WaitUntil(path + " to go", [&] { return !Showing(path); });
}

void Client::WaitForScene(const QString& scene)
{
    WaitUntil("the scene " + scene, [&] { return Scene() == scene; });
}

void Client::WaitForText(const QString& path, const QString& part)
{
    WaitUntil('"' + part + "\" on " + path, [&] { return Showing(path) && Text(path).contains(part); });
}

void Client::WaitFrames(int count)
{
    // If the counter reads 100 and `count` is 2, this waits until it reads at least 102.
    const qint64 last = Ask("frame").get<qint64>() + count;
    WaitUntil("frames", [&] { return Ask("frame") >= last; });
}

void Client::Act(const QString& command, const Json& arguments)
{
    // Commands without a path, such as the key and resize ones, have no target to wait for and run
    // at once.
    if (const QString path = TextOf(arguments, "path"); !path.isEmpty())
        WaitUntil(path + " to be usable", [&] { return Showing(path) && Property(path, "enabled") == true; });
    Ask(command, arguments);
    WaitFrames(1);
}

void Client::Click(const QString& path)
{
    Act("click", {{"path", path}});
}

void Client::Hover(const QString& path)
{
    Act("move", {{"path", path}});
}

void Client::Type(const QString& path, const QString& text)
{
    Act("type", {{"path", path}, {"text", text}});
}

void Client::KeyDown(Qt::Key key)
{
    Act("keyDown", {{"key", key}});
}

void Client::KeyUp(Qt::Key key)
{
    Act("keyUp", {{"key", key}});
}

void Client::Tap(Qt::Key key)
{
    // `KeyDown` returns only after a frame has passed, so the client has a frame with the key held
    // before it is released.
    KeyDown(key);
    KeyUp(key);
}

void Client::Resize(int width, int height)
{
    Act("resize", {{"width", width}, {"height", height}});
    WaitFrames(3);
}
