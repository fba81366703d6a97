#include "driver/Command.h"
#include "engine/core/Engine.h"

#include <QElapsedTimer>
#include <QQuickWindow>

#include <mutex>

namespace {

/// What the window's frames cost since the last reset: their number, the mean time between two shown frames and the
/// mean time the scene graph spent drawing one, in milliseconds.
struct FrameClock {
    std::mutex lock;
    QElapsedTimer clock;
    qint64 firstSwap = -1;
    qint64 lastSwap = -1;
    qint64 renderStart = 0;
    qint64 renderTotal = 0;
    int frames = 0;
    QMetaObject::Connection connections[3];

    void Reset(QQuickWindow& window)
    {
        for (auto& connection : connections)
            QObject::disconnect(connection);
        {
            const std::lock_guard guard(lock);
            clock.start();
            firstSwap = lastSwap = -1;
            renderTotal = 0;
            frames = 0;
        }
        connections[0] = QObject::connect(
            &window, &QQuickWindow::beforeRendering, &window,
            [this] {
                const std::lock_guard guard(lock);
                renderStart = clock.nsecsElapsed();
            },
            Qt::DirectConnection);
        connections[1] = QObject::connect(
            &window, &QQuickWindow::afterRendering, &window,
            [this] {
                const std::lock_guard guard(lock);
                renderTotal += clock.nsecsElapsed() - renderStart;
            },
            Qt::DirectConnection);
        connections[2] = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                const std::lock_guard guard(lock);
                lastSwap = clock.nsecsElapsed();
                if (firstSwap < 0)
                    firstSwap = lastSwap;
                else
                    ++frames;
            },
            Qt::DirectConnection);
    }
};

FrameClock& Frames()
{
    static FrameClock frames;
    return frames;
}

const Command frameTimes("frameTimes", [](const Json& arguments) -> Json {
    FrameClock& frames = Frames();
    if (arguments.value("reset", false)) {
        frames.Reset(Engine::Current().Window());
        return nullptr;
    }
    const std::lock_guard guard(frames.lock);
    const double count = std::max(frames.frames, 1);
    return {{"frames", frames.frames},
            {"intervalMs", (frames.lastSwap - frames.firstSwap) / 1e6 / count},
            {"renderMs", frames.renderTotal / 1e6 / (count + 1)}};
});

} // namespace

#include "engine/scene/Scenes.h"

#include <QQuick3DGeometry>

namespace {

/// Whether a 3D node and all the nodes above it are shown.
bool Shown(const QObject* node)
{
    for (; node && node->inherits("QQuick3DNode"); node = node->property("parent").value<QObject*>())
        if (!node->property("visible").toBool() || node->property("opacity").toFloat() <= 0)
            return false;
    return true;
}

/// About how many draw calls the scene's models cost a frame: one for each shown model, or one for each subset of its
/// geometry, and one for all the copies of an instanced model. What the camera culls is counted too.
const Command drawCalls("drawCalls", [](const Json&) -> Json {
    const GameObject root = Scenes::Root();
    int calls = 0;
    int models = 0;
    if (root)
        for (const QObject* model : static_cast<QObject*>(root)->findChildren<QObject*>()) {
            if (!model->inherits("QQuick3DModel") || !Shown(model))
                continue;
            ++models;
            const auto* geometry = model->property("geometry").value<QQuick3DGeometry*>();
            calls += geometry ? std::max(1, geometry->subsetCount()) : 1;
        }
    return {{"calls", calls}, {"models", models}};
});

} // namespace
