/*
 * Runs the engine inside the test process on a fake device and keyring, with time moving only when
 * a test steps it. Log lines go through `Record` into a shared list, and `linesExcused` marks how
 * many have already been checked for defects. The destructor checks the rest, so an unexpected
 * warning fails the test.
 */
#include "support/SceneTest.h"

#include "app/Application.h"
#include "engine/core/Random.h"

#include <QMutex>
#include <QQuickWindow>

namespace {

QMutex logLock;
QStringList logLines;
qsizetype linesExcused = 0;

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt calls the handler on whichever thread logs, so the list is guarded.
    const QMutexLocker lock(&logLock);
    logLines.append(qFormatLogMessage(type, context, message));
    std::fprintf(stderr, "%s\n", qUtf8Printable(logLines.last()));
}

} // namespace

SceneTest::SceneTest() : device(&Device::Install(std::make_unique<FakeDevice>()))
{
    const QProcessEnvironment variables = HomeVariables(home.path());
    for (const QString& name : variables.keys())
        qputenv(qPrintable(name), variables.value(name).toUtf8());
    logLines.clear();
    linesExcused = 0;
    qInstallMessageHandler(Record);
    Credentials::Install(std::make_unique<FakeKeyring>());
    // A fixed seed makes random choices repeat from run to run.
    Random::Seed(1);

    engine = std::make_unique<Engine>();
    Deploy(OfflineDeployment());
    engine->Window().show();
    engine->Window().requestActivate();
    EXPECT_TRUE(Eventually([&] { return engine->Window().isActive(); }));
}

SceneTest::~SceneTest()
{
    // The engine goes first, while `Record` is still installed, so that warnings from its teardown
    // are checked too.
    engine.reset();
    EXPECT_THAT(TakeDefects(), testing::IsEmpty());
    qInstallMessageHandler(nullptr);
}

bool SceneTest::LoadQml(const QString& body)
{
    // Each body gets a file of its own, so a cache keyed by address cannot hand back an earlier
    // scene.
    const QString path = home.filePath(QString("scene%1/Inline.qml").arg(++inlineScenes));
    // The line break before the brace keeps a trailing // comment in `body` from swallowing it.
    WriteFile(path, ("import QtQuick; import QtQuick3D; import Quorlin; Scene { " + body + "\n}").toUtf8());
    bool loaded = false;
    // The callback writes to a local, so the load has to report during the step below; until it
    // does, the result is false.
    Scenes::LoadFile(QUrl::fromLocalFile(path), "Inline", [&](bool outcome) { loaded = outcome; });
    engine->Step(0);
    return loaded;
}

bool SceneTest::LoadCanvas(const QString& body)
{
    return LoadQml("ScreenCanvas { id: canvas; objectName: 'Canvas'; " + body + "\n}");
}

void SceneTest::LoadScene(const QString& name)
{
    Scenes::Load(name);
    engine->Step(0);
}

void SceneTest::Deploy(const Json& deployment)
{
    WriteFile(home.filePath("deployment.json"), Serialise(deployment).toUtf8());
    ApplyDeployment(home.filePath("deployment.json"));
}

void SceneTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine->Step(kFrame);
}

void SceneTest::RunFor(float seconds)
{
    // Time is rounded to whole frames, so less than half a frame runs none.
    Step(qRound(seconds / kFrame));
}

bool SceneTest::StepUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    return Eventually(condition, patience, [this] { Step(); });
}

void SceneTest::Click(const QString& path)
{
    User::Click(path);
    Step();
}

QStringList SceneTest::Logged()
{
    const QMutexLocker lock(&logLock);
    return logLines;
}

QStringList SceneTest::TakeDefects()
{
    const QStringList lines = Logged();
    // With 10 lines logged and 4 excused, this checks the last 6 and sets the mark to 10. A test
    // that provokes a warning calls it to take the defect, and the destructor then does not see it
    // again.
    return Defects(lines.mid(std::exchange(linesExcused, lines.size())));
}
