/*
 * Gives a journey its general controls: finding objects by path, reading their state, and passing
 * clicks, keys and scene changes to the client. The table at the end registers each handler under
 * its name while namespace-scope objects are constructed, and Command::Run later calls it with the
 * request's JSON arguments. Reports return a value, while actions go through Action and answer
 * null. A standard exception thrown in a handler reaches the journey as an error reply.
 */
#include "driver/Command.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "support/FakeMachine.h"
#include "support/User.h"

#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickWindow>

namespace {

GameObject Target(const Json& arguments)
{
    return User::Find(TextOf(arguments, "path"), Inactive::Include);
}

// A path wins over coordinates when both are given; without a path, a missing x or y throws.
QPoint Point(const Json& arguments)
{
    return arguments.contains("path") ? User::PointOn(TextOf(arguments, "path"))
                                      : QPoint(arguments.at("x"), arguments.at("y"));
}

// The cast is unchecked and relies on Attach having installed a FakeDevice before it connects to
// the journey.
FakeDevice& Machine()
{
    return static_cast<FakeDevice&>(Device::Current());
}

/// A property of the object or, failing that, of one of its components.
Json Property(const Json& arguments)
{
    const GameObject object = Target(arguments);
    if (!object)
        return nullptr;
    const QByteArray name = TextOf(arguments, "name").toUtf8();
    QVariant value = static_cast<QObject*>(object)->property(name);
    for (const Component* component : object.Components())
        value = value.isValid() ? value : component->property(name);
    // QJsonDocument takes only an array or an object at the top, so the value travels in a
    // one-element array and at(0) takes it out again: 5 becomes [5], then 5. A property found
    // nowhere comes out as null.
    return ParseJson(QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson()).at(0);
}

Json Position(const Json& arguments)
{
    const GameObject object = Target(arguments);
    if (!object)
        return nullptr;
    const QVector3D position = object.Position();
    return {position.x(), position.y(), position.z()};
}

Command Action(const QString& name, void (*act)(const Json&))
{
    return {name, [act](const Json& arguments) {
                act(arguments);
                return Json();
            }};
}

// An object that is not found gives null from "property" and "position" but an empty string from
// "text". "press" and "release" use the left button unless told otherwise. "quit" is put off until
// control is back in the event loop, so its reply is written before the client stops.
const Command commands[] = {
    {"scene", [](const Json&) -> Json { return Scenes::ActiveName(); }},
    {"frame", [](const Json&) -> Json { return Time::Frame(); }},
    {"showing", [](const Json& a) -> Json { return User::Find(TextOf(a, "path")) != nullptr; }},
    {"text", [](const Json& a) -> Json { return Target(a) ? Target(a).Property("text").toString() : QString(); }},
    {"property", Property},
    {"position", Position},
    {"picture", [](const Json& a) -> Json { return Screen::Capture().save(TextOf(a, "file")); }},
    {"clipboard", [](const Json&) -> Json { return QGuiApplication::clipboard()->text(); }},
    {"openedLinks", [](const Json&) -> Json { return Machine().openedLinks; }},
    // Opens a scene that no control leads to at this point, such as the greeting after the first run.
    Action("loadScene", [](const Json& a) { Scenes::Load(TextOf(a, "name")); }),
    Action("chooseFile", [](const Json& a) { Machine().nextChosenFile = TextOf(a, "file"); }),
    Action("click", [](const Json& a) { User::Click(TextOf(a, "path")); }),
    Action("type", [](const Json& a) { User::Type(TextOf(a, "path"), TextOf(a, "text")); }),
    Action("move", [](const Json& a) { User::MoveTo(Point(a)); }),
    Action("press", [](const Json& a) { User::Press(Point(a), a.value("button", Qt::LeftButton)); }),
    Action("release", [](const Json& a) { User::Release(Point(a), a.value("button", Qt::LeftButton)); }),
    Action("scroll", [](const Json& a) { User::Scroll(Point(a), a.at("notches")); }),
    Action("keyDown", [](const Json& a) { User::KeyDown(a.at("key")); }),
    Action("keyUp", [](const Json& a) { User::KeyUp(a.at("key")); }),
    Action("resize", [](const Json& a) { Engine::Current().Window().resize(a.at("width"), a.at("height")); }),
    Action("quit", [](const Json&) { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }),
};

} // namespace
