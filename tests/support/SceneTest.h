#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "support/FakeMachine.h"
#include "support/Printers.h"
#include "support/Support.h"
#include "support/User.h"

/// The real engine without a display, on a clock that the test steps and with a home folder of its own.
/// A QML warning or a failed step fails the test unless it was taken with `TakeDefects`.
class SceneTest : public testing::Test {
public:
    static constexpr float kFrame = 0.02f;

    SceneTest();
    ~SceneTest() override;

    /// Loads a scene whose root holds `body`, with the usual imports; its first line is line 1 of Inline.qml.
    bool LoadQml(const QString& body);
    /// Loads a scene whose one canvas, with the id `canvas`, holds `body`.
    bool LoadCanvas(const QString& body);
    void LoadScene(const QString& name);
    void Deploy(const Json& deployment);

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps frames and lets sockets work until `condition` holds. Game time runs about ten times as fast as the
    /// wall clock meanwhile.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition,
                                 std::chrono::milliseconds patience = kPatience);

    /// The object at a path of names, active or not.
    static GameObject Find(const QString& path) { return User::Find(path, Inactive::Include); }
    static bool Showing(const QString& path) { return User::Find(path); }
    static QString TextOn(const QString& path) { return Label(Find(path)).Text(); }
    /// Clicks with the mouse, and steps a frame.
    void Click(const QString& path);

    /// Every line logged so far.
    static QStringList Logged();
    static QStringList TakeDefects();

    QTemporaryDir home;
    FakeDevice* device;
    std::unique_ptr<Engine> engine;

private:
    int inlineScenes = 0;
};
