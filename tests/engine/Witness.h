/*
 * Provides a component that notes its callbacks as text, and the fixture that makes it available
 * to QML. All instances write to one static list, so the text shows the order across objects, and
 * the fixture clears it before each test. Fixed, frame and late steps are noted only where
 * `frames` is set.
 */
#pragma once

#include "engine/scene/Component.h"
#include "support/SceneTest.h"

/// Writes down each step it is given, as "name.step".
class Witness : public Component {
    Q_OBJECT
    SCENE_VALUE(QString, name)
    SCENE_VALUE(int, order)
    SCENE_VALUE(bool, frames, false)
    SCENE_VALUE(bool, failing, false)
    SCENE_STATE(int, stays)
    SCENE_LIST(GameObject, friends)

public:
    static inline QStringList notes;
    // Reading also empties the list, so each call returns just what happened since the last one.
    static QString Take() { return std::exchange(notes, {}).join(' '); }

    // Calls a method on an empty handle, which raises the failure.
    Q_INVOKABLE void Fail() { GameObject().SetActive(true); }

    // Takes the note by value because the coroutine still needs it after the wait.
    Routine NoteAfter(float seconds, QString note)
    {
        Note(note + "-began");
        co_await Seconds(seconds);
        Note(note);
    }

    void Note(const QString& step) { notes << name + '.' + step; }

private:
    int StartOrder() const override { return order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnSceneLoaded() override { Note("loaded"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { NoteFrame("fixed"); }
    void OnFrame() override { NoteFrame("frame"); }
    void OnLateFrame() override { NoteFrame("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(GameObject other) override { Note("enter:" + other.Name()); }
    // Counted and not noted, so long contacts do not fill the list.
    void OnTriggerStay(GameObject) override { stays = stays + 1; }
    void OnTriggerExit(GameObject other) override { Note("exit:" + other.Name()); }
    void OnCollisionEnter(GameObject other) override { Note("bump:" + other.Name()); }

    void NoteFrame(const QString& step)
    {
        // Failing comes first, so a failing witness leaves no note for the step.
        if (failing)
            Fail();
        if (frames)
            Note(step);
    }
};

class EngineTest : public SceneTest {
public:
    EngineTest()
    {
        // QML has to know the type before any test loads a scene that names it.
        qmlRegisterType<Witness>("Quorlin", 1, 0, "Witness");
        Witness::notes.clear();
    }

    static Ref<Witness> WitnessOn(const QString& name) { return Find(name).Get<Witness>(); }
};
