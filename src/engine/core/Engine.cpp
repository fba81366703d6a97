/*
 * Owns the engine's subsystems and takes them through one fixed order per frame. A timer calls the
 * step with measured wall time once running has begun, and a caller may also step directly with a
 * length of its own. The clock moves first, because the animations catch up to it and the
 * components' turn follows.
 */
#include "engine/core/Engine.h"

#include "engine/core/AnimationClock.h"
#include "engine/core/Time.h"
#include "engine/input/InputCollector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Viewport.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneLoader.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace {

// A longer stall counts as this long, so that the fixed steps can always catch up.
constexpr float kLongestFrame = 1.0f / 3;

Engine* current = nullptr;

} // namespace

// Members are built from top to bottom and destroyed in reverse. The input collector needs the
// viewport's window and the scene loader needs the QML engine, so each must stay below what it
// uses.
struct Engine::Parts {
    AnimationClock animations;
    QQmlEngine qml;
    Lifecycle lifecycle;
    Scheduler scheduler;
    PhysicsWorld physics;
    Viewport viewport;
    InputCollector input{viewport.Window()};
    SceneLoader scenes{qml};

    QTimer pace;
    QElapsedTimer sinceLastFrame;
    int targetFrameRate = 0;
    double unspentTime = 0;
    bool stepping = false;
};

void Engine::Prepare()
{
    // The threaded loop would install an animation clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

Engine::Engine() : parts(std::make_unique<Parts>())
{
    current = this;
    parts->qml.addImportPath("qrc:/qt/qml");
    parts->pace.setTimerType(Qt::PreciseTimer);
    SetTargetFrameRate(60);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        parts->pace.stop();
        parts->lifecycle.AnnounceQuit();
    });
}

Engine::~Engine()
{
    // Scenes go first, while the lifecycle, physics and scheduler their objects may use still
    // exist.
    parts->scenes.UnloadEverything();
    parts.reset();
    current = nullptr;
}

Engine& Engine::Current()
{
    return *current;
}

QQmlEngine& Engine::Qml() const
{
    return parts->qml;
}

QQuickWindow& Engine::Window() const
{
    return parts->viewport.Window();
}

void Engine::Run()
{
    connect(&parts->pace, &QTimer::timeout, this, [this] {
        const float seconds = static_cast<float>(parts->sinceLastFrame.nsecsElapsed()) / 1e9f;
        parts->sinceLastFrame.restart();
        Step(std::min(seconds, kLongestFrame));
    });
    parts->sinceLastFrame.start();
    parts->pace.start();
}

void Engine::Step(float seconds)
{
    // A native dialog runs an event loop of its own from inside a step.
    if (parts->stepping)
        return;
    parts->stepping = true;

    Time::now += seconds;
    Time::delta = seconds;
    ++Time::frame;
    parts->input.BeginFrame();
    parts->animations.CatchUp();
    emit frameBegan();

    parts->lifecycle.StartNewcomers();
    RunFixedSteps(seconds);
    parts->lifecycle.Frame();
    parts->scheduler.RunDelayedCalls();
    parts->scheduler.Resume(Phase::Frame);
    parts->physics.ResolveBodies(0);
    parts->lifecycle.LateFrame();
    emit frameEnding();
    parts->scheduler.Resume(Phase::EndOfFrame);

    // Removal and loading wait until the frame's last routines have resumed. Newcomers are then
    // started a second time, so those a load brings in need not wait for the next step.
    parts->lifecycle.DestroyDoomed();
    parts->scenes.LoadRequested();
    parts->lifecycle.StartNewcomers();
    parts->viewport.ChooseCamera();
    parts->stepping = false;
}

void Engine::RunFixedSteps(float seconds)
{
    Time::delta = Time::kFixedStep;
    // The remainder carries over: with a step of 0.02, a frame of 0.05 runs two steps and leaves
    // 0.01. The small tolerance keeps rounding from delaying a step that is due.
    for (parts->unspentTime += seconds; parts->unspentTime >= Time::kFixedStep - 1e-6;
         parts->unspentTime -= Time::kFixedStep) {
        parts->lifecycle.FixedStep();
        parts->physics.ResolveBodies(Time::kFixedStep);
        parts->physics.ReportContacts();
        parts->scheduler.Resume(Phase::FixedStep);
    }
    Time::delta = seconds;
}

void Engine::SetTargetFrameRate(int framesPerSecond)
{
    parts->targetFrameRate = framesPerSecond;
    // Whole milliseconds: 60 gives 16. Zero or less is paced as 1, though the getter still returns
    // the number that was set.
    parts->pace.setInterval(1000 / std::max(framesPerSecond, 1));
}

int Engine::TargetFrameRate() const
{
    return parts->targetFrameRate;
}
